#include "flow/pickups/get_cup_gui.h"

#include "data/saves/pref.h"
#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "flow/pickups/collect_in_map_fly_targets.h"
#include "flow/pickups/jump_evo_loot_mult.h"
#include "services/adverts.h"

namespace {

constexpr auto kPlacement = AnalyticsEventMKTEnum::popup_get_cup;
constexpr int kAdvertMultiplier = 3;

}  // namespace

void GetCupGUI::ShowPopupGetCup(int cup) {
    Object().SetActive(true);
    ++_openings;
    _cup = cup;
    settings.txtCup->SetText(fmt::format("+ {}", cup));
}

void GetCupGUI::OnCreate() {
    settings.btnClaimCup->clicked.Connect(
        *this, [this] { Adverts::InterstitialThen(*this, kPlacement, [this] { Grant(1); }); });
    // The reward may come in after the advert has closed, once these cups have been claimed without it and the popup
    // has opened for the next ones: it triples only the cups that it was watched for.
    settings.btnGetX3->clicked.Connect(*this, [this] {
        Adverts::Rewarded(*this, kPlacement, [this, opening = _openings] {
            if (opening == _openings) Grant(kAdvertMultiplier);
        });
    });
}

void GetCupGUI::Grant(int multiplier) {
    // An offer is paid once, even if both buttons were pressed before either advert ended.
    const double offered = JumpEvoLootMult::ScaleCupPickupAmount(std::exchange(_cup, 0));
    const int cups = RoundToInt(offered * multiplier);
    Pref::AddEvoCupCount(cups);
    CollectInMapFlyTargets::Show(CollectInMapType::Cup, static_cast<float>(cups));
    Object().SetActive(false);
}
