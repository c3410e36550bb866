/*
 * Builds three curved stairs outside the islands' orbit, each with a shop stand at its foot. The
 * first leads from the ground to the lowest terrace, and each later one from the terrace where the
 * previous ended. A stair is sampled along its bearing into short steps, with a sloped collider
 * and a level box for each.
 */
#include "bots/fade_in_front_of_player.h"
#include "content/courses/maps/evolution/spire.h"
#include "content/courses/maps/evolution/spire_plan.h"
#include "content/courses/zones/shop_stands.h"
#include "content/models/palette.h"
#include "content/models/rig.h"
#include "engine/physics/collider.h"
#include "framework/layers.h"

namespace Spire {

namespace {

constexpr int kStairs = 3;
constexpr float kWidth = 3;
constexpr float kLandingDegrees = 7;
constexpr float kDegreesPerStep = 2.5f;
constexpr float kFirstBearing = 35;  ///< From the start, its stand is seen between the first two eggs.

/// Walked on as a ramp from one point to the other, and seen as one level step.
void AddStep(SceneObject& stair, ModelBuilder& m, Vec3 from, Vec3 to, Color color) {
    constexpr float kThickness = 0.4f;
    const Vec3 middle = (from + to) / 2.0f;
    // A tenth longer than the distance, so neighbouring ramps overlap and leave no seam.
    const float length = glm::distance(from, to) * 1.1f;
    stair.AddChild("Step", middle)
        .SetLocalRotation(LookRotation(to - from))
        .Add<Collider>(Shape::Box({kWidth, kThickness, length}, kUp * -kThickness / 2.0f));

    // The minimum keeps a body on level stretches: a rise of 0 gives a step 0.4 tall, and a rise
    // of 0.5 one of 0.7.
    const float tall = std::max(to.y - from.y, 0.2f) + 0.2f;
    const auto step = m.At(middle, {0, YawOf(to - from), 0});
    m.Box(kUp * -tall / 2.0f, {kWidth, tall, glm::length(Flat(to - from)) * 1.1f}, color, 0.1f);
    m.Sphere({kWidth / 2 - 0.15f, 0.15f, 0}, 0.2f, kWhite);
}

SceneObject& AddStair(SceneObject& root, float fromBearing, float fromHeight, const Island& terrace) {
    SceneObject& stair = root.AddChild("Stair").SetLayer(Layers::kGround);
    const auto point = [&](float bearing) {
        const float climbed = InverseLerp(fromBearing + kLandingDegrees, terrace.bearing - kLandingDegrees, bearing);
        // Slightly below the terrace, as the inner edge reaches 0.4 m into it and equal heights
        // would put two faces in one plane.
        return OnOrbit(bearing, kStairRadius, Lerp(fromHeight, terrace.top.y, climbed) - 0.02f);
    };
    Models::Show(stair, [&](ModelBuilder& m) {
        int step = 0;
        // Begins one step before the lower bearing and runs past the terrace's, so neither end
        // stops short.
        for (float bearing = fromBearing - kDegreesPerStep; bearing < terrace.bearing + kDegreesPerStep;
             bearing += kDegreesPerStep) {
            AddStep(stair, m, point(bearing), point(bearing + kDegreesPerStep),
                    Models::kRainbow[step++ % std::size(Models::kRainbow)]);
        }
    });
    stair.Add<FadeInFrontOfPlayer>({.byColliders = true});
    return stair;
}

}  // namespace

void AddStairs(SceneObject& root) {
    for (int id = 0; id < kStairs; ++id) {
        const Island* below = id > 0 ? &TerraceOf(id - 1) : nullptr;
        SceneObject& stair =
            AddStair(root, below ? below->bearing : kFirstBearing, below ? below->top.y : 0, TerraceOf(id));
        const Vec3 stand = below ? below->top + below->Outward() * (below->radius - 1.7f)
                                 : OnOrbit(kFirstBearing - 4, kStairRadius, 0);
        // The ground stand is turned relative to the origin, where the hub is, and the others
        // relative to the axis.
        const Vec3 away = below ? below->Outward() : Flat(stand);
        Zones::StairShop(root, stand, id, stair).SetLocalRotation(LookRotation(away));
    }
}

}  // namespace Spire
