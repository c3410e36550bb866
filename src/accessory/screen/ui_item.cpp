/*
 * Fills one cell of the wardrobe's list from a record: picture, lock, price and in-use mark. Init
 * stores the record before anything else, because the other methods read it from the cell. The
 * lock and in-use marks are computed from the record and the saved choice when asked, so they have
 * to be set again after either changes.
 */
#include "accessory/screen/ui_item.h"

#include "accessory/as_pref.h"
#include "accessory/catalogue/data_db.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "services/backend_util.h"

namespace AccessorySystem {

// A null record gives a cell without picture, lock or in-use mark, and leaves its name and price
// as they were.
void UIItem::Init(std::shared_ptr<const ItemAsset> record, EquipType tab) {
    _itemAsset = std::move(record);
    LoadAvatarSprite();
    SetSelected(false);
    SetLocked(_itemAsset && _itemAsset->IsLocked());
    SetUsing(CheckIfItemIsUsing(_itemAsset.get(), tab));
    if (!_itemAsset) return;
    Object().SetName(_itemAsset->itemId == kNoItem ? "None" : fmt::format("Item{}", _itemAsset->itemId));
    UpdateTextQuantity();
}

void UIItem::LoadAvatarSprite() const {
    const bool hasAvatar = _itemAsset && !_itemAsset->avatarPath.empty();
    const Sprite sprite = hasAvatar ? DataDB::Get(_itemAsset->IconName()) : Sprite();
    if (hasAvatar && !sprite) Log::Warning("[UIItem] Sprite '{}' not found in DataDB", _itemAsset->IconName());
    settings.avatarImage->SetSprite(sprite);
    // The image is switched off when there is no sprite.
    settings.avatarImage->SetEnabled(static_cast<bool>(sprite));
}

void UIItem::SetLocked(bool locked) const {
    settings.objLocked->SetActive(locked);
    SwapBackground(locked);
}

void UIItem::SwapBackground(bool locked) const {
    // Without a background image, or with the remote switch off, the background stays as it is.
    if (!settings.backgroundImage || !BackendUtil::Instance().IsChangeBGAccessoryItem()) return;
    settings.backgroundImage->SetSprite(locked ? settings.sprNormal : settings.sprActive);
}

void UIItem::UpdateBackground(bool locked) const {
    SwapBackground(locked);
    settings.imgIcon->Object().SetActive(locked && _itemAsset && _itemAsset->unlockType == EquipItemUnlockType::Reward);
}

void UIItem::UpdateTextQuantity() const {
    if (!_itemAsset) return;
    settings.txtQuantity->SetText(_itemAsset->TxtProcess());
    settings.objQuantity->SetActive(!settings.txtQuantity->Text().empty());
    settings.objGem->SetActive(_itemAsset->unlockType == EquipItemUnlockType::Gem);
    UpdateBackground(_itemAsset->IsLocked());
}

bool UIItem::CheckIfItemIsUsing(const ItemAsset* record, EquipType tab) {
    return record && record->itemId == ASPref::Chosen(tab);
}

}  // namespace AccessorySystem
