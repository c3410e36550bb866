#pragma once

#include <vector>

#include "engine/scene/component.h"

class Button;

/// The shops under one roof, a tab for each.
class ShopGUI final : public Component {
public:
    struct Tab {
        Ref<Button> button;
        Ref<SceneObject> selected;  ///< The button's highlight.
        Ref<SceneObject> panel;
    };
    struct Settings {
        std::vector<Tab> tabs;  ///< The skins come first and the item packs last.
    } settings;

    /// These open the container too.
    void ShowPopupSkin() { Show(settings.tabs.front()); }
    void ShowPopupItem() { Show(settings.tabs.back()); }
    void ShowPanel(const SceneObject& panel);

private:
    void OnCreate() override;
    void Show(const Tab& shown);
};

/// The display's shop button: it opens the wardrobe where that is switched on, and otherwise the shops.
class BtnShop final : public Component {
public:
    struct Settings {
        Ref<SceneObject> baseShop;
        Ref<SceneObject> accessory;
    } settings;

    void OnClickBtnShop();
};

/// Marks the panel of the item packs.
class ShopItemGUI final : public Component {};
