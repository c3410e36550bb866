/*
 * Adds two kinds of reward display to a map's screens: icons that fly to the counters, and a popup
 * for claiming cups once or three times over. AddRewardFlyIn copies the counter references out of
 * `screens` as they are at that moment, so the counters must be in place before it is called.
 * AddCupPopup dresses a standard offer popup and hands the finished panel to the GUI manager's
 * settings.
 */
#include "content/screens/reward_screens.h"

#include "content/screens/kit/kit.h"
#include "content/screens/map_screens.h"
#include "content/screens/popups/offer_popup.h"
#include "engine/scene/resources.h"
#include "flow/pickups/collect_in_map_fly_targets.h"
#include "flow/pickups/flying_reward_ui.h"
#include "flow/pickups/get_cup_gui.h"
#include "ui/gui_manager.h"

namespace Screens {
namespace {

using namespace Kit;
using namespace FlyingRewardUI;

void BuildFlyingItem(SceneObject& item) {
    item.Add<UiRect>().Place(Sized(46, 46));
    item.Add<FlyingRewardUIItem>({
        .icon = Sticker(item, "", Fill()),
        .amountText = Text(item, "", Center(14, -18, 72, 24), {.size = 20}),
    });
}

/// The picture on a counter, or the counter itself if it has none.
CollectInMapFlyTargets::Target TargetOn(const Ref<SceneObject>& counter, std::string_view icon) {
    // A null counter skips the search and falls through to `counter.Get()`, which is null as well.
    // The target then has a sprite but no place on the display, which is how jump power starts
    // out.
    SceneObject* picture = counter ? counter->FindDescendant("Icon") : nullptr;
    return {picture ? picture : counter.Get(), Resources::Load<Sprite>(icon)};
}

}  // namespace

void AddRewardFlyIn(MapScreens& screens) {
    // Bursts start where the runner is on the screen, so they are kept thin enough to see the next jump through.
    screens.effects.Add<FlyingRewardUIController>({.itemPrefab = Template("Reward", BuildFlyingItem)});
    screens.effects.Add<CollectInMapFlyTargets>({
        .coin = TargetOn(screens.coinCounter, "icons/coin"),
        .diamond = TargetOn(screens.diamondCounter, "icons/diamond"),
        .cup = TargetOn(screens.cupCounter, "icons/cup"),
        .jumpPower = TargetOn(nullptr, "icons/jump_power"),
        .burstCount = 4,
        .jumpPowerBurstCount = 2,
    });
}

void AddCupPopup(MapScreens& screens) {
    const OfferParts popup =
        AddOfferPopup(screens.popups, "GetCup", {"Well climbed!", "", kYellow, 0x9C74FA, 0xE2D0FF});
    Sticker(popup.stage, "icons/cup", Fill());
    // The offer's own message label doubles as the panel's `txtCup`, so its size is changed on the
    // label itself.
    popup.message.settings.style.size = 44;
    screens.gui.settings.getCupPanel = popup.root.Add<GetCupGUI>({
        .txtCup = popup.message,
        .btnClaimCup = TextButton(popup.buttons, "Close", "Claim", kOfferButton, kBlue),
        .btnGetX3 = AdvertButton(popup.buttons, "Get", "Get x3", kOfferButton),
    });
}

}  // namespace Screens
