#pragma once

#include <memory>

#include "accessory/item_assets.h"
#include "engine/graphics/paint/sprite.h"
#include "engine/scene/component.h"

class Image;
class Label;

namespace AccessorySystem {

/// One cell of the wardrobe's list.
class UIItem final : public Component {
public:
    struct Settings {
        Ref<Image> avatarImage;
        Ref<Image> backgroundImage;
        Ref<SceneObject> objSelected;
        Ref<SceneObject> objLocked;
        Ref<SceneObject> objUsing;
        Ref<Image> imgIcon;            ///< Marks what is claimed with adverts.
        Ref<SceneObject> objGem;       ///< Marks a price in gems.
        Ref<SceneObject> objQuantity;  ///< What the price stands on; hidden when there is none.
        Ref<Label> txtQuantity;
        Sprite sprNormal;  ///< The backgrounds while locked and when owned, if the remote switch asks for them.
        Sprite sprActive;
    } settings;

    void Init(std::shared_ptr<const ItemAsset> record, EquipType tab);
    const std::shared_ptr<const ItemAsset>& GetItemAsset() const { return _itemAsset; }

    void SetSelected(bool selected) const { settings.objSelected->SetActive(selected); }
    void SetUsing(bool inUse) const { settings.objUsing->SetActive(inUse); }
    void SetLocked(bool locked) const;
    void UpdateBackground(bool locked) const;
    void UpdateTextQuantity() const;
    void LoadAvatarSprite() const;
    /// A cell does nothing by itself: the screen listens to its button.
    void OnClick() const {}

    /// Whether that record is the saved choice of the tab.
    static bool CheckIfItemIsUsing(const ItemAsset* record, EquipType tab);

private:
    void SwapBackground(bool locked) const;

    std::shared_ptr<const ItemAsset> _itemAsset;
};

}  // namespace AccessorySystem
