/*
 * Passes clicks and switches straight on to the scene's hub or session, keeping no state.
 */
#include "ui/hub_relays.h"

#include "flow/session/game_manager.h"
#include "ui/gui_manager.h"

void EndGUI::BtnRestartAndNext() { GuiManager::Instance().ButtonRestart(); }

void ButtonChangeJetpack::OnClick() {
    if (GameManager* session = GameManager::Instance()) session->ButtonChange();
}

void UITopLayerEnable::OnEnable() { GuiManager::Instance().ActiveTextTopLayer(true); }

// Checks for a hub first, so switching off without one does nothing.
void UITopLayerEnable::OnDisable() {
    if (GuiManager* hub = GuiManager::Current()) hub->ActiveTextTopLayer(false);
}
