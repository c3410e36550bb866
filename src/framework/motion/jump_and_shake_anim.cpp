/*
 * Runs an endless cycle as one routine that starts tweens and waits out their lengths. The tweens
 * carry an id made from the component's address, because stopping the routine does not end a tween
 * already under way: StopEffect does both. Playing stops the old cycle first, so a component has
 * at most one.
 */
#include "framework/motion/jump_and_shake_anim.h"

#include "engine/canvas/ui_rect.h"
#include "framework/extensions/canvas_ui_extension.h"
#include "framework/singletons/auto_instantiate_singleton.h"

namespace QorExtension::UI {
namespace {

constexpr int kShakes = 3;
constexpr int kVertical = 1;

}  // namespace

void JumpAndShakeAnim::OnCreate() {
    // Taken once: the jump is measured from here, and both the landing and StopEffect come back to
    // it.
    _originalPos = Object().LocalPosition();
    _tweenId = fmt::format("{}", fmt::ptr(this));
    if (settings.autoPlay) PlayEffect();
}

void JumpAndShakeAnim::PlayEffect() {
    StopEffect();
    // On the host, so that it goes on while this object is switched off.
    _currentEffect = QorExtensionsManager::Instance().StartRoutine(Cycle());
}

void JumpAndShakeAnim::StopEffect() {
    _currentEffect.Stop();
    Tweens::Kill(_tweenId);
    Object().SetLocalScale(settings.normalScale).SetLocalPosition(_originalPos);
}

Routine JumpAndShakeAnim::Cycle() {
    SceneObject& self = Object();
    while (true) {
        co_await SetPivot(settings.step1Pivot);
        RealSeconds done = Play(Tweens::Scale(self, settings.stretchScale, settings.timeStretch), settings.timeStretch);
        co_await done;

        const float top = _originalPos.y + settings.moveDistance;
        // Its wait is dropped on purpose: the rise below runs beside it for the same time, so one
        // wait covers both.
        Play(Tweens::Scale(self, settings.normalScale, settings.timeMove), settings.timeMove);
        done = Play(Tweens::LocalMoveAxis(self, kVertical, top, settings.timeMove).SetEase(settings.moveUpEase),
                    settings.timeMove);
        co_await done;

        co_await SetPivot(settings.step2Pivot);
        co_await Shake();
        co_await SetPivot(settings.step1Pivot);

        done = Play(
            Tweens::LocalMoveAxis(self, kVertical, _originalPos.y, settings.timeMove2).SetEase(settings.moveDownEase),
            settings.timeMove2);
        co_await done;
        done = Play(Tweens::Scale(self, settings.stretchScale2, settings.timeStretch2), settings.timeStretch2);
        co_await done;
        done = Play(Tweens::Scale(self, settings.normalScale, settings.timeStretch2), settings.timeStretch2);
        co_await done;
        co_await RealSeconds{settings.timeDelay};
    }
}

// Swings from one side to the other and back kShakes times. The first and last leans cover half
// the angle in half the time, which keeps the speed even. With timeShake at 0.1 it lasts 0.05 + 6
// * 0.1 + 0.05 = 0.7 s.
Routine JumpAndShakeAnim::Shake() {
    const auto lean = [this](float degrees, float seconds) {
        return Play(Tweens::LocalRotate(Object(), {0, 0, degrees}, seconds).SetEase(Ease::Linear), seconds);
    };
    co_await lean(-settings.shakeAngle, settings.timeShake / 2);
    for (int shake = 0; shake < kShakes; ++shake) {
        co_await lean(settings.shakeAngle, settings.timeShake);
        co_await lean(-settings.shakeAngle, settings.timeShake);
    }
    co_await lean(0, settings.timeShake / 2);
}

// Tags the tween so that StopEffect can find it, and turns `seconds` into the wait. The tween's
// own length is not read, so callers must pass the same number to both.
RealSeconds JumpAndShakeAnim::Play(Tween tween, float seconds) {
    tween.SetId(_tweenId).InRealTime();
    return {seconds};
}

EndOfFrame JumpAndShakeAnim::SetPivot(Vec2 pivot) {
    CanvasUIExtension::SetPivot(Object().Get<UiRect>(), pivot);
    return {};
}

}  // namespace QorExtension::UI
