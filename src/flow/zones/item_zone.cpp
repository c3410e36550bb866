/*
 * Carries the steps that item zones share, from opening the panel to counting a watched advert. A
 * derived zone supplies its panel and its progress, and the display is set from that progress at
 * each refresh. Open connects the gauge before the first refresh, while Close hides the offer and
 * disables the zone.
 */
#include "flow/zones/item_zone.h"

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "framework/helpers/helper.h"
#include "services/adverts.h"

using PimEx::Helper::SetAcive;

void ItemZone::RefreshWalkOwnershipVisual() {
    const std::optional<Progress> progress = ReadProgress();
    if (!progress) return;
    if (Panel().txtAds) Panel().txtAds->SetText(progress->counter);
    ApplyOwnedAndBuyButtonUi(progress->owned);
}

void ItemZone::ApplyOwnedAndBuyButtonUi(bool owned) {
    SetAcive(Panel().owned, owned);
    SetAcive(Panel().mainUI, !owned);
    if (Panel().buyButton) SetAcive(Panel().buyButton->Object(), !owned);
}

void ItemZone::Candidates::Add(int id, bool owned) {
    _all.push_back(id);
    if (!owned) _unowned.push_back(id);
}

int ItemZone::Candidates::Pick(int fallback) const {
    // With 2 unowned ids out of 10, the draw is from all 10, so an owned item can come up.
    return _all.empty() ? fallback : Random().Pick(HasEnoughUnowned() ? _unowned : _all);
}

std::string ItemZone::Counter(int watched, int needed) { return fmt::format("{}/{}", watched, needed); }

void ItemZone::Open() {
    Connect(Panel().fill, Panel().timeFill, Panel().buyButton);
    RefreshWalkOwnershipVisual();
}

void ItemZone::Close() {
    SetAcive(Panel().mainUI, false);
    SetEnabled(false);
}

SceneObject* ItemZone::ShowPreview(const Template& model, const Ref<SceneObject>& parent) {
    if (!model || !parent) return nullptr;
    return &Instantiate(model, parent.Get()).SetLocalPosition({}).SetLocalEuler({}).SetActive(true);
}

void ItemZone::WatchAdvert(const AdPlacement& placement, std::function<void()> count, bool emptiesBar) {
    Adverts::Rewarded(*this, placement, [this, count = std::move(count), emptiesBar] {
        // The count has to run first, because the refresh reads back the progress that it changes.
        count();
        RefreshWalkOwnershipVisual();
        if (emptiesBar) gauge.Cancel();
    });
}
