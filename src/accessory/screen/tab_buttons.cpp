/*
 * Fills in and colours two kinds of tab button and passes their clicks on. The owner gives each
 * button its handler through Init and marks the chosen one itself, since a click changes no
 * colours here.
 */
#include "accessory/screen/tab_buttons.h"

#include "accessory/catalogue/accessory_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

namespace AccessorySystem {

namespace {

constexpr Color kRestingName{0.5f, 0.5f, 0.5f};
constexpr Color kSelectedPlate = 0xFFEB04;

}  // namespace

void UITabEquipSlot::Init(std::function<void()> onClick, EquipType type) {
    // Stored before the catalogue is looked up, so a tab that gets no name or icon still answers
    // clicks.
    _onClick = std::move(onClick);
    Object().SetName(ToString(type));
    const AccessoryManager* catalogue = AccessoryManager::Instance();
    if (!catalogue) return;
    if (settings.txtName) settings.txtName->SetText(catalogue->EquipTypeAssetList().GetEquipTypeString(type));
    settings.imgIcon->SetSprite(catalogue->EquipTypeAssetList().GetEquipTypeSprite(type));
}

void UITabEquipSlot::OnClick() const {
    if (_onClick) _onClick();
}

void UITabEquipSlot::ActiveSelect(bool active) const {
    if (settings.txtName) settings.txtName->SetColor(active ? kBlack : kRestingName);
    settings.objSelected->SetActive(active);
}

void UIButtonShopTabType::Init(std::function<void()> onClick, ShopTabType type) {
    // Indexed by the enum's value, so the names must keep the order of ShopTabType and grow with
    // it.
    constexpr const char* kNames[] = {"AccessoryPack", "CharacterSkin", "EquipItems"};
    _onClick = std::move(onClick);
    _tabType = type;
    settings.txtName->SetText(kNames[static_cast<int>(type)]);
}

void UIButtonShopTabType::OnClick() const {
    if (_onClick) _onClick();
}

void UIButtonShopTabType::SetSelected(bool selected) const {
    Object().Require<Image>().SetColor(selected ? kSelectedPlate : kWhite);
}

}  // namespace AccessorySystem
