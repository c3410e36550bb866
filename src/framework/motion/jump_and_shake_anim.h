#pragma once

#include "engine/tween/tween.h"

namespace QorExtension::UI {

/// Squashes, jumps, shakes in the air, lands and rests, over and over, in real time.
class JumpAndShakeAnim final : public Component {
public:
    struct Settings {
        bool autoPlay = false;
        Vec3 stretchScale{2, 0.5f, 1};           ///< Before the jump.
        Vec3 stretchScale2{1.428571f, 0.7f, 1};  ///< On landing.
        Vec3 normalScale{1};
        Vec2 step1Pivot{0.5f, 0.2f};  ///< While on the ground.
        Vec2 step2Pivot{0.5f, 0.5f};  ///< While shaking.
        float moveDistance = 15;
        float shakeAngle = 15;
        float timeStretch = 0.2f;
        float timeStretch2 = 0.1f;
        float timeMove = 0.2f;
        float timeMove2 = 0.1f;
        float timeShake = 0.1f;
        float timeDelay = 2;
        Ease moveUpEase = Ease::OutQuad;
        Ease moveDownEase = Ease::InQuad;
    } settings;

    void PlayEffect();
    /// Goes back to its place and size.
    void StopEffect();

private:
    void OnCreate() override;
    void OnDestroy() override { _currentEffect.Stop(); }

    Routine Cycle();
    Routine Shake();
    /// Both give the wait until they are done.
    RealSeconds Play(Tween tween, float seconds);
    EndOfFrame SetPivot(Vec2 pivot);

    Vec3 _originalPos;
    std::string _tweenId;
    RoutineHandle _currentEffect;
};

}  // namespace QorExtension::UI
