/*
 * Withholds the jetpack offer afresh on each step of the contact, and allows it again on exit.
 */
#include "flow/triggers/box_ignore_jetpack_gui.h"

#include "player/player_controller.h"

void BoxIgnoreJetpackGUI::OnPlayerStay(Test::PlayerController& player) { player.SetCanShowJetpackGUI(false); }
void BoxIgnoreJetpackGUI::OnPlayerExit(Test::PlayerController& player) { player.SetCanShowJetpackGUI(true); }
