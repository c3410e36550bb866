#pragma once

#include "engine/core/random_generator.h"
#include "engine/graphics/model/model_builder.h"

namespace Spire {

/// The season of one tier.
struct Climate {
    Color turf;
    Color lawn;  ///< Paler, on the flat of the top.
    Color rock;
    Color foliage;
    Color accent;
};

const Climate& ClimateOf(int tier);

/// The layers of an island from its top down, as shares of its radius; both its look and its colliders follow them.
struct Stratum {
    float radius;
    float top;
    float thickness;
};
inline constexpr Stratum kStrata[] = {{1, 0, 0.3f}, {0.8f, 0.24f, 0.3f}, {0.52f, 0.48f, 0.3f}, {0.26f, 0.72f, 0.28f}};

/// The middle of its top is the origin.
void SculptIsland(ModelBuilder& m, float radius, const Climate& climate);
/// What grows in that tier, about 3.5 m tall.
void SculptPlant(ModelBuilder& m, int tier, RandomGenerator& random);
void SculptFlower(ModelBuilder& m, Vec3 foot, Color petals, float size = 1);
/// Hangs from the origin.
void SculptVine(ModelBuilder& m, float length, const Climate& climate);
/// The part of the beanstalk between two heights above the origin.
void SculptBeanstalk(ModelBuilder& m, float from, float to, float radius);

}  // namespace Spire
