/*
 * Fills the surroundings of the climb with props: a meadow on the ground, hills on the horizon,
 * floaters and clouds up the whole height, and a view at the summit. The props go through one
 * helper that adds a child object and sculpts its model without shadows, and solid ones then get
 * colliders. Positions are mostly polar, around the axis of the islands. The four passes draw from
 * one generator in turn, so an extra draw in an early pass changes the look of everything after
 * it.
 */
#include "content/courses/maps/evolution/spire.h"
#include "content/courses/maps/evolution/spire_models.h"
#include "content/courses/maps/evolution/spire_plan.h"
#include "content/models/palette.h"
#include "content/models/props/props.h"
#include "content/models/rig.h"
#include "course/decor/float_swing.h"
#include "course/decor/rotate_auto.h"
#include "engine/physics/collider.h"
#include "framework/layers.h"

namespace Spire {

namespace {

using namespace Models;

/// Successive places turn by this, which spreads any number of them evenly.
constexpr float kGoldenAngle = 137.5f;
// Measured from the origin, where the hub is, and not from the axis that the props are spread
// around.
constexpr float kHubClearance = 20;

// A tier's look lasts until 8 m above its terrace. The first terrace is at 12 m, so heights up to
// 20 count as tier 0.
int TierAt(float height) {
    int tier = 0;
    while (tier + 1 < kTiers && height > TerraceOf(tier).top.y + 8) ++tier;
    return tier;
}

// Callers' sculpt functions capture their locals by reference, so they have to run before this
// returns.
SceneObject& Place(SceneObject& parent, Vec3 at, float scale, const std::function<void(ModelBuilder&)>& sculpt) {
    SceneObject& object = parent.AddChild("Prop", at).SetLocalScale(scale);
    Show(object, [&](ModelBuilder& m) {
        const auto far = m.NoShadow();
        sculpt(m);
    });
    return object;
}

/// A solid upright cylinder between two heights of a prop, in the prop's own scale.
void AddSolid(SceneObject& prop, float radius, float from, float to) {
    prop.SetLayer(Layers::kGround).Add<Collider>(Shape::Cylinder(radius, to - from, kUp * (from + to) / 2.0f));
}

void SculptCottage(ModelBuilder& m, Color roof) {
    m.Cylinder({0, 0.9f, 0}, 1.2f, 1.8f, kCream, 0.25f);
    m.Ellipsoid({0, 2.1f, 0}, {2, 1.15f, 2}, {roof, Pattern::Dots, kSnow, 0.9f});
    m.Capsule({0, 0.3f, -0.9f}, 0.42f, 1.7f, kPlum);
}

void AddWindmill(SceneObject& parent, Vec3 at, Color roof) {
    SceneObject& mill = Place(parent, at, 2.4f, [&](ModelBuilder& m) {
        m.Cylinder({0, 1.5f, 0}, 0.85f, 3, {kCream, Pattern::Bands, Mix(roof, kWhite, 0.4f), 0.7f}, 0.2f);
        m.Cone({0, 3.7f, 0}, 1.15f, 1.5f, roof);
    });
    AddSolid(mill, 0.85f, 0, 3.6f);
    // A separate child, because only the blades turn. It inherits the mill's scale of 2.4, so its
    // height of 2.9 becomes about 7 m.
    Place(mill, {0, 2.9f, -1.2f}, 1, [](ModelBuilder& m) {
        Props::Blades(m, 1.9f, kWhite, kGold);
    }).Add<RotateAuto>({kForward, 40});
}

void AddMeadow(SceneObject& parent, RandomGenerator& random) {
    for (int i = 0; i < 70; ++i) {
        // The radius grows from 28 to about 83 m, which keeps the solid props outside the stairs'
        // orbit of 21.6 m.
        const Vec3 at = OnOrbit(i * kGoldenAngle, 28 + i * 0.8f, 0);
        // Skipped places take no random numbers, so changing the clearance also changes the
        // colours and sizes of the props that follow.
        if (glm::length(at) < kHubClearance + 3) continue;
        const Color color = random.Pick(kCandy);
        const float scale = random.Range(1.3f, 1.9f) + i * 0.015f;
        if (i % 7 == 3) {
            SceneObject& cottage = Place(parent, at, scale, [&](ModelBuilder& m) { SculptCottage(m, color); });
            AddSolid(cottage, 1.2f, 0, 3.1f);
            // A second, wider cylinder for the overhanging roof; the first covers the walls and
            // reaches up through it.
            AddSolid(cottage, 1.7f, 1.4f, 2.7f);
        } else if (i % 7 == 5) {
            AddSolid(Place(parent, at, scale, [](ModelBuilder& m) { Props::PineTree(m, 0x35C48A); }), 0.7f, 0, 3);
        } else {
            // The first match wins: 15 divides by both 3 and 5 and turns out pink.
            const Color leaves = i % 3 == 0 ? Color(0xFFA8D2) : i % 5 == 0 ? Color(0xFFD060) : Color(0x45C463);
            SceneObject& tree = Place(parent, at, scale, [&](ModelBuilder& m) { Props::RoundTree(m, leaves); });
            AddSolid(tree, 0.22f, 0, 1.6f);
            AddSolid(tree, 0.9f, 1.6f, 3.45f);
        }
    }
    // Under the islands grows only what is too low to hide them.
    for (int i = 0; i < 34; ++i) {
        const Vec3 at = OnOrbit(i * kGoldenAngle + 60, 6 + i * 0.6f, 0);
        if (glm::length(at) < kHubClearance + 4) continue;
        const Color color = random.Pick(kCandy);
        Place(parent, at, random.Range(0.7f, 1.1f),
              [&](ModelBuilder& m) { i % 3 ? SculptFlower(m, {}, color, 2.6f) : Props::Mushroom(m, color); });
    }
    Place(parent, {-19, 0, 27}, 1, [](ModelBuilder& m) {
        // The discs are centred on the ground and grow thicker inwards, so their tops lie at 0.05
        // and 0.08 and the water shows above its rim. The pads top out at 0.13.
        m.Cylinder({}, 5.6f, 0.1f, kCream, 0.04f);
        m.Cylinder({}, 5, 0.16f, {0x48BEFF, Pattern::Swirl, 0x86DCFF, 0.2f}, 0.04f);
        for (const Vec3& pad : {Vec3(-2, 0.1f, 1), Vec3(1.8f, 0.1f, -1.6f)}) m.Cylinder(pad, 0.8f, 0.06f, kLeaf, 0.02f);
    });
    AddWindmill(parent, {-30, 0, 46}, kCoral);
    AddWindmill(parent, {36, 0, 52}, kSky);
}

void AddHorizon(SceneObject& parent, RandomGenerator& random) {
    constexpr Color kHills[] = {0x6ED66A, 0x58CC86, 0x9BE070, 0x7FD8B0};
    for (int i = 0; i < 22; ++i) {
        const float radius = random.Range(30.0f, 48.0f);
        // Adding the hill's own radius keeps its near edge at 90 or 140 m from the axis, whatever
        // its size. The farther hills are also the taller ones, so they show behind the near ones.
        Place(parent, OnOrbit(i * 360.0f / 22, (i % 2 ? 90.0f : 140.0f) + radius, 0), 1, [&](ModelBuilder& m) {
            const Color green = random.Pick(kHills);
            m.Ellipsoid({}, {radius, radius * (i % 2 ? 0.28f : 0.5f), radius},
                        {green, Pattern::Dots, Mix(green, kWhite, 0.25f), 0.09f});
        });
    }
    Place(parent, kAxis + Vec3(-34, -6, 70), 1, [](ModelBuilder& m) { Props::Rainbow(m, 34); });
}

void SculptSkyIsland(ModelBuilder& m, int tier, bool hasWaterfall, RandomGenerator& random) {
    constexpr float kRadius = 3.4f;
    SculptIsland(m, kRadius, ClimateOf(tier));
    for (const float x : kSides) {
        const auto spot = m.At({x * 1.4f, 0, x * 0.6f}, {}, x < 0 ? 1.0f : 0.7f);
        SculptPlant(m, tier, random);
    }
    if (!hasWaterfall) return;
    // Falls from 0.1 above the island's top to 6.5 below it, where the spray cloud hides its end.
    m.Box({0, -3.2f, -kRadius + 0.1f}, {1.1f, 6.6f, 0.4f}, {0x6CCBFF, Pattern::Bands, 0xC8F0FF, 0.7f}, 0.2f);
    const auto spray = m.At({0, -6.6f, -kRadius}, {}, 0.7f);
    Props::Cloud(m);
}

/// Up the whole climb, so that the view is never empty.
void AddSky(SceneObject& parent, RandomGenerator& random) {
    const float summit = Islands().back().top.y;
    constexpr int kCount = 64;
    for (int i = 0; i < kCount; ++i) {
        // The exponent crowds the floaters slightly towards the ground: halfway through the count
        // the height is about 144 m rather than 158. The last stays just short of the summit's 300
        // m.
        const float height = Lerp(16.0f, summit, std::pow(static_cast<float>(i) / kCount, 1.15f));
        const float bearing = 170 + i * kGoldenAngle;
        const Vec3 at = OnOrbit(bearing, random.Range(48.0f, 92.0f), height);
        // One in five is a balloon. The others are islands in the climate of the tier at their
        // height, so the sky changes along with the climb.
        SceneObject& floater = Place(parent, at, i % 5 == 2 ? 1.3f : random.Range(1.5f, 2.6f), [&](ModelBuilder& m) {
            i % 5 == 2 ? Props::HotAirBalloon(m, random.Pick(kCandy))
                       : SculptSkyIsland(m, TierAt(height), i % 3 == 0, random);
        });
        // Forward points away from the axis, so the edge with the waterfall faces the climbers.
        floater.SetLocalRotation(LookRotation(Flat(at - kAxis)));
        // Phases differ by index, so that neighbours don't bob in unison.
        floater.Add<FloatSwing>({.amplitude = 0.8f, .frequency = 0.07f, .phaseOffset = i * 1.7f});

        const float distance = random.Range(50.0f, 150.0f);
        // The size follows the distance, so far clouds look about as large as near ones: at 100 m
        // the scale is between 4 and 6.5.
        Place(parent, OnOrbit(bearing + 70, distance, height + 6), distance * random.Range(0.04f, 0.065f),
              [](ModelBuilder& m) { Props::Cloud(m); })
            .SetLocalEuler({0, -bearing - 70, 0});
    }
}

/// A bank of cloud to stand above, and a rainbow behind the finish.
void AddSummitView(SceneObject& parent, RandomGenerator& random) {
    const Island& summit = Islands().back();
    for (int i = 0; i < 20; ++i) {
        const float bearing = i * kGoldenAngle;
        const Vec3 at = OnOrbit(bearing, 44 + i * 4.0f, summit.top.y - random.Range(6.0f, 14.0f));
        Place(parent, at, 4 + i * 0.3f, [](ModelBuilder& m) { Props::Cloud(m); }).SetLocalEuler({0, -bearing, 0});
    }
    constexpr float kRainbowRadius = 22;
    Place(parent, summit.top + summit.Onward() * 55.0f - kUp * 7.0f, 1, [](ModelBuilder& m) {
        Props::Rainbow(m, kRainbowRadius);
        // Draws the foot cloud at both ends of the rainbow, 19 m to either side of its middle.
        m.Mirror([&] {
            const auto foot = m.At({kRainbowRadius - 3, 0, -1}, {}, 3);
            Props::Cloud(m);
        });
    }).SetLocalRotation(LookRotation(summit.Onward()));
}

}  // namespace

void AddScenery(SceneObject& root) {
    SceneObject& scenery = root.AddChild("Scenery");
    // A fixed seed, so the scenery comes out the same each time it is built.
    RandomGenerator random(11);
    AddMeadow(scenery, random);
    AddHorizon(scenery, random);
    AddSky(scenery, random);
    AddSummitView(scenery, random);
}

}  // namespace Spire
