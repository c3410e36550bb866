#pragma once

#include <span>

#include "engine/core/math.h"

/// Where everything of the jump-evolution map lies: a meadow hub around the origin, and beyond it a giant beanstalk
/// that the islands wind up around.
namespace Spire {

inline constexpr Vec3 kAxis{0, 0, 36};
inline constexpr float kOrbitRadius = 15;
inline constexpr float kStairRadius = kOrbitRadius + 6.6f;  ///< The stairs' inner edge just overlaps the terraces.
inline constexpr int kTiers = 6;

// The hub.
inline constexpr Vec3 kShoeShop{-7.6f, 0, 8};
inline constexpr Vec3 kEggStands{8.8f, 0, 8};  ///< The middle of their row, which faces the origin.
inline constexpr float kEggSpacing = 4.3f;

/// A tier's islands are out of reach of the pets before its own, and the last of them is a wide terrace with cups.
struct Island {
    Vec3 top;
    float radius;
    float bearing;  ///< Degrees about the axis, growing with the climb.
    int tier;
    bool isTerrace;

    /// Level, and away from the axis.
    Vec3 Outward() const { return Normalized(Flat(top - kAxis)); }
    /// Level, and the way that the climb goes on.
    Vec3 Onward() const { return glm::cross(Outward(), kUp); }
    /// A terrace's, on the side towards the beanstalk.
    Vec3 CupStand() const { return top - Outward() * (radius - 2); }
};

/// From the ground up; the last is the summit.
std::span<const Island> Islands();
const Island& TerraceOf(int tier);
/// The cups that a climb to that tier's terrace earns.
int CupsOf(int tier);
Vec3 OnOrbit(float bearing, float radius, float height);

}  // namespace Spire
