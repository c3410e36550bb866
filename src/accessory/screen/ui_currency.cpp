/*
 * Swells the gem label, counts it to the new amount and lets it shrink again when the count ends.
 */
#include "accessory/screen/ui_currency.h"

#include "accessory/as_pref.h"
#include "engine/canvas/label.h"
#include "engine/tween/tween.h"

namespace AccessorySystem {

namespace {

constexpr float kSwollenScale = 1.2f;
constexpr float kSwellSeconds = 0.15f;
constexpr float kCountSeconds = 0.5f;

}  // namespace

void UICurrency::OnEnable() {
    EventStartListening<EventUpdateCurrency>(*this);
    UpdateCurrency(ASPref::CurrentCurrency());
}

void UICurrency::UpdateCurrency(float newCurrency) {
    // Zero is let through even when nothing changed, because the field starts at 0 and the label
    // would otherwise never be written.
    if (newCurrency == _currentCurrency && _currentCurrency != 0) return;
    SceneObject& text = settings.txtCurrency->Object();
    // The count belongs to this component and the swelling to the label, so both are stopped
    // before new ones start.
    Tweens::Kill(*this);
    Tweens::Kill(text);
    Tweens::Scale(text.SetLocalScale(1.0f), kSwollenScale, kSwellSeconds).SetEase(Ease::OutBack);

    const auto show = [this](float gems) {
        _currentCurrency = gems;
        settings.txtCurrency->SetText(std::to_string(RoundToInt(gems)));
    };
    Tweens::Value(*this, _currentCurrency, newCurrency, kCountSeconds, show).BindTo(text).OnComplete([&text] {
        Tweens::Scale(text, 1.0f, kSwellSeconds).SetEase(Ease::InBack);
    });
}

}  // namespace AccessorySystem
