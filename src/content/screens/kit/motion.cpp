#include "content/screens/kit/motion.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/ui_rect.h"

namespace Kit {
namespace {

constexpr float kPopSeconds = 0.28f;
constexpr float kPopStartScale = 0.6f;

class TweenWhileOn final : public Component {
public:
    explicit TweenWhileOn(std::function<Tween()> start) : _start(std::move(start)) {}

private:
    void OnEnable() override { _tween = _start().InRealTime(); }
    void OnDisable() override { _tween.Kill(); }

    std::function<Tween()> _start;
    Tween _tween;
};

}  // namespace

void Animate(SceneObject& object, std::function<Tween()> start) { object.Add<TweenWhileOn>(std::move(start)); }

void PopIn(SceneObject& object, float delay) {
    Animate(object, [&object, delay] {
        object.SetLocalScale(delay > 0 ? 0 : kPopStartScale);
        return Tweens::Scale(object, 1, kPopSeconds).SetEase(Ease::OutBack).SetDelay(delay);
    });
}

void Pulse(SceneObject& object, float scale, float seconds) {
    Animate(object, [=, &object] {
        object.SetLocalScale(1);
        return Tweens::Scale(object, scale, seconds).SetEase(Ease::InOutSine).SetLoops(kLoopForever, LoopType::Yoyo);
    });
}

void Bob(SceneObject& object, float distance, float seconds) {
    UiRect& rect = object.Require<UiRect>();
    Animate(object, [=, &rect, rest = rect.AnchoredPosition()] {
        rect.SetAnchoredPosition(rest - Vec2(0, distance / 2));
        return Tweens::AnchoredMove(rect, rest + Vec2(0, distance / 2), seconds)
            .SetEase(Ease::InOutSine)
            .SetLoops(kLoopForever, LoopType::Yoyo);
    });
}

void Spin(SceneObject& object, float secondsPerTurn) {
    Animate(object, [=, &object] {
        return Tweens::LocalRotateBy(object, {0, 0, -360}, secondsPerTurn).SetEase(Ease::Linear).SetLoops(kLoopForever);
    });
}

}  // namespace Kit
