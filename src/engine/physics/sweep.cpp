#include "engine/physics/sweep.h"

#include <algorithm>

namespace {

constexpr int kMaxAdvances = 24;
constexpr float kTouching = 2e-4f;
/// Stopping just short keeps a ray outside the shape, where the normal is that of the face it came to.
constexpr float kStopShort = 1e-4f;

}  // namespace

std::optional<SweepHit> SweepCapsule(const PlacedShape& obstacle, Vec3 from, Vec3 to, float radius, Vec3 displacement,
                                     float tolerance) {
    // A convex obstacle lies wholly behind the plane at its nearest point, so advancing to that plane never overshoots.
    float fraction = 0;
    for (int advance = 0;; ++advance) {
        const Vec3 offset = displacement * fraction;
        const SurfacePoint nearest = obstacle.Nearest(from + offset, to + offset);
        const float gap = std::max(nearest.distance - radius, 0.0f);
        const float closing = -glm::dot(displacement, nearest.normal);
        if (closing * (1 - fraction) <= gap + tolerance) return std::nullopt;
        if (gap <= kTouching || advance == kMaxAdvances) return SweepHit{fraction, nearest.point, nearest.normal};
        fraction += (gap - kStopShort) / closing;
    }
}
