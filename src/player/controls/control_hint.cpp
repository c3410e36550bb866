/*
 * Shows a hint only in the first recorded map and until its control is used, keeping both facts in
 * Preferences.
 */
#include "player/controls/control_hint.h"

#include "data/saves/pref.h"
#include "engine/storage/preferences.h"
#include "flow/session/game_manager.h"

namespace {

constexpr std::string_view kFirstMapKey = "ControlHintsMap";

PreferenceKey UsedKey(const SceneObject& hint) { return {"ControlUsed", hint.Name()}; }

}  // namespace

void ControlHint::OnFirstFrame() {
    const std::string map = ToString(Pref::GetActiveProgressScene());
    // Written once and then kept, so hints in later maps find another name here and switch
    // themselves off.
    if (!Preferences::HasKey(kFirstMapKey)) Preferences::SetString(kFirstMapKey, map);
    Object().SetActive(Preferences::GetString(kFirstMapKey) == map && Preferences::GetInt(UsedKey(Object())) != 1);
}

void ControlHint::OnFrame() {
    const GameManager& session = *GameManager::Instance();
    settings.view->SetActive(session.IsPlaying() && Time::Scale() > 0);
    if (!settings.isInUse(*session.Player())) return;
    Preferences::SetInt(UsedKey(Object()), 1);
    Object().SetActive(false);
}
