#include "player/controls/control_mixer.h"

#include "engine/input/key_actions.h"
#include "flow/session/game_manager.h"
#include "player/controls/ui_canvas_controller_input.h"
#include "player/player_camera.h"
#include "player/player_controller.h"

bool ControlMixer::GameStandsStill() {
    const GameManager* session = GameManager::Instance();
    return session && (!session->IsPlaying() || Time::Scale() <= 0);
}

template <class T>
T ControlMixer::Moving(T value) {
    return GameStandsStill() ? T{} : value;
}

void ControlMixer::Move(Source source, Vec2 direction) {
    settings.output->VirtualMoveInput(Moving(_move.Set(source, direction)));
}

void ControlMixer::Jump(Source source, bool pressed) {
    const bool held = _jump.Set(source, pressed);
    if (pressed || !held) settings.output->VirtualJumpInput(pressed);
}

void ControlMixer::Jetpack(Source source, int direction) {
    settings.output->VirtualJetPackInput(Moving(_jetpack.Set(source, direction)));
}

void ControlMixer::Sprint(bool sprinting) {
    if (std::exchange(_sprinting, sprinting) == sprinting) return;
    if (const auto& inputs = settings.output->settings.inputs) inputs->OnHighSpeed(sprinting);
}

void ControlMixer::OnFrame() {
    // A drag too small to turn the camera is kept until more has been added to it.
    const bool turns = LengthSquared(_pendingLook) >= Test::PlayerCamera::kLookThreshold;
    WriteLook(turns ? std::exchange(_pendingLook, Vec2(0)) : Vec2(0));

    const GameManager* session = GameManager::Instance();
    if (!session) return;
    if (settings.keys) settings.keys->SetEnabled(!GameStandsStill());
    // A button that is hidden under the finger reports no release. A flight can end with a jetpack button held, even
    // while the player lies dead and the state's own exit does not run, so that release is passed on.
    if (session->Player()->IsIn<Test::OnJetPackState>()) {
        _jump.touch = false;
    } else if (_jetpack.touch != 0) {
        Jetpack(Source::Touch, 0);
    }
}

void ControlMixer::OnDisable() {
    _pendingLook = Vec2(0);
    WriteLook(Vec2(0));
    Jump(Source::Touch, false);
    Jetpack(Source::Touch, 0);
    Sprint(false);
}

void ControlMixer::WriteLook(Vec2 degrees) {
    if (std::exchange(_writtenLook, degrees) != degrees) settings.output->VirtualLookInput(degrees);
}
