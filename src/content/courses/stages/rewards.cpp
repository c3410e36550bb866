/*
 * Adds what a stage offers besides its obstacles: coins, a diamond and zones on the last pad.
 * Coins reads the route recorded so far, turns its legs into a list of places and spreads the
 * coins evenly over that list, so it has to run after the obstacles. Diamond builds a side path
 * from the first pad, and the zone stages hand a callback to FurnishLastPad that fills the spot it
 * is given.
 */
#include "content/courses/stages/rewards.h"

#include "content/courses/pickups/pickups.h"
#include "content/courses/zones/zones.h"
#include "content/models/palette.h"
#include "course/decor/rotate_auto.h"
#include "engine/graphics/model/model_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/resources.h"

namespace Stages {
namespace {

constexpr float kCoinPitch = 1.7f;
constexpr float kLeastCoinDistance = 1.5f;
constexpr float kThrowHeight = 3.4f;

/// Places that a runner who keeps to the route passes through, in order.
std::vector<Vec3> PlacesAlong(const std::vector<RoutePoint>& points) {
    std::vector<Vec3> places;
    const auto add = [&](Vec3 feet) {
        const Vec3 place = feet + kUp * Pickups::kHoverHeight;
        // Compares with the last accepted place only, so a route that later returns to a spot can
        // put a second place there.
        if (places.empty() || glm::distance(place, places.back()) > kLeastCoinDistance) places.push_back(place);
    };
    const auto line = [&](Vec3 start, Vec3 end) {
        // Splits the leg into equal parts and takes their middles: 5 m / 1.7 rounds to 3, giving
        // places at about 0.83, 2.5 and 4.17 m. A very short leg still gets one.
        const int count = std::max(RoundToInt(glm::distance(start, end) / kCoinPitch), 1);
        for (int k = 0; k < count; ++k) add(glm::mix(start, end, (k + 0.5f) / count));
    };
    // The first leg is on the pad.
    for (std::size_t i = 2; i < points.size(); ++i) {
        const RoutePoint& point = points[i];
        const Vec3 from = points[i - 1].position;
        const Vec3 to = point.position;
        switch (point.travel) {
            case Travel::Walk:
                // A walk with cues involves waiting, so no places are put on it.
                if (point.cues.empty()) line(from, to);
                break;
            case Travel::Slide:
                line(from, to);
                break;
            case Travel::Jump:
                // Just beyond the landing point, in the direction of the jump.
                add(to + Normalized(Flat(to - from)) * 0.4f);
                break;
            case Travel::Climb:
                add({from.x, (from.y + to.y) / 2, from.z});
                break;
            case Travel::Float:
                line({point.via.x, from.y + 1, point.via.z}, point.via);
                break;
            case Travel::Launch:
                // If the landing is more than 1 m above the start, the place is over `via`, raised
                // by the height gained. Otherwise it is halfway from `via` to the landing, 3.4 m
                // up.
                add(to.y > from.y + 1 ? point.via + kUp * (to.y - from.y)
                                      : (point.via + to) / 2.0f + kUp * kThrowHeight);
                break;
        }
    }
    return places;
}

}  // namespace

void Coins::Build(StageBuilder& stage) const {
    const std::vector<Vec3> places = PlacesAlong(stage.Points());
    // Never more coins than places. With no places the loop does not run, so the division below
    // never meets a zero.
    const std::size_t coins = std::min(static_cast<std::size_t>(count), places.size());
    for (std::size_t i = 0; i < coins; ++i) {
        // Takes the middle of each coin's equal share of the list: 4 coins over 10 places use
        // indices 1, 3, 6 and 8.
        Pickups::Coin(stage.Root(), stage.Root().ToLocal(places[(2 * i + 1) * places.size() / (2 * coins)]));
    }
}

void Diamond::Build(StageBuilder& stage) const {
    const Platform& pad = stage.FirstPad();
    // Measured from the pad's left edge, so the first jump stays the same however wide the pad is.
    const Vec3 rim = pad.top - kRight * pad.footing.size.x / 2.0f;
    stage.AddAt(rim + Vec3(-2.6f, 0.2f, 0.6f), {.size = Vec2(1.3f), .outline = Outline::Round});
    stage.AddAt(rim + Vec3(-4.6f, 0.5f, 3.2f), {.size = Vec2(1.2f), .outline = Outline::Round});
    const Platform perch = stage.AddAt(rim + Vec3(-5.2f, 0.8f, 6.6f), {.size = Vec2(1.6f), .outline = Outline::Round});
    Pickups::Diamond(stage.Root(), perch.top + kUp * Pickups::kHoverHeight);
}

void SkinZone::Build(StageBuilder& stage) const {
    stage.FurnishLastPad([](SceneObject& spot) { Zones::Skin(spot, {}); });
}

void WingZone::Build(StageBuilder& stage) const {
    stage.FurnishLastPad([](SceneObject& spot) { Zones::Wing(spot, {}); });
}

void PetZone::Build(StageBuilder& stage) const {
    // Copies the id, so the callback does not depend on this object.
    stage.FurnishLastPad([id = id](SceneObject& spot) { Zones::Pet(spot, {}, id); });
}

void JetpackZone::Build(StageBuilder& stage) const {
    stage.FurnishLastPad(
        [asks = asksFirst](SceneObject& spot) { (asks ? Zones::JetpackOffer : Zones::Jetpack)(spot, {}); });
}

void JetpackOffer::Build(StageBuilder& stage) const {
    stage.FurnishLastPad([](SceneObject& spot) {
        // The hoop gets a tag and a trigger collider but no handler here, so the tag has to stay
        // as it is for whatever responds to it.
        SceneObject& hoop = spot.AddChild("JetpackOffer", kUp * 1.3f).SetTag("JetpackGUI");
        hoop.Add<Collider>(Shape::Sphere(0.8f), Solidity::Trigger);
        hoop.Add<ModelRenderer>(MakeModel([](ModelBuilder& m) {
            m.Torus({}, 1.1f, 0.12f, Material::Glow(Models::kLemon), {90, 0, 0});
            m.Cylinder(kUp * -1.25f, 0.6f, 0.24f, Models::kViolet);
        }));
        // The spin goes on the jetpack alone; the hoop stays still.
        Instantiate(Resources::Load<Template>("pickups/jetpack"), &hoop).Add<RotateAuto>({kUp, 70});
    });
}

}  // namespace Stages
