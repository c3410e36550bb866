#include "ui/hud/counting_label.h"

#include "engine/canvas/label.h"
#include "ui/number_shorten_format.h"

namespace {

constexpr float kCountSeconds = 0.5f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseScale = 1.2f;

}  // namespace

void CountingLabel::Show(double value, bool force) {
    _amountTween.Kill();
    if (force || !Object().IsActiveInHierarchy()) return Write(value);

    // In real time, so that what is earned or spent in a popup that stops the game shows at once.
    SceneObject& object = Object();
    Tweens::Scale(object, kPulseScale, kPulseSeconds).InRealTime().OnComplete([&object] {
        Tweens::Scale(object, 1, kPulseSeconds).InRealTime();
    });
    const auto count = [this, from = _displayAmount, value](float progress) {
        // In whole steps, so that only an amount that has a fraction ever shows one.
        Write(progress < 1 ? std::round(std::lerp(from, value, double{progress})) : value);
    };
    _amountTween = Tweens::Value(*this, 0, 1, kCountSeconds, count).InRealTime();
}

void CountingLabel::OnDisable() {
    _amountTween.Kill();
    Tweens::Kill(Object());
    Object().SetLocalScale(1);
}

void CountingLabel::Write(double amount) {
    _displayAmount = amount;
    if (settings.text) settings.text->SetText(NumberShortenFormat::FormatShorten(amount));
}
