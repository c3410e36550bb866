/*
 * Builds the rewards of a course out of scene objects and the components that pay them out. Coins,
 * diamonds and cups float: a small trigger sphere takes the touch, and a turning child carries the
 * look. The cup stand and the gold brick are built on a Zones stand instead, whose panel, sign and
 * turntable are then wired to the paying component. In each case the reward's signal is also
 * connected to a Cheer callback for sound and sparkles, owned by an object of that reward.
 */
#include "content/courses/pickups/pickups.h"

#include "content/courses/pickups/allure.h"
#include "content/courses/zones/zone_stand.h"
#include "content/models/effects.h"
#include "content/screens/kit/kit.h"
#include "content/sounds/sounds.h"
#include "engine/graphics/paint/world_text.h"
#include "engine/physics/collider.h"
#include "engine/scene/resources.h"
#include "flow/pickups/collect_in_map.h"
#include "flow/pickups/collect_in_map_fly_targets.h"
#include "flow/pickups/evo_cup_pickup.h"
#include "flow/pickups/gold_brick.h"
#include "flow/zones/auto_fill_trigger.h"
#include "framework/layers.h"

namespace Pickups {
namespace {

constexpr float kReach = 0.6f;
constexpr float kSecondsPerTurn = 2.4f;
constexpr float kCoinCooldownSeconds = 30;
constexpr float kDiamondCooldownSeconds = 120;

SceneObject& AddTouchable(SceneObject& parent, std::string name, Vec3 at) {
    SceneObject& pickup = parent.AddChild(std::move(name), at).SetLayer(Layers::kDefault);
    pickup.Add<Collider>(Shape::Sphere(kReach), Solidity::Trigger);
    return pickup;
}

// Only this child turns, at 360 / 2.4 = 150 degrees a second; the collider stays on the pickup.
// The first angle is 17 degrees per metre of world z, so coins 1.5 m apart are 25.5 degrees out of
// step.
SceneObject& AddSpindle(SceneObject& pickup) {
    // Each starts a little further round than the one before it, so that a row ripples.
    SceneObject& spindle = pickup.AddChild("Spindle").SetLocalEuler({0, pickup.Position().z * 17, 0});
    Turn(spindle, kSecondsPerTurn);
    return spindle;
}

WorldText& AddCaption(SceneObject& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<WorldText>({.size = 0.4f, .faceCamera = true, .maxDistance = 30});
}

}  // namespace

CollectInMap& Coin(SceneObject& parent, Vec3 at, int amount) {
    SceneObject& pickup = AddTouchable(parent, "Coin", at);
    auto& coin = pickup.Add<CollectInMap>({
        .amount = amount,
        .duration = kCoinCooldownSeconds,
        .collectPoint = AddSpindle(pickup),
        .coinHeightMultPerUnitY = 0,
        .debugLogCoinPosYOnStart = false,
    });
    // The callback keeps a reference to the pickup, so the pickup is also named as the
    // connection's owner.
    coin.collected.Connect(pickup, Cheer(pickup, Sounds::kCoin));
    return coin;
}

CollectInMap& Diamond(SceneObject& parent, Vec3 at, int amount) {
    SceneObject& pickup = AddTouchable(parent, "Diamond", at);
    // Hung on the pickup and not on the spindle, so that the texts do not circle with the diamond.
    SceneObject& captions = pickup.AddChild("Captions", kUp * 0.8f);
    auto& diamond = pickup.Add<CollectInMap>({
        .collectInMapType = CollectInMapType::Diamond,
        .amount = amount,
        .duration = kDiamondCooldownSeconds,
        .txtParent = captions,
        .textAmount = AddCaption(captions, "Amount"),
        .textDuration = AddCaption(captions, "Duration"),
        .collectPoint = AddSpindle(pickup),
    });
    Effects::Twinkle(pickup);
    diamond.collected.Connect(pickup, Cheer(pickup, Sounds::kDiamond));
    return diamond;
}

SceneObject& Cup(SceneObject& parent, Vec3 at, int amount) {
    SceneObject& pickup = AddTouchable(parent, "Cup", at);
    Instantiate(Resources::Load<Template>("pickups/cup"), &AddSpindle(pickup));
    Effects::Twinkle(pickup);
    auto& cup = pickup.Add<EvoCupPickup>({.amount = amount});
    // This signal passes the number of cups, which Cheer's callback does not take, hence the
    // wrapper. The same number sets how many cups the flight shows.
    cup.collected.Connect(pickup, [cheer = Cheer(pickup, Sounds::kClaim)](int cups) {
        cheer();
        CollectInMapFlyTargets::Show(CollectInMapType::Cup, static_cast<float>(cups));
    });
    return pickup;
}

SceneObject& CupStand(SceneObject& parent, Vec3 at, int amount) {
    SceneObject& zone = parent.AddChild("CupStand", at);
    const std::string title = fmt::format("{} {}", amount, amount == 1 ? "cup" : "cups");
    const Zones::Stand stand = Zones::BuildStand(zone, {.title = title,
                                                        .palette = Kit::kYellow,
                                                        .showHeight = 0.9f,
                                                        .showScale = 1.5f,
                                                        .button = false,
                                                        .caption = "Take, go down"});
    // A child of the zone placed where the turntable is, so it takes neither turn nor scale from
    // it.
    Effects::Twinkle(zone.AddChild("Twinkle", stand.turntable.LocalPosition()));

    auto& cup = zone.Add<CollectInMap>(
        {.collectInMapType = CollectInMapType::Cup, .amount = amount, .collectPoint = stand.turntable});
    // Standing on the pad fills the panel, and a full panel claims the cups, so the stand needs no
    // button. It is not one-shot, so it can complete again on a later visit.
    auto& trigger = zone.Add<AutoFillTrigger>({.fill = stand.panel.fill, .oneShot = false});
    trigger.onCompleted.Connect(zone, Cheer(zone, Sounds::kFinish, kUp));
    trigger.onCompleted.Connect(cup, &CollectInMap::CollectCup);
    return zone;
}

SceneObject& GoldBrick(SceneObject& parent, Vec3 at, float coinsPerTouch) {
    constexpr float kBrickHeight = 0.6f;
    SceneObject& zone = parent.AddChild("GoldBrick", at);
    // The brick floats just above head height, so that each touch is a jump.
    const Zones::Stand stand = Zones::BuildStand(
        zone, {.title = "Gold brick", .palette = Kit::kYellow, .showHeight = 1.6f, .showScale = 0.8f});
    stand.sign.SetLocalPosition(stand.sign.LocalPosition() + kUp * 0.35f);
    // Scaling z by 0.4 draws the turntable in towards the middle of the pad, where the player
    // jumps.
    stand.turntable.SetLocalPosition(stand.turntable.LocalPosition() * Vec3(1, 1, 0.4f));
    SceneObject& brick = Instantiate(Resources::Load<Template>("pickups/gold_brick"), &stand.turntable);

    // The button and its bar cover the time left and the hint, and hide while the brick is on.
    SceneObject& price = *stand.panel.mainUI;
    const Kit::PillParts timeLeft = Kit::TimerPill(price, "", Kit::Center(0, -2, 140, 48));
    // Index 0 puts the pill before its siblings, and so beneath them. The hint is moved there
    // afterwards and ends up below the time as well.
    timeLeft.root.SetSiblingIndex(0);
    Kit::Pill(price, "", "Jump at it!", Kit::Bottom(0, 17, 160, 30), Kit::kGreen.lip).root.SetSiblingIndex(0);
    SceneObject& bar = *stand.panel.fill->Object().Parent();
    // Under the button, the bar is hidden along with it. It has to move before it is placed,
    // because the rectangle is relative to its parent.
    bar.SetParent(&stand.panel.buyButton->Object());
    bar.Require<UiRect>().Place(Kit::Center(0, -56, 196, 32));
    // Added last and left there, so that the brick's value stays in view above the button.
    const Kit::PillParts value = Kit::Pill(price, "icons/coin", "", Kit::Center(150, -2, 104, 44));
    zone.Add<GoldBrickInteraction>({
        .coinCollectValue = coinsPerTouch,
        .isFreeFirstTime = true,
        .txtCoin = value.text,
        .txtTimeLeft = timeLeft.text,
        .txtTime = stand.panel.txtAds,
        .btnMoreTime = stand.panel.buyButton,
        .iconAds = Kit::IconOf(*stand.panel.buyButton).Object(),
        .fill = stand.panel.fill,
    });

    // As wide as the pad, so that a jump pays from wherever the brick was switched on.
    SceneObject& touch = zone.AddChild("Touch", kUp * (stand.turntable.LocalPosition().y + kBrickHeight / 2));
    // The touch object is centred half a brick above the turntable, so the trigger spans the
    // brick's height: from 1.6 to 2.2 m if the turntable is at 1.6.
    touch.Add<Collider>(Shape::Cylinder(Zones::kRadius, kBrickHeight), Solidity::Trigger);
    touch.Add<GoldBrickCollector>().collected.Connect(brick, [&brick, cheer = Cheer(touch, Sounds::kCoin)] {
        cheer();
        // Finishes a punch that is still running, so that the next starts from the brick's true
        // size and quick touches do not build up.
        Tweens::Complete(brick);
        Tweens::PunchScale(brick, Vec3(0.25f), 0.3f);
    });
    return zone;
}

}  // namespace Pickups
