/*
 * Sinks a key's cap when the player steps on it and lifts it when they leave. Both moves aim at a
 * place measured from the recorded rest position, so interrupted moves do not add up.
 */
#include "flow/rooms/keyboard_key.h"

#include "data/audio/audio_system.h"
#include "data/data_manager.h"
#include "data/saves/pref.h"

namespace {

void PlayPressSound() {
    const DataManager* data = DataManager::Current();
    AudioSystem* audio = AudioSystem::Current();
    // A missing manager, keyboard list or keyboard costs no more than the sound; the cap still
    // moves.
    if (!data || !data->Keyboard() || !audio) return;
    if (const KeyboardAsset* keyboard = data->Keyboard()->GetKeyboardAssetById(Pref::KeyboardID())) {
        audio->TryPlayKeyboardSFX(keyboard->sound.Load());
    }
}

}  // namespace

void KeyboardKey::OnCreate() {
    if (!settings.model) {
        Object().SetActive(false);
        return;
    }
    _restLocalPos = settings.model->LocalPosition();
    if (!settings.useCustomPressOffset) settings.pressLocalOffset = kUsualPress;
}

void KeyboardKey::BindModelTransform(SceneObject* model) {
    // With null and no children the model stays null.
    settings.model = model || Object().ChildCount() == 0 ? model : &Object().Child(0);
    if (settings.model) _restLocalPos = settings.model->LocalPosition();
}

void KeyboardKey::OnPlayerEnter(Test::PlayerController& /*player*/) {
    // The old state comes back from the exchange, so a second enter without an exit does nothing.
    if (std::exchange(_isPressed, true)) return;
    PlayPressSound();
    MoveCap(settings.pressLocalOffset, settings.pressDuration, settings.pressEase);
}

void KeyboardKey::OnPlayerExit(Test::PlayerController& /*player*/) {
    if (std::exchange(_isPressed, false)) MoveCap(Vec3(0), settings.releaseDuration, settings.releaseEase);
}

void KeyboardKey::MoveCap(Vec3 offset, float seconds, Ease ease) {
    _moveTween.Kill();
    _moveTween = Tweens::LocalMove(*settings.model, _restLocalPos + offset, seconds).SetEase(ease);
}

// Puts the cap back at once and clears the press, so that the next enter counts as a new one.
void KeyboardKey::OnDisable() {
    _moveTween.Kill();
    _isPressed = false;
    if (settings.model) settings.model->SetLocalPosition(_restLocalPos);
}
