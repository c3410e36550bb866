/*
 * Builds tweens for canvas components by giving To a way to read the value, a way to write it, the
 * end value and the time.
 */
#include "engine/canvas/canvas_tweens.h"

#include "engine/canvas/image.h"
#include "engine/canvas/ui_group.h"
#include "engine/canvas/ui_rect.h"

namespace Tweens {

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    // Capturing a reference parameter by reference reaches the component itself, so the lambdas
    // stay valid after this returns, for as long as the component lives.
    return To(
        graphic, [&] { return graphic.Alpha(); }, [&](float value) { graphic.SetAlpha(value); }, alpha, seconds);
}

Tween Fade(UiGroup& group, float alpha, float seconds) {
    return To(
        group, [&] { return group.Alpha(); }, [&](float value) { group.SetAlpha(value); }, alpha, seconds);
}

Tween Fill(Image& image, float amount, float seconds) {
    return To(
        image, [&] { return image.FillAmount(); }, [&](float value) { image.SetFillAmount(value); }, amount, seconds);
}

// The target is the object but the lambdas use the rectangle, so the tween is bound to that as
// well.
Tween AnchoredMove(UiRect& rect, Vec2 anchoredPosition, float seconds) {
    return To(
               rect.Object(), [&] { return rect.AnchoredPosition(); },
               [&](Vec2 value) { rect.SetAnchoredPosition(value); }, anchoredPosition, seconds)
        .BindTo(rect);
}

}  // namespace Tweens
