#pragma once

#include "engine/core/signal.h"
#include "engine/tween/tween.h"

/// Slides out by an offset and back again, for ever, with a short rest before each leg.
class MoveTween final : public Component {
public:
    static constexpr float kRestSeconds = 0.5f;

    struct Settings {
        Vec3 addPos{0};
        Ease ease = Ease::InOutSine;
        float waitForStart = 0;
        float duration = 1;  ///< Of one leg.
    } settings;

    Signal<> onComplete;  ///< Each time it is back.

    Routine StartMove();
    void Move();

private:
    void OnCreate() override { _pos = Object().LocalPosition(); }
    void OnEnable() override;
    void OnDisable() override { Rewind(); }
    void Rewind();
    Tween& StartLeg(Vec3 offset);

    Vec3 _pos{0};
    Tween _tween;
};
