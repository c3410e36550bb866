#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/engine.h"

/// The state behind Input: takes the host's events in at the start of each frame. A system that reads input in the
/// same phase must be made after this one, so it asks for it in its constructor.
class InputSystem final : public FrameSystem {
public:
    struct Event {
        enum class Kind {
            FingerDown,
            FingerMove,
            FingerUp,
            MouseMove,
            MouseDown,
            MouseUp,
            Wheel,
            KeyDown,
            KeyUp,
            FocusLost
        };
        Kind kind;
        int id = 0;  ///< Of the finger, button or key.
        Vec2 position{0};
    };

    struct Switch {
        bool down = false;
        bool changed = false;  ///< In this frame.

        bool WasPressed() const { return changed && down; }
        bool WasReleased() const { return changed && !down; }
    };

    void Push(const Event& event) { _queue.push_back(event); }
    int KeyIndex(std::string_view name);
    Switch Key(std::string_view name) const;
    Switch Mouse(MouseButton button) const { return _buttons[static_cast<std::size_t>(button)]; }

    std::vector<Touch> touches;
    Vec2 mousePosition{0};
    bool hasMouse = false;
    float wheelNotches = 0;

private:
    struct NamedKey {
        std::string name;
        Switch state;
    };

    void OnPhase(FramePhase phase) override;
    void ForgetLastFrame();
    /// False when the event would undo something of this frame, and so has to wait for the next.
    bool Apply(const Event& event);
    bool ApplyFinger(const Event& event);
    void ReleaseAll();

    std::vector<Event> _queue;
    std::vector<NamedKey> _keys;
    std::array<Switch, 3> _buttons;
};
