#pragma once

#include "engine/scene/component.h"

class KeyActions;
class UICanvasControllerInput;

/// Merges fingers and keys into one input, so that letting go of one never cancels the other, and turns the drags of a
/// frame into one turn of the camera. It writes only what has changed. While the game stands still nothing moves the
/// player: a popup blocks new presses, but a finger that was already on the stick or a jetpack button goes on
/// reporting every frame, and takes over again once play goes on.
class ControlMixer final : public Component {
public:
    enum class Source { Touch, Keys };

    struct Settings {
        Ref<UICanvasControllerInput> output;
        Ref<KeyActions> keys;  ///< Switched off while the game stands still, as popups block only fingers.
    } settings;

    void Move(Source source, Vec2 direction);
    void Jump(Source source, bool pressed);
    void Jetpack(Source source, int direction);
    void Sprint(bool sprinting);
    /// Adds to this frame's turn.
    void Look(Vec2 degrees) { _pendingLook += degrees; }

private:
    /// A value from each source. A finger counts for as long as it gives one.
    template <class T>
    struct Merged {
        T touch{};
        T keys{};

        T Set(Source source, T value) {
            (source == Source::Touch ? touch : keys) = value;
            return touch != T{} ? touch : keys;
        }
    };

    void OnFrame() override;
    void OnDisable() override;
    void WriteLook(Vec2 degrees);
    /// While a popup holds play or time stands still.
    static bool GameStandsStill();
    /// Nothing while the game stands still.
    template <class T>
    static T Moving(T value);

    Merged<Vec2> _move;
    Merged<bool> _jump;
    Merged<int> _jetpack;
    bool _sprinting = false;
    Vec2 _pendingLook{0};
    Vec2 _writtenLook{0};
};
