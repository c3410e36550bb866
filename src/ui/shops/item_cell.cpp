/*
 * Draws a shop cell in two parts, what belongs to the item and what changes as it is unlocked or
 * worn, so that a refresh need not load the picture again.
 */
#include "ui/shops/item_cell.h"

#include "data/saves/pref.h"
#include "engine/canvas/label.h"
#include "framework/helpers/helper.h"

using PimEx::Helper::SetAcive;

void ItemCell::OnClickButton() const {
    if (onClick) onClick();
}

void ItemCell::SetSelected(bool selected) const { SetAcive(settings.selectedMark, selected); }

void ItemCell::ShowItem(const Sprite& picture, std::string_view name, int priceAds) const {
    if (settings.bgImage && !settings.bg.empty()) {
        // The price is clamped to the list: with three backgrounds, a price of 5 takes index 2.
        const int last = static_cast<int>(settings.bg.size()) - 1;
        settings.bgImage->settings = settings.bg[static_cast<std::size_t>(std::clamp(priceAds, 0, last))];
    }
    if (settings.picture) settings.picture->SetSprite(picture);
    if (settings.name) settings.name->SetText(name);
}

void ItemCell::ShowState(bool owned, bool worn, int currentAds, int priceAds) const {
    SetAcive(settings.lock, !owned);
    // An item that is not owned shows no worn mark, even when its id is the saved one.
    SetAcive(settings.wornMark, owned && worn);
    if (settings.progress) settings.progress->SetText(owned ? "" : fmt::format("{}/{}", currentAds, priceAds));
}

// Data() must be set by now; Refresh checks that before it asks, and a direct caller has to do the
// same.
bool ButtonChar::IsWorn() const { return Data()->id == Pref::IDModel(); }
bool ButtonWing::IsWorn() const { return Data()->id == Pref::IDWing(); }
