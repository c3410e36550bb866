#pragma once

#include "engine/scene/component.h"

// Motions that start at the first frame and go on for ever, also while the game is paused.

/// Shrinks a little and grows back.
class UIScaleInOut final : public Component {
public:
    struct Settings {
        float impact = 0.5f;    ///< Taken off the scale.
        float duration = 0.5f;  ///< Each way.
    } settings;

private:
    void OnCreate() override { _scale = Object().LocalScale(); }
    void OnFirstFrame() override;

    Vec3 _scale{1};
};

/// Scrolls a background down by its own height.
class BGLoop final : public Component {
public:
    struct Settings {
        float timeMove = 0;
    } settings;

private:
    void OnFirstFrame() override;
};

/// Bobs about the place where it starts.
class UpDownAnimation final : public Component {
public:
    struct Settings {
        float distance = 0.1f;
        float timeDo = 1;  ///< Each way.
        bool randomDistance = false;
        bool randomTime = false;
        float distantRandom1 = 0.05f;
        float distantRandom2 = 0.15f;
        float timeRandom1 = 0.3f;
        float timerandom2 = 0.7f;
    } settings;

private:
    void OnFirstFrame() override;
};

namespace QorExtension::UI::Animation {

/// Turns about the world's axes.
class RotateAnim final : public Component {
public:
    struct Settings {
        Vec3 targetRotate{0, 0, 360};
        float time = 5;
    } settings;

private:
    void OnFirstFrame() override;
};

}  // namespace QorExtension::UI::Animation

/// A marker with no behaviour.
class ShakeAnim final : public Component {};
