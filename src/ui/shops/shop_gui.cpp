#include "ui/shops/shop_gui.h"

#include "engine/canvas/button.h"
#include "services/backend_util.h"

void ShopGUI::OnCreate() {
    for (const Tab& tab : settings.tabs) tab.button->clicked.Connect(*this, [this, tab] { Show(tab); });
}

void ShopGUI::ShowPanel(const SceneObject& panel) {
    for (const Tab& tab : settings.tabs) {
        if (tab.panel.Get() == &panel) Show(tab);
    }
}

void ShopGUI::Show(const Tab& shown) {
    Object().SetActive(true);
    // A panel that closes lets play go on, so the one that stops it again must open last.
    for (const Tab& tab : settings.tabs) {
        tab.selected->SetActive(tab.panel == shown.panel);
        if (tab.panel != shown.panel) tab.panel->SetActive(false);
    }
    shown.panel->SetActive(true);
}

void BtnShop::OnClickBtnShop() {
    (BackendUtil::Instance().IsShowAccessorySystem() ? settings.accessory : settings.baseShop)->SetActive(true);
}
