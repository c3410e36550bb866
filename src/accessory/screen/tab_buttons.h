#pragma once

#include <functional>

#include "accessory/equip_types.h"
#include "engine/scene/component.h"

class Image;
class Label;

namespace AccessorySystem {

/// The tab of one category.
class UITabEquipSlot final : public Component {
public:
    struct Settings {
        Ref<Label> txtName;
        Ref<SceneObject> objSelected;
        Ref<Image> imgIcon;
    } settings;

    void Init(std::function<void()> onClick, EquipType type);
    void OnClick() const;
    void ActiveSelect(bool active) const;

private:
    std::function<void()> _onClick;
};

enum class ShopTabType { AccessoryPack, CharacterSkin, EquipItems };

/// A button of the coarser row of tabs that a screen may have above the categories.
class UIButtonShopTabType final : public Component {
public:
    struct Settings {
        Ref<Label> txtName;
    } settings;

    void Init(std::function<void()> onClick, ShopTabType type);
    ShopTabType TabType() const { return _tabType; }
    void OnClick() const;
    void SetSelected(bool selected) const;

private:
    std::function<void()> _onClick;
    ShopTabType _tabType{};
};

}  // namespace AccessorySystem
