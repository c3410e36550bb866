/*
 * Turns key presses into cheats and shows or hides the developer overlay. HackPC polls the keys,
 * and HackGUI switches the overlay's listed parts; UIHack decides once, on its first frame,
 * whether its object is active.
 */
#include "devtools/cheats.h"

#include "data/saves/pref.h"
#include "engine/input/input.h"
#include "flow/session/game_manager.h"
#include "player/player_controller.h"
#include "services/backend_util.h"

namespace {

constexpr int kWindfall = 99999;

}  // namespace

void HackPC::OnFrame() {
    if (Input::WasKeyPressed("Q")) OnPreviousCheckPoint();
    if (Input::WasKeyPressed("E")) OnNextCheckPoint();
    if (Input::WasKeyPressed("R")) {
        // The flag starts true, so the first press passes false and hides the overlay.
        _isShowGUI = !_isShowGUI;
        HackGUI::Instance().ShowUI(_isShowGUI);
    }
    if (Input::WasKeyPressed("F")) {
        SceneObject& model = Test::PlayerController::Instance().ModelParentObject();
        model.SetActive(!model.IsActive());
    }
    if (Input::WasKeyPressed("T")) {
        Pref::AddGameCoin(kWindfall);
        Pref::AddEvoCupCount(kWindfall);
        Pref::AddGameDiamond(kWindfall);
    }
}

void HackPC::StepCheckPoint(int step) {
    GameManager* session = GameManager::Instance();
    // Without a session there is nothing to respawn, so the saved checkpoint stays as it is.
    if (!session) return;
    session->SaveCheckPoint(SaturatingAdd(Pref::CheckPoint(), step));
    session->Respawn();
}

void HackGUI::ShowUI(bool isShow) {
    for (const Ref<SceneObject>& part : settings.listUI) part->SetActive(isShow);
}

void UIHack::OnFirstFrame() { Object().SetActive(BackendUtil::Instance().IsUIHack()); }
