/*
 * Builds the climb: a beanstalk in the middle, then each island with its rewards and the signs
 * that lead to it from the one below. AddClimb walks Islands() from the bottom up and passes one
 * random generator through all of them. Sizes are taken from the island's radius and the rise
 * between neighbours, so changes to the plan carry through to colliders, coins and vines.
 */
#include "bots/fade_in_front_of_player.h"
#include "content/courses/maps/evolution/spire.h"
#include "content/courses/maps/evolution/spire_models.h"
#include "content/courses/maps/evolution/spire_plan.h"
#include "content/courses/pickups/pickups.h"
#include "content/models/palette.h"
#include "content/models/props/props.h"
#include "content/models/rig.h"
#include "engine/graphics/paint/world_text.h"
#include "engine/physics/collider.h"
#include "flow/pickups/collect_in_map.h"
#include "framework/layers.h"

namespace Spire {

namespace {

constexpr float kStalkRadius = 2.2f;
// Also the length by which the stalk outgrows the summit.
constexpr float kStalkPiece = 12;
/// Low enough to stay under the camera.
constexpr float kPlantScale = 0.62f;
/// A coin is worth one more for each four metres of height.
constexpr float kCoinGainPerMetre = 0.25f;

// For coins of the climb only. The hub places its coins directly and leaves this setting alone.
void AddCoin(SceneObject& parent, Vec3 at) {
    Pickups::Coin(parent, at).settings.coinHeightMultPerUnitY = kCoinGainPerMetre;
}

void AddBeanstalk(SceneObject& root) {
    const float height = Islands().back().top.y + kStalkPiece;
    SceneObject& stalk = root.AddChild("Beanstalk", kAxis);
    // In pieces, so that only what is in view is drawn.
    for (float from = 0; from < height; from += kStalkPiece) {
        // The last piece is not cut short: at a height of 100 there are nine pieces, and the drawn
        // stalk ends at 108 while its collider ends at 100.
        Models::Show(stalk.AddChild("Piece"),
                     [&](ModelBuilder& m) { SculptBeanstalk(m, from, from + kStalkPiece, kStalkRadius); });
    }
    Models::Show(stalk.AddChild("Ends"), [&](ModelBuilder& m) {
        m.Ellipsoid({}, {5, 1.1f, 5}, 0x45C463);
        m.Star(kUp * (height + 2.5f), 4, Material::Glow(Models::kLemon));
    });
    stalk.SetLayer(Layers::kGround).Add<Collider>(Shape::Cylinder(kStalkRadius, height, kUp * height / 2.0f));
    stalk.Add<FadeInFrontOfPlayer>({.byColliders = true});
}

/// Plants stand on the rim, off the line on which the island is crossed.
void Decorate(ModelBuilder& m, const Island& island, RandomGenerator& random) {
    const Climate& climate = ClimateOf(island.tier);
    // Degrees count from the outward direction, so 180 is the side of the rim that faces inwards.
    // The inset moves a plant in from the edge.
    const auto onRim = [&](float degrees, float inset) {
        return Euler(0, degrees, 0) * island.Outward() * (island.radius - inset);
    };
    for (const float degrees : {-24.0f, 30.0f, 150.0f, 205.0f}) {
        SculptFlower(m, onRim(degrees + random.Range(-8.0f, 8.0f), 0.4f), climate.accent);
    }
    // Both branches must have one type, so the single angle is a vector too.
    for (const float degrees : island.isTerrace ? std::vector{152.0f, 208.0f} : std::vector{180.0f}) {
        const auto rim = m.At(onRim(degrees, 0.7f), {}, kPlantScale);
        SculptPlant(m, island.tier, random);
    }
}

void AddIsland(SceneObject& root, const Island& island, RandomGenerator& random) {
    SceneObject& object = root.AddChild("Island", island.top).SetLayer(Layers::kGround);
    for (const Stratum& layer : kStrata) {
        // Colliders are centred on their position, so half the thickness is added to reach the
        // middle of the layer. With a radius of 5, a top of 0 and a thickness of 0.4, the centre
        // is 1 down and the cylinder fills 0 to 2 below the surface.
        const float depth = island.radius * (layer.top + layer.thickness / 2);
        object.Add<Collider>(
            Shape::Cylinder(island.radius * layer.radius, island.radius * layer.thickness, kUp * -depth));
    }
    Models::Show(object, [&](ModelBuilder& m) {
        SculptIsland(m, island.radius, ClimateOf(island.tier));
        Decorate(m, island, random);
    });
    object.Add<FadeInFrontOfPlayer>({.byColliders = true});
}

/// The next island is often far above the view, so an arrow, a vine and a column of coins lead up to it.
void ShowTheWay(SceneObject& root, const Island& from, const Island& to) {
    const Vec3 heading = Normalized(Flat(to.top - from.top));
    const float rise = to.top.y - from.top.y;
    const Vec3 edge = from.top + heading * (from.radius - 1.1f);
    Models::Show(root.AddChild("Arrow", edge).SetLocalRotation(LookRotation(heading)), [](ModelBuilder& m) {
        const auto flat = m.NoShadow();
        m.Mirror([&] { m.Box({0.27f, 0.03f, 0}, {0.26f, 0.06f, 0.95f}, Material::Glow(kWhite), 0.03f, {0, -45, 0}); });
    });

    const Vec3 rim = to.top - heading * to.radius;
    // About one coin for every three metres, from one to six: a rise of 7 gives two, a rise of 30
    // gives six.
    const int coins = std::clamp(RoundToInt(rise / 3), 1, 6);
    for (int i = 1; i <= coins; ++i) {
        // The column stands 0.8 outside the upper rim. The last coin hovers level with the upper
        // island's top; the others are spread evenly below it.
        AddCoin(root, rim - heading * 0.8f + kUp * (Pickups::kHoverHeight - rise + rise * i / coins));
    }
    // Islands of the lowest tier get the arrow and the coins, but no vine or sign.
    if (to.tier == 0) return;

    const float underside = to.radius * kStrata[0].thickness;
    // The vine starts below the first stratum, so its length leaves out that thickness, and one
    // metre more keeps its end off the level of the lower island.
    Models::Show(root.AddChild("Vine", rim + heading * 0.4f - kUp * underside),
                 [&](ModelBuilder& m) { SculptVine(m, rise - underside - 1, ClimateOf(to.tier)); });
    const std::string need = fmt::format("{} m up\n{} jumps", RoundToInt(rise), to.tier + 1);
    root.AddChild("Sign", edge + heading * 1.6f + from.Outward() * 1.8f + kUp * 1.8f)
        .Add<WorldText>({.text = need, .size = 0.45f, .faceCamera = true, .maxDistance = 20});
}

void AddRewards(SceneObject& root, const Island& island) {
    if (!island.isTerrace) {
        for (const float along : {-1.0f, 0.0f, 1.0f}) {
            AddCoin(root, island.top + island.Onward() * along * (island.radius * 0.4f) + kUp * Pickups::kHoverHeight);
        }
        return;
    }
    if (CupsOf(island.tier) == 0) return;
    // Looking inwards turns the stand's -z side outwards.
    Pickups::CupStand(root, island.CupStand(), CupsOf(island.tier)).SetLocalRotation(LookRotation(-island.Outward()));
    // A taste of the prize that does not end the climb, once in each visit.
    Pickups::Cup(root, island.top - island.Onward() * 3.4f + island.Outward() * 2.4f + kUp * 3.2f,
                 std::max(1, CupsOf(island.tier) / 4));
    Pickups::Diamond(root, island.top + island.Onward() * 2.5f + island.Outward() * 2.0f + kUp * 3.2f, island.tier + 1);
}

}  // namespace

void AddClimb(SceneObject& root) {
    SceneObject& climb = root.AddChild("Climb");
    AddBeanstalk(climb);
    // The fixed seed gives the same plants on each build. Every island draws from this one
    // sequence, so an extra draw in Decorate also changes all the islands above.
    RandomGenerator random(7);
    const Island* below = nullptr;
    for (const Island& island : Islands()) {
        AddIsland(climb, island, random);
        AddRewards(climb, island);
        // The first island has nothing below it to lead from.
        if (below) ShowTheWay(climb, *below, island);
        below = &island;
    }
}

}  // namespace Spire
