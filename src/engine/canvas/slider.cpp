/*
 * Keeps a value in 0..1 and shows it as an image's fill and a handle's position. Presses and drags
 * both arrive in OnDrag, which turns the pointer's x along the track into a value for SetValue.
 */
#include "engine/canvas/slider.h"

#include "engine/canvas/image.h"
#include "engine/canvas/ui_group.h"
#include "engine/canvas/ui_rect.h"

void Slider::SetValue(float value) {
    value = Clamp01(value);
    const bool changed = std::exchange(settings.value, value) != value;
    // Shown before the signal, so listeners find the slider already up to date.
    Show();
    if (changed) valueChanged.Raise(value);
}

bool Slider::AcceptsPress() const { return UiGroup::AllowsInteraction(Object()); }

void Slider::OnDrag(const PointerEvent& event) {
    // Checked at every move, so a group that turns off interaction stops a drag already under way.
    if (!AcceptsPress()) return;
    const UiRect& rect = Object().Require<UiRect>();
    const Rect track = rect.LocalRect();
    SetValue(InverseLerp(track.min.x, track.Max().x, rect.ScreenToLocal(event.position).x));
}

void Slider::Show() const {
    if (settings.fill) settings.fill->SetFillAmount(settings.value);
    if (!settings.handle) return;
    const Rect track = Object().Require<UiRect>().LocalRect();
    // Only x is replaced; the handle keeps its own y and z.
    Vec3 position = settings.handle->LocalPosition();
    position.x = track.min.x + track.size.x * settings.value;
    settings.handle->SetLocalPosition(position);
}
