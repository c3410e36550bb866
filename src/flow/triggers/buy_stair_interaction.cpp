/*
 * Shows the stair once it is bought, and until then leaves this object and its buy button in
 * place.
 */
#include "flow/triggers/buy_stair_interaction.h"

#include "data/catalogues/stair_so.h"
#include "engine/canvas/button.h"
#include "ui/gui_manager.h"
#include "ui/shops/shop_stair_gui.h"

void BuyStairInteraction::OnCreate() {
    CheckBuyStair();
    settings.btnBuy->clicked.Connect(*this, &BuyStairInteraction::BuyStair);
}

// Hides this object but never shows it again, so it suits a purchase that is not undone.
void BuyStairInteraction::CheckBuyStair() {
    const bool bought = StairConfig().IsBuy();
    settings.stairModel->SetActive(bought);
    if (bought) Object().SetActive(false);
}

void BuyStairInteraction::BuyStair() { GuiManager::Instance().settings.shopStairPanel->ShowPopupBuyStair(*this); }
