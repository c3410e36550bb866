// The wardrobe's tabs, list and selection.

#include "accessory/screen/ui_equip_item_manager.h"

#include "accessory/accessory_events.h"
#include "accessory/as_common.h"
#include "accessory/as_pref.h"
#include "accessory/catalogue/accessory_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "services/ads_util.h"

namespace AccessorySystem {

namespace {

constexpr float kFirstCameraMoveSeconds = 0.2f;

void SetText(const Ref<Label>& label, std::string_view text) {
    if (label) label->SetText(text);
}

// Pooled cells are reused, so each is shown again and put at the place of its index, which keeps
// the order on screen equal to that of the list.
template <class Cell>
Cell& TakeCell(PoolerObject<Cell>& pool, int index) {
    Cell& cell = pool.Spawn(index);
    cell.Object().SetSiblingIndex(index);
    cell.Object().SetActive(true);
    return cell;
}

}  // namespace

// The slots that an item of this type fills. A hand item takes both hands, while types that are no
// single piece, such as packs and skins, give an empty list.
std::vector<EquipSlot> UIEquipItemManager::GetEquipSlotsFromEquipType(EquipType type) {
    switch (type) {
        case EquipType::Head:
            return {EquipSlot::Head};
        case EquipType::Body:
            return {EquipSlot::Body};
        case EquipType::Hand:
            return {EquipSlot::LeftHand, EquipSlot::RightHand};
        case EquipType::Foot:
            return {EquipSlot::Foot};
        case EquipType::Back:
            return {EquipSlot::Back};
        default:
            return {};
    }
}

// Builds the "wear nothing" entry, which is not in the catalogue. It carries the type and its
// slots like a real item, and is known by UNEQUIP_ITEM_ID.
std::shared_ptr<const EquipItemAsset> UIEquipItemManager::CreateUnEquipItem(EquipType type) {
    const ItemAsset nothing{.itemId = UNEQUIP_ITEM_ID,
                            .avatarPath = "Assets/_Accessory System/Sprites/UI/icon_not_equipped.png"};
    return std::make_shared<EquipItemAsset>(EquipItemAsset{nothing, GetEquipSlotsFromEquipType(type), type});
}

void UIEquipItemManager::OnEnable() {
    AdsUtil::Instance().HideBannerAd();
    // A saved pack counts as selected, otherwise UpdateItemList and OnDisable would erase it from
    // the preferences.
    if (ASPref::AccessoryPack() != kNoItem) _packSelected = true;
    _triedOn.clear();
    _selectionIsPreviewed = false;
    // A zone on the course may have unlocked or put on something since the list was made.
    RefreshCells();
    // Before the first list is made there is no selection, hence the test for an empty record.
    if (const Record record = Selected(); record && !record->IsLocked()) OfferUseOf(*record);
    if (settings.objRender) settings.objRender->SetActive(true);
}

void UIEquipItemManager::OnDisable() {
    if (AdsUtil* ads = AdsUtil::Current(); ads && !Engine::Current().IsShuttingDown()) ads->ShowBannerAd();
    // A pack that was only looked at must not stay saved once the screen closes.
    if (!_packSelected) ASPref::SetAccessoryPack(kNoItem);
    if (settings.objRender) settings.objRender->SetActive(false);
}

void UIEquipItemManager::OnFirstFrame() {
    // The tabs have to exist before one can be marked as selected.
    InitTabs();
    OnTabSelected(0);
    // OnTabSelected has already asked for this view once. The second request reads _currentSlot
    // when it fires, so a tab picked during the wait keeps its own view.
    CallLater(kFirstCameraMoveSeconds, [this] { EventCamUIMoveFollowTab::Trigger(_currentSlot); });
}

void UIEquipItemManager::InitTabs() {
    for (const EquipType type : kEquipTypes) {
        // The enum's value serves as the cell's index here and as a position in kEquipTypes in
        // OnTabSelected, so that list must follow the enum's order from zero.
        const int index = static_cast<int>(type);
        TakeCell(settings.tabPool, index).Init(Bind([this, index] { OnTabSelected(index); }), type);
    }
    settings.tabPool.Hide(static_cast<int>(kEquipTypes.size()));
}

void UIEquipItemManager::OnTabSelected(int tabIndex) {
    ASCommon::LogClickTab(_currentSlot);
    RestoreSavedLook();
    for (int i = 0; i < settings.tabPool.Count(); ++i) settings.tabPool.GetItem(i)->ActiveSelect(i == tabIndex);
    _currentSlot = kEquipTypes.at(static_cast<std::size_t>(tabIndex));
    EventCamUIMoveFollowTab::Trigger(_currentSlot);
    SetText(settings.txtTitle, ToString(_currentSlot));
    // Reads _currentSlot, so it must come after the assignment.
    UpdateItemList();
    // The new list may show a marked cell, but no action is offered until the player clicks one.
    ShowOnly(nullptr);
}

// Packs and skins show their whole lists. The other tabs begin with the "wear nothing" entry, so a
// Head tab with two hats gives three records and the first hat is at index 1. Without a catalogue
// the list is empty.
std::vector<UIEquipItemManager::Record> UIEquipItemManager::RecordsOfTab() const {
    const AccessoryManager* catalogue = AccessoryManager::Instance();
    if (!catalogue) return {};
    const auto all = [](const auto& list) { return std::vector<Record>(list.begin(), list.end()); };
    if (_currentSlot == EquipType::CharacterSkin) return all(catalogue->CharacterListAsset().characters);
    if (_currentSlot == EquipType::AccessoryPack) return all(catalogue->AccessoryPackListAsset().packs);

    std::vector<Record> records{CreateUnEquipItem(_currentSlot)};
    for (const auto& item : catalogue->EquipItemListAsset().items) {
        if (item->equipType == _currentSlot) records.push_back(item);
    }
    return records;
}

void UIEquipItemManager::UpdateItemList() {
    if (_itemSelected) _itemSelected->SetSelected(false);
    _itemSelected = nullptr;
    _itemUIs.clear();
    // Must come before the saved choice is read below, or a pack that was never taken would be
    // marked as chosen.
    if (_currentSlot == EquipType::AccessoryPack && !_packSelected) ASPref::SetAccessoryPack(kNoItem);
    const auto tried = _triedOn.find(_currentSlot);
    // An item tried on in this tab during this visit goes before the saved one.
    const int chosenId = tried == _triedOn.end() ? ASPref::Chosen(_currentSlot) : tried->second;

    for (const Record& record : RecordsOfTab()) {
        const int index = static_cast<int>(_itemUIs.size());
        UIItem& cell = TakeCell(settings.itemPool, index);
        cell.Init(record, _currentSlot);
        Signal<>& clicked = cell.Object().Require<Button>().clicked;
        // A reused cell still has the handler from the list before, and without this one click
        // would select twice.
        clicked.Disconnect(*this);
        // The captured index is the cell's place in _itemUIs, where OnItemSelected looks it up.
        clicked.Connect(*this, [this, index] { OnItemSelected(index); });
        _itemUIs.emplace_back(cell);
        if (record->itemId != chosenId) continue;
        cell.SetSelected(true);
        _itemSelected = cell;
    }
    // Hides the cells left over from a longer list: after 12 items, a tab with 5 hides those from
    // index 5 on.
    settings.itemPool.Hide(static_cast<int>(_itemUIs.size()));
}

void UIEquipItemManager::HideAllItems() { settings.itemPool.Hide(0); }

// Updates the cells in place, which keeps the list and the selection as they are.
void UIEquipItemManager::RefreshCells() const {
    for (const Ref<UIItem>& cell : _itemUIs) {
        cell->SetLocked(cell->GetItemAsset()->IsLocked());
        cell->UpdateTextQuantity();
    }
    UpdateItemsUsingState();
}

void UIEquipItemManager::UpdateItemsUsingState() const {
    for (const Ref<UIItem>& cell : _itemUIs) {
        cell->SetUsing(UIItem::CheckIfItemIsUsing(cell->GetItemAsset().get(), _currentSlot));
    }
}

void UIEquipItemManager::OnItemSelected(int index) {
    if (_itemSelected) _itemSelected->SetSelected(false);
    _itemSelected = _itemUIs.at(static_cast<std::size_t>(index));
    _itemSelected->SetSelected(true);
    const Record record = Selected();
    if (_currentSlot == EquipType::AccessoryPack) _currentIndexPack = record->itemId;
    // Taking an item off has nothing to unlock, so it skips the preview and the choice of a
    // button.
    if (record->itemId == UNEQUIP_ITEM_ID) return HandleUnEquipItemSelection();
    PreviewItemOnModel();
    OfferActionFor(*record);
}

// An unlocked item can be used, and a locked one shows the button for its way of unlocking, with
// the text set before the button appears. Packs hide the unequip button, as that works on single
// pieces.
void UIEquipItemManager::OfferActionFor(const ItemAsset& record) {
    if (!record.IsLocked()) {
        if (_currentSlot == EquipType::AccessoryPack) {
            settings.objBtnUnequip->SetActive(false);
        } else {
            CheckEquip();
        }
        return OfferUseOf(record);
    }
    switch (record.unlockType) {
        case EquipItemUnlockType::Gem:
            SetText(settings.txtRequireCurrency, fmt::format("Claim {}", record.cost));
            return ShowOnly(settings.objBtnClaim.Get());
        case EquipItemUnlockType::Reward:
            // For this type the cost is a number of adverts: one watched out of three reads "Claim
            // (1/3)".
            ShowAdvertProgress(record);
            return ShowOnly(settings.objBtnClaimReward.Get());
        case EquipItemUnlockType::IAP:
            SetText(settings.txtPriceIAP, fmt::format("Claim {}", record.cost));
            return ShowOnly(settings.objBtnClaimIAP.Get());
        default:
            return ShowOnly(nullptr);
    }
}

void UIEquipItemManager::OfferUseOf(const ItemAsset& record) const {
    ShowOnly(UIItem::CheckIfItemIsUsing(&record, _currentSlot) ? nullptr : settings.objBtnUse.Get());
}

void UIEquipItemManager::ShowAdvertProgress(const ItemAsset& record) const {
    SetText(settings.txtProcessReward, fmt::format("Claim ({}/{})", record.CurrentAds(), record.cost));
}

// Shows the given button and hides the other three; null hides all four. The unequip button is not
// among them and is switched separately.
void UIEquipItemManager::ShowOnly(const SceneObject* button) const {
    for (const auto& action :
         {settings.objBtnUse, settings.objBtnClaim, settings.objBtnClaimReward, settings.objBtnClaimIAP}) {
        action->SetActive(action.Get() == button);
    }
}

void UIEquipItemManager::InitShopTabTypes() {
    int index = 0;
    for (const ShopTabType type : {ShopTabType::AccessoryPack, ShopTabType::CharacterSkin, ShopTabType::EquipItems}) {
        UIButtonShopTabType& button = TakeCell(settings.shopTabTypePool, index++);
        button.Init(Bind([this, type] { OnShopTabTypeSelected(type); }), type);
        // Only marks the button: OnShopTabTypeSelected does not run until a click.
        button.SetSelected(type == ShopTabType::EquipItems);
    }
    settings.shopTabTypePool.Hide(index);
}

void UIEquipItemManager::OnShopTabTypeSelected(ShopTabType type) {
    // Buttons are matched by the type they were given, not by their place in the pool.
    for (const auto& button : settings.shopTabTypePool.pools) button->SetSelected(button->TabType() == type);
    UpdateItemList();
    if (settings.tabEquipItem) settings.tabEquipItem->SetActive(type == ShopTabType::EquipItems);
}

}  // namespace AccessorySystem
