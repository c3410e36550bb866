#pragma once

#include "engine/graphics/model/model_builder.h"

class ParticleEffect;

namespace Sea {

inline constexpr Color kSand = 0xF7D391;
inline constexpr Color kRock = 0x5B6FC4;
inline constexpr Color kPearl = 0xFFF4FA;

/// Centred, 1.2 m long, swimming along z.
void Fish(ModelBuilder& m, Color color);
/// The top of its bell is at the origin.
void Jellyfish(ModelBuilder& m, float radius, Color color);
/// Standing on its origin, 2.6 m tall.
void Coral(ModelBuilder& m, Color color);
/// Open towards -z, standing on its origin, 2 m wide.
void Clam(ModelBuilder& m, Color color);
/// Standing on its origin and facing along z, 7 m tall.
void Squid(ModelBuilder& m, Color color);
/// Along y from its origin, with its suckers towards -x.
void Tentacle(ModelBuilder& m, float length, Color color);
/// Bubbles that are born within `area` and drift that far along `way`, for as long as `parent` is active.
ParticleEffect& Bubbles(SceneObject& parent, Vec3 area, Vec3 way, float speed, float rate);

}  // namespace Sea
