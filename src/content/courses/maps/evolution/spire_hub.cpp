/*
 * Builds the ground that the climb rises from: meadow, unseen walls, paving, border, coins and
 * stands. AddHub puts the ground under the root and the rest under a Hub object. That object must
 * stay unmoved at the origin, because the world positions of stands are reused as places inside
 * it. Flat surfaces are stacked a hundredth or so apart in height, so a new layer needs a level of
 * its own to avoid flicker.
 */
#include "content/courses/maps/evolution/spire.h"
#include "content/courses/maps/evolution/spire_models.h"
#include "content/courses/maps/evolution/spire_plan.h"
#include "content/courses/pickups/pickups.h"
#include "content/courses/zones/shop_stands.h"
#include "content/courses/zones/zones.h"
#include "content/models/palette.h"
#include "content/models/rig.h"
#include "engine/graphics/environment.h"
#include "engine/physics/collider.h"
#include "framework/layers.h"

namespace Spire {

namespace {

using namespace Models;

constexpr Vec3 kHubCenter{0, 0, 3};
constexpr float kHubRadius = 15.5f;
constexpr float kMeadowRadius = 75;
constexpr float kGoldBrickCoins = 3;
constexpr int kFirstAdvertShoe = 6;

void AddGround(SceneObject& root) {
    // Drawn a little low, to leave room for paving whose tops begin at -0.02. The soil's collider
    // is 8 high and centred 4 down, so players walk level with the top of the path.
    SceneObject& ground = root.AddChild("Meadow", kUp * -0.06f);
    ground.Add<EndlessPlane>({.style = PlaneStyle::Patches,
                              .deep = 0x55C850,
                              .shallow = 0x78DE5C,
                              .highlight = 0xD8F890,
                              .distant = 0x8EDC8A,
                              .scale = 0.7f,
                              .speed = 0});
    const Shape soil = Shape::Box({400, 8, 400}, kUp * -4.0f);
    root.AddChild("Ground", kAxis).SetLayer(Layers::kGround).Add<Collider>(soil);
    root.AddChild("CameraStop", kAxis - kUp * 0.05f).SetLayer(Layers::kCameraStop).Add<Collider>(soil);

    // Unseen walls, higher than any flight, keep every fall on the meadow. The camera passes through them.
    constexpr int kWalls = 12;
    // Twelve walls stand 30 degrees apart. Each is 10 thick and centred 5 beyond the meadow's
    // radius, so its inner face is at 75. There a side needs to be only about 40 wide, so a width
    // of 75 makes neighbours overlap and leaves no gap at the corners.
    for (int wall = 0; wall < kWalls; ++wall) {
        const float bearing = 360.0f * wall / kWalls;
        root.AddChild("Bound", OnOrbit(bearing, kMeadowRadius + 5, 0))
            .SetLocalEuler({0, -bearing, 0})
            .Add<Collider>(Shape::Box({kMeadowRadius, 4000, 10}));
    }
}

/// A round of paving whose top lies at that height; each layer is a little above the one it covers.
void Pave(ModelBuilder& m, Vec3 at, float radius, float top, const Material& material) {
    m.Cylinder(at + kUp * (top - 0.2f), radius, 0.4f, material, 0.03f);
}

void SculptPlaza(ModelBuilder& m) {
    const auto flat = m.NoShadow();
    // The white edge tops out at -0.01 and the blue path at 0, just under the lowest disc at 0.01.
    // The path starts at about z = 1.5, so the discs cover its end.
    m.Box({0, -0.21f, 10.5f}, {4.2f, 0.4f, 18}, kSnow, 0.03f);
    m.Box({0, -0.2f, 10.5f}, {3.6f, 0.4f, 17.6f}, {kSky, Pattern::Chevrons, 0xA8E6FF, 0.45f}, 0.03f);
    Pave(m, {}, 4.9f, 0.01f, kSnow);
    Pave(m, {}, 4.6f, 0.02f, {0xFFC878, Pattern::Hexagons, 0xF2A85A, 0.8f});
    Pave(m, {}, 3.2f, 0.03f, kSnow);
    Pave(m, {}, 3, 0.04f, {0xFF9ACB, Pattern::Checker, 0xFFC2E0, 0.9f});
}

/// Balloons and bunting over the end of the path, where the climb begins.
void SculptGate(ModelBuilder& m) {
    constexpr float kHalfWidth = 3.1f;
    constexpr float kHeight = 4.4f;
    m.Mirror([&] {
        m.Cylinder({kHalfWidth, kHeight / 2, 0}, 0.16f, kHeight, {kPink, Pattern::Cane});
        m.Star({kHalfWidth, kHeight + 0.4f, 0}, 0.5f, kLemon);
    });
    for (int flag = -4; flag <= 4; ++flag) {
        // Dividing by 4.6 and not 4 keeps the outer flags inside the posts, at 0.87 of the half
        // width. The square makes the string sag: the middle flag is centred at 3.45 and the outer
        // ones at about 3.9.
        const float across = flag / 4.6f;
        m.Prism({across * kHalfWidth, kHeight - 0.95f + 0.6f * across * across, 0}, {0.62f, 0.6f, 0.06f},
                kRainbow[(flag + 4) % std::size(kRainbow)], 0.02f, {0, 0, 180 + across * 18});
    }
}

/// Gives a stand a round of paving, and stepping stones that lead to it from the middle.
void AddApproach(SceneObject& hub, Vec3 stand, Color color) {
    Show(hub.AddChild("Approach"), [&](ModelBuilder& m) {
        const auto flat = m.NoShadow();
        Pave(m, stand, 2.1f, -0.01f, {color, Pattern::Dots, Mix(color, kWhite, 0.5f), 1.4f});
        // The stones start clear of the plaza, whose radius is 4.9, and stop before the paving of
        // the stand. For the gold brick, 14.6 away, they lie at 5.9, 7.4, 8.9, 10.4 and 11.9. A
        // stand closer than 8.4 would get none.
        for (float along = 5.9f; along < glm::length(stand) - 2.5f; along += 1.5f) {
            Pave(m, Normalized(stand) * along, 0.55f, -0.02f, 0xFFDCA8);
        }
    });
}

void SculptBorder(ModelBuilder& m) {
    RandomGenerator random(3);
    for (int degrees = 20; degrees <= 340; degrees += 10) {
        // Zero degrees is the direction of the path, so the loop's limits leave it open.
        const Vec3 at = kHubCenter + Euler(0, degrees, 0) * kForward * (kHubRadius + 1.3f);
        // The first stair sets off from the right of the path.
        if (degrees < 60) continue;
        if (degrees % 20 == 0) {
            m.Ellipsoid(at + kUp * 0.3f, {1.1f, 0.85f, 1.1f}, {0x45C463, Pattern::Dots, random.Pick(kCandy), 1.4f});
        } else {
            SculptFlower(m, at, random.Pick(kCandy), 2.4f);
        }
    }
    for (const float x : kSides) {
        // The path is 2.1 wide to each side, so the flowers at 2.6 line it without standing on it.
        for (float z = 6.5f; z < 16; z += 1.5f) SculptFlower(m, {x * 2.6f, 0, z}, random.Pick(kCandy), 1.2f);
    }
}

/// Turns a stand, which is built open to -z, towards the middle of the hub.
void FaceHub(SceneObject& stand) { stand.SetLocalRotation(LookRotation(Flat(stand.LocalPosition()))); }

SceneObject& AddStands(SceneObject& hub) {
    const auto settle = [&hub](SceneObject& stand, Color paving) {
        // Must come with the stand already in place, since the turn is worked out from its
        // position.
        FaceHub(stand);
        AddApproach(hub, stand.Position(), paving);
    };
    settle(Zones::ShoeShop(hub, kShoeShop), kSky);
    settle(Pickups::GoldBrick(hub, {-5.6f, 0, 13.5f}, kGoldBrickCoins), kLemon);
    settle(Zones::LockableShoe(hub, {-12, 0, 3.6f}, kFirstAdvertShoe, "Buy all coin shoes first"), kSky);
    settle(Zones::EvoPet(hub, {-12.5f, 0, -1}, 1, 1), kLilac);
    settle(Zones::EvoPet(hub, {-10.2f, 0, -5}, 3, 3), kLilac);
    settle(Zones::Pet(hub, {12.5f, 0, -1}, 6), kMint);
    settle(Zones::Pet(hub, {10.2f, 0, -5}, 12), kMint);

    SceneObject& eggs = Zones::EggStands(hub, kEggStands, kEggSpacing);
    // Turn the row before its eggs are read: this moves them, and the approaches are laid to where
    // they end up.
    FaceHub(eggs);
    // The world position is needed here, as an egg's own one counts from the row and not from the
    // hub.
    for (const SceneObject* egg : eggs.Children()) AddApproach(hub, egg->Position(), kPink);
    return eggs.Child(0);
}

void AddCoins(SceneObject& hub) {
    for (float z = 5; z < 18; z += 2) Pickups::Coin(hub, {0, Pickups::kHoverHeight, z});
    // Half a ring of coins on the side away from the path, just outside the plaza.
    for (int degrees = 120; degrees <= 240; degrees += 20) {
        Pickups::Coin(hub, Euler(0, degrees, 0) * kForward * 6.8f + kUp * Pickups::kHoverHeight);
    }
}

}  // namespace

SceneObject& AddHub(SceneObject& root) {
    AddGround(root);
    SceneObject& hub = root.AddChild("Hub");
    Show(hub.AddChild("Plaza"), SculptPlaza);
    Show(hub.AddChild("Border"), SculptBorder);
    Show(hub.AddChild("Gate", {0, 0, 16}), SculptGate);
    AddCoins(hub);
    return AddStands(hub);
}

}  // namespace Spire
