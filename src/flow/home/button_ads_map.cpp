#include "flow/home/button_ads_map.h"

#include "engine/canvas/button.h"
#include "engine/storage/preferences.h"
#include "services/adverts.h"

void ButtonAdsMap::OnFirstFrame() {
    const bool isUnlocked = Preferences::GetInt(settings.prefKey) == 1;
    if (isUnlocked) Object().SetActive(false);
    settings.buttonBg->SetInteractable(isUnlocked);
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
    event.Raise();
    Object().SetActive(false);
}
