/*
 * Each moving component builds one endless real-time tween at its first frame. One helper swings
 * there and back with soft turns; the other runs at even speed and starts over.
 */
#include "framework/motion/looping_anims.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/ui_rect.h"

namespace {

void SwayForever(Tween tween) { tween.SetEase(Ease::InOutSine).SetLoops(kLoopForever, LoopType::Yoyo).InRealTime(); }

void RepeatForever(Tween tween) { tween.SetEase(Ease::Linear).SetLoops(kLoopForever).InRealTime(); }

}  // namespace

void UIScaleInOut::OnFirstFrame() {
    Object().SetLocalScale(_scale);
    SwayForever(Tweens::Scale(Object(), _scale - settings.impact, settings.duration));
}

void BGLoop::OnFirstFrame() {
    auto& rect = Object().Require<UiRect>();
    // The restart goes unseen only if the picture looks the same one height further down.
    RepeatForever(Tweens::AnchoredMove(rect, {0, -rect.Height()}, settings.timeMove));
}

void UpDownAnimation::OnFirstFrame() {
    if (settings.randomDistance) settings.distance = Random().Range(settings.distantRandom1, settings.distantRandom2);
    if (settings.randomTime) settings.timeDo = Random().Range(settings.timeRandom1, settings.timerandom2);
    // By steps rather than to fixed points, so that an anchored element still follows a resized window.
    const auto raiseTo = [&object = Object(), raised = 0.0f](float height) mutable {
        // Moves by the change since the last step: heights of 0.1 and then 0.04 shift the object
        // by +0.1 and then -0.06.
        object.SetLocalPosition(object.LocalPosition() + kUp * (height - std::exchange(raised, height)));
    };
    SwayForever(Tweens::Value(Object(), settings.distance, -settings.distance, settings.timeDo, raiseTo));
}

void QorExtension::UI::Animation::RotateAnim::OnFirstFrame() {
    // Each step is worked out from the starting rotation, so rounding errors do not add up. An
    // angle that is not a whole number of turns jumps back at each repeat.
    const auto turn = [&object = Object(), start = Object().Rotation(), degrees = settings.targetRotate](
                          float progress) { object.SetRotation(Euler(degrees * progress) * start); };
    RepeatForever(Tweens::Animate(Object(), settings.time, {}, turn));
}
