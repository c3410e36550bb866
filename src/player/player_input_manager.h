#pragma once

#include "engine/scene/component.h"

namespace Test {

/// What the player is being asked to do, whichever control asked.
class PlayerInputManager final : public Component {
public:
    Vec2 move{0};       ///< x is right, y is forward.
    Vec2 look{0};       ///< Degrees of yaw and pitch to add this frame.
    int jetpack = 0;    ///< 1 up, -1 down.
    bool jump = false;  ///< A latched press, cleared by the step that uses or refuses it.
    bool highSpeed = false;

    void OnMove(Vec2 value) { move = value; }
    void OnLook(Vec2 value) { look = value; }
    /// A release never takes back a press that no fixed step has seen yet, so the quickest tap still jumps.
    void OnJump(bool pressed);
    void OnJetpack(int value) { jetpack = value; }
    void OnHighSpeed(bool pressed) { highSpeed = pressed; }

    /// Called by the player after each fixed step.
    void FinishStep();

private:
    void OnEnable() override;

    bool _pressUnseen = false;
    bool _releaseWaiting = false;
};

}  // namespace Test
