/*
 * Moves the look speed and the field of view with sliders. LookSlider remembers where it stood
 * when shown and passes twice the distance from there to Apply, which adds it to the saved
 * setting. OnDisable then stores the new setting together with the slider's position, so the two
 * form the base for the next showing.
 */
#include "player/controls/look_sliders.h"

#include "data/saves/pref.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/graphics/follow_camera.h"
#include "engine/storage/preferences.h"
#include "player/controls/look_settings.h"
#include "player/controls/ui_virtual_look.h"

namespace {

constexpr float kMiddle = 0.5f;

}  // namespace

void LookSlider::ShowSaved(float sliderValue, const Ref<Image>& fill) {
    _fill = fill;
    // Set before SetValue, so that a change reported by the slider is measured from the new
    // position and gives a shift of 0.
    _currentSliderValue = Clamp01(sliderValue);
    Object().Require<Slider>().SetValue(_currentSliderValue);
    if (_fill) _fill->SetFillAmount(_currentSliderValue);
}

float LookSlider::SliderValue() const { return Object().Require<Slider>().Value(); }

void LookSlider::OnFirstFrame() {
    Object().Require<Slider>().valueChanged.Connect(*this, [this](float value) {
        if (_fill) _fill->SetFillAmount(value);
        // From 0.5 to 1 the shift is 1, which adds one whole valueChange; from 0 to 1 it is 2.
        Apply(2 * (value - _currentSliderValue));
    });
}

void LookSpeedSlider::OnCreate() {
    LookSettings::LoadOrStoreSpeed(*settings.uiVirtualLook);
    if (!Preferences::HasKey("_initialSliderSpeedValue")) Pref::SetPrefSliderSpeedValue(kMiddle);
}

void LookSpeedSlider::OnEnable() { ShowSaved(Pref::PrefSliderSpeedValue(), settings.fill); }

void LookSpeedSlider::Apply(float shift) {
    // Starts from the saved speed and not the current one, or the shift would be added again with
    // every move.
    settings.uiVirtualLook->settings.speedX = Pref::PrefSpeedX() + settings.valueChange * shift;
    settings.uiVirtualLook->settings.speedY = Pref::PrefSpeedY() + settings.valueChange * shift;
}

void LookSpeedSlider::OnDisable() {
    if (!settings.uiVirtualLook) return;
    Pref::SetPrefSpeedX(settings.uiVirtualLook->settings.speedX);
    Pref::SetPrefSpeedY(settings.uiVirtualLook->settings.speedY);
    Pref::SetPrefSliderSpeedValue(SliderValue());
}

void LookViewSlider::OnCreate() {
    LookSettings::LoadOrStoreFieldOfView(*settings.camera);
    if (!Preferences::HasKey("InitialSliderValue")) Pref::SetPrefSliderValue(kMiddle);
}

void LookViewSlider::OnEnable() { ShowSaved(Pref::PrefSliderValue(), settings.fill); }

void LookViewSlider::Apply(float shift) {
    settings.camera->SetFieldOfView(Pref::PrefViewValue() + settings.valueChange * shift);
}

void LookViewSlider::OnDisable() {
    if (!settings.camera) return;
    Pref::SetPrefViewValue(settings.camera->FieldOfView());
    Pref::SetPrefSliderValue(SliderValue());
}
