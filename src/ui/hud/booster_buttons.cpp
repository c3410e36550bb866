/*
 * Asks the current session for a booster when the button beside the component is clicked, and
 * draws the count of free uses. The count is not touched here.
 */
#include "ui/hud/booster_buttons.h"

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "flow/session/game_manager.h"
#include "framework/helpers/helper.h"

void BoosterButton::ApplyVisual(int freeUses) const {
    // One icon at a time: 1 shows the free icon, 0 the advert icon.
    PimEx::Helper::SetAcive(settings.freeIcon, freeUses > 0);
    PimEx::Helper::SetAcive(settings.adsIcon, freeUses <= 0);
    if (settings.txtFreeUses) settings.txtFreeUses->SetText(std::to_string(freeUses));
}

void BoosterButton::OnCreate() {
    Object().Require<Button>().clicked.Connect(*this, [this] { OnClick(); });
}

void BtnBoosterJetpackUI::OnClickJetpack() {
    // Without a session the click is dropped.
    if (GameManager* session = GameManager::Instance()) session->BtnJetPack();
}

void BtnBoosterShieldUI::OnClickShield() {
    if (GameManager* session = GameManager::Instance()) session->BtnShield(true);
}

void BtnBoosterEvoJumpPowerDoubleUI::OnClickBooster() {
    if (GameManager* session = GameManager::Instance()) session->BtnEvoJumpPowerDouble();
}
