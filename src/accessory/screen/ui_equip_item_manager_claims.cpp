// Claiming records and putting them on for good.

#include "accessory/accessory_events.h"
#include "accessory/as_common.h"
#include "accessory/as_pref.h"
#include "accessory/catalogue/accessory_manager.h"
#include "accessory/screen/ui_equip_item_manager.h"
#include "services/adverts.h"

namespace AccessorySystem {

// Does nothing when no cell is selected or the balance is below the cost; a balance equal to the
// cost is enough. With 100 in hand and a cost of 80, 20 is left and Claim unlocks the record.
void UIEquipItemManager::OnClickClaimGem() {
    const Record record = Selected();
    if (!record || ASPref::CurrentCurrency() < record->cost) return;
    ASPref::SetCurrentCurrency(ASPref::CurrentCurrency() - record->cost);
    Claim(record, _currentSlot);
}

void UIEquipItemManager::OnClickClaimReward() {
    const Record record = Selected();
    if (!record) return;
    const std::string placement =
        fmt::format("{}_{}", ::ToString(AnalyticsEventMKTEnum::popup_shop_click), ToString(_currentSlot));
    // The record and the tab are captured by value, because the player may select another cell or
    // tab before the advert ends. The shared pointer also keeps the record alive until then.
    Adverts::Rewarded(*this, placement, [this, record, tab = _currentSlot] { OnAdvertWatched(record, tab); });
}

// Adds one watched advert to the record and claims it once the count reaches the cost. With a cost
// of 3, the first two adverts only raise the count and the third one unlocks.
void UIEquipItemManager::OnAdvertWatched(const Record& record, EquipType tab) {
    ASCommon::LogBuyItem(*record, ASAnalyticsParamEnum::buy_shop, tab);
    record->SetCurrentAds(SaturatingAdd(record->CurrentAds(), 1));
    if (record->cost <= static_cast<float>(record->CurrentAds())) Claim(record, tab);
    RefreshCells();
    // The progress text belongs to the selected record, so an advert that ends after the selection
    // has moved on must not write its own numbers there.
    if (record == Selected()) ShowAdvertProgress(*record);
}

void UIEquipItemManager::OnClickClaimIAP() {
    if (const Record record = Selected()) Claim(record, _currentSlot);
}

// Unlocks the record in any case, but puts it on only if it is still the selected one, because
// UseItem works on the selection and not on the record given here.
void UIEquipItemManager::Claim(const Record& record, EquipType tab) {
    record->SetIsUnlock(true);
    // The cast relies on the tab alone, so the tab must be the one the record was selected in, not
    // the one open by now.
    if (tab == EquipType::AccessoryPack) UnlockPackItems(static_cast<const AccessoryPackAsset&>(*record));
    RefreshCells();
    // The selection may have moved on while an advert was showing.
    if (record != Selected()) return;
    UseItem();
    ShowOnly(nullptr);
}

// The character is optional: a pack whose id is kNoItem, an id the catalogue does not know and an
// absent catalogue all skip it, and the items are unlocked all the same.
void UIEquipItemManager::UnlockPackItems(const AccessoryPackAsset& pack) {
    const AccessoryManager* catalogue = AccessoryManager::Instance();
    const auto character =
        catalogue && pack.characterId != kNoItem ? catalogue->GetCharacterById(pack.characterId) : nullptr;
    if (character) {
        character->SetIsUnlock(true);
        Log::Info("[UIEquipItemManager] Unlocked character in pack: ID {}, Name: {}", character->itemId,
                  character->characterName);
    }
    for (const auto& item : pack.items) {
        if (item->itemId == kNoItem) continue;
        item->SetIsUnlock(true);
        Log::Info("[UIEquipItemManager] Unlocked item in pack: ID {}", item->itemId);
    }
    Log::Info("[UIEquipItemManager] Unlocked {} items in pack: {}", pack.items.size(), pack.packName);
}

// Saves the selection as the choice of the current tab and tells the world, through one of four
// ways that depend on the record and the tab.
void UIEquipItemManager::UseItem() {
    const Record record = Selected();
    if (!record) return;
    ASCommon::LogUseItem(*record, _currentSlot);
    // The selection outlasts a closing of the screen, but its preview does not.
    if (!_selectionIsPreviewed && record->itemId != kNoItem) PreviewItemOnModel();

    // This test has to come first: the cell for wearing nothing sits in a wearable tab too, and
    // would otherwise reach EquipSelectedItem as if it were an item.
    if (record->itemId == kNoItem) {
        PerformUnEquip();
    } else if (_currentSlot == EquipType::CharacterSkin) {
        EquipSelectedCharacter();
    } else if (_currentSlot == EquipType::AccessoryPack) {
        EquipSelectedPack();
    } else {
        EquipSelectedItem();
    }
    const bool isWearableTab = !GetEquipSlotsFromEquipType(_currentSlot).empty();
    // Changing a category that the pack had dressed means that the outfit is no longer that
    // pack's.
    if (isWearableTab && _previewedPackSlots.contains(_currentSlot)) _packSelected = false;
    UpdateItemsUsingState();
    HideUseButton();
}

void UIEquipItemManager::EquipSelectedCharacter() {
    const int id = Selected()->itemId;
    // Saving and the event are skipped only when this character is both the saved one and the one
    // on the preview; having no preview counts as a difference.
    if (id != ASPref::Character() || !Preview() || Preview()->GetCurrentCharacterId() != id) {
        ASPref::SetCharacter(id);
        EventChangeSkin::Trigger(id, true, false);
    }
    const AccessoryManager* catalogue = AccessoryManager::Instance();
    const Pack pack = catalogue ? catalogue->GetAccessoryPackById(ASPref::AccessoryPack()) : nullptr;
    if (pack && pack->characterId != id) _packSelected = false;
}

void UIEquipItemManager::EquipSelectedPack() {
    const Pack pack = SelectedAs<AccessoryPackAsset>();
    ASPref::SetAccessoryPack(pack->itemId);
    _packSelected = true;
    if (pack->characterId != kNoItem) ASPref::SetCharacter(pack->characterId);

    // Wearable categories that the pack does not mention are cleared, so nothing from the earlier
    // outfit stays saved beside the pack. All of this is saved before the event below announces
    // the change.
    for (const EquipType type : kEquipTypes) {
        const bool isWearable = !GetEquipSlotsFromEquipType(type).empty();
        const bool isInPack =
            std::ranges::any_of(pack->items, [type](const auto& item) { return item->equipType == type; });
        if (isWearable && !isInPack) ASPref::SetAccessoryEquip(type, kNoItem);
    }
    for (const auto& item : pack->items) {
        if (item->itemId != kNoItem) ASPref::SetAccessoryEquip(item->equipType, item->itemId);
    }
    // For a pack without a character this is the current one, which is then dressed anew.
    EventChangeSkin::Trigger(ASPref::Character(), true, true);
}

void UIEquipItemManager::EquipSelectedItem() {
    const auto item = SelectedAs<EquipItemAsset>();
    // The world empties only the slots of the new item, which may be fewer than those of the one it replaces.
    for (const EquipSlot slot : GetEquipSlotsFromEquipType(_currentSlot)) {
        // If the tab covers two slots and the new item fills only the first, the second is emptied
        // here, before the item is put on.
        if (!std::ranges::count(item->slots, slot)) EventUnEquipSlot::Trigger(slot);
    }
    ASPref::SetAccessoryEquip(item->equipType, item->itemId);
    EventEquipItem::Trigger(item, true);
}

// Takes the tab's wearables off in three places: the preview, the world and the saved choice.
void UIEquipItemManager::PerformUnEquip() {
    UnequipTabSlots();
    for (const EquipSlot slot : GetEquipSlotsFromEquipType(_currentSlot)) EventUnEquipSlot::Trigger(slot);
    ASPref::SetAccessoryEquip(_currentSlot, kNoItem);
    ShowOnly(nullptr);
    Log::Info("[UIEquipItemManager] Unequipped items at slot: {}", ToString(_currentSlot));
}

// Compares against the saved choice, so it has to run after UseItem has saved. If the selection
// did not become that choice, the button stays.
void UIEquipItemManager::HideUseButton() const {
    if (UIItem::CheckIfItemIsUsing(Selected().get(), _currentSlot)) ShowOnly(nullptr);
}

// Clears the saved wearables and the saved pack, then the preview. The saved character is not
// touched.
void UIEquipItemManager::UnequipAll() {
    for (const EquipType type : kEquipTypes) ASPref::SetAccessoryEquip(type, kNoItem);
    ASPref::SetAccessoryPack(kNoItem);
    UnequipAllSlots();
    EventEquipItem::Trigger(true);
    _triedOn.clear();
    settings.objBtnUnequip->SetActive(false);
    // The character was not taken off, so in its tab the selection and the buttons still hold.
    if (_currentSlot == EquipType::CharacterSkin) return;

    // The selection moves to the cell that matches the saved choice now; if none does, nothing is
    // selected.
    _itemSelected = nullptr;
    for (const Ref<UIItem>& cell : _itemUIs) {
        const bool inUse = UIItem::CheckIfItemIsUsing(cell->GetItemAsset().get(), _currentSlot);
        cell->SetSelected(inUse);
        if (inUse) _itemSelected = cell;
    }
    ShowOnly(nullptr);
}

}  // namespace AccessorySystem
