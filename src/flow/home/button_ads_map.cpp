/*
 * Covers a button until the preference under its key equals 1. The first frame reads that value
 * and either hides the overlay or shuts the button. Unlock asks for a rewarded advert, whose
 * callback ApplyUnlock saves the unlock, raises the event and hides the overlay.
 */
#include "flow/home/button_ads_map.h"

#include <utility>

#include "engine/canvas/button.h"
#include "engine/storage/preferences.h"
#include "services/adverts.h"

void ButtonAdsMap::OnFirstFrame() {
    const bool isUnlocked = Preferences::GetInt(settings.prefKey) == 1;
    if (isUnlocked) Object().SetActive(false);
    settings.buttonBg->SetInteractable(isUnlocked);
    // While shut, the overlay is what a press reaches: a covered button drawn greyed would make its offer look dead.
    if (!isUnlocked && settings.buttonBg->settings.feedback) {
        settings.buttonBg->settings.feedback = false;
        _restoreFeedback = true;
    }
}

void ButtonAdsMap::Unlock() {
    const AdPlacement placement = settings.rewardPlacementOverride.empty()
                                      ? AdPlacement(AnalyticsEventMKTEnum::btn_map_reward_unlock)
                                      : AdPlacement(settings.rewardPlacementOverride);
    Adverts::Rewarded(*this, placement, [this] { ApplyUnlock(); });
}

void ButtonAdsMap::ApplyUnlock() {
    Preferences::SetInt(settings.prefKey, 1);
    Preferences::Flush();
    // Gives feedback back only if the first frame took it away, so a button set up without
    // feedback stays that way.
    if (std::exchange(_restoreFeedback, false)) settings.buttonBg->settings.feedback = true;
    event.Raise();
    Object().SetActive(false);
}
