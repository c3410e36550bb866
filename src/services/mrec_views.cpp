/*
 * Shows and hides the rectangle advert as its screens are enabled and disabled, provided that both
 * services exist and the remote switch is on.
 */
#include "services/mrec_views.h"

#include "engine/canvas/layout.h"
#include "services/ad_screens.h"
#include "services/ads_util.h"
#include "services/backend_util.h"

namespace {

/// Does not make the services, since screens are also disabled while the run ends.
bool IsRectangleOn() { return AdsUtil::Current() && BackendUtil::Current() && BackendUtil::Current()->IsShowMREC(); }

}  // namespace

void MRECShowController::OnEnable() {
    if (IsRectangleOn()) AdsUtil::Instance().ShowMRecAd();
}

void MRECShowController::OnDisable() {
    if (IsRectangleOn()) AdsUtil::Instance().HideMRecAd();
}

void MRECShowUI::OnEnable() {
    if (AdScreens* screens = AdScreens::Registered()) screens->HideShopMapGUI();
    if (settings.parent) {
        // Set on each opening, so the content returns to the centre when the switch is off.
        settings.parent->settings.align = IsRectangleOn() ? Anchor::kRight : Anchor::kCenter;
        settings.parent->Rebuild();
    }
    if (IsRectangleOn()) AdsUtil::Instance().ShowMRecAd();
}

void MRECShowUI::OnDisable() {
    if (!IsRectangleOn()) return;
    AdsUtil::Instance().HideMRecAd();
    // The banner is brought back only if the configuration uses both kinds of advert.
    if (BackendUtil::Instance().BanerAndMREC()) AdsUtil::Instance().ShowBannerAd();
}
