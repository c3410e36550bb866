/*
 * Fades out on the player's touch, waits, then fades back in, switching the collider only when a
 * fade completes. _isTransparent is set at the touch and cleared once the step is solid, so
 * touches in between start nothing.
 */
#include "course/platforms/stair_transparent.h"

#include "engine/graphics/model/model_renderer.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

void StairTransparent::OnEnable() {
    // Disabling may have cut a fade short, so the step is made opaque and solid again here.
    _isTransparent = false;
    SetAlpha(1);
    Object().Require<Collider>().SetEnabled(true);
}

void StairTransparent::OnDisable() { Tweens::Kill(*this); }

void StairTransparent::OnPlayerEnter(Test::PlayerController&) {
    if (std::exchange(_isTransparent, true)) return;
    Fade(false);
    StartRoutine(ComeBack());
}

Routine StairTransparent::ComeBack() {
    // Counts from the touch, not from the end of the fade: by default the step is fully gone for 2
    // - 0.8 = 1.2 seconds.
    co_await Seconds{settings.delay};
    Fade(true);
}

void StairTransparent::Fade(bool in) {
    Tweens::Value(*this, _alpha, in ? 1 : 0, settings.duration, [this](float alpha) {
        SetAlpha(alpha);
    }).OnComplete([this, in] {
        Object().Require<Collider>().SetEnabled(in);
        _isTransparent = !in;
    });
}

void StairTransparent::SetAlpha(float alpha) {
    _alpha = alpha;
    if (auto* renderer = Object().Get<ModelRenderer>()) renderer->SetOpacity(alpha);
}
