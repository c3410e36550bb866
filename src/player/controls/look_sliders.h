#pragma once

#include "engine/scene/component.h"

class FollowCamera;
class Image;
class UIVirtualLook;

/// Beside a Slider: moves a setting around its saved value while it is shown, and saves both when it is hidden.
class LookSlider : public Component {
protected:
    /// Puts the slider where it was saved.
    void ShowSaved(float sliderValue, const Ref<Image>& fill);
    float SliderValue() const;

private:
    /// `shift` is how far the slider has moved since it was shown, in -2..2.
    virtual void Apply(float shift) = 0;
    void OnFirstFrame() override;

    Ref<Image> _fill;
    float _currentSliderValue = 0;
};

class LookSpeedSlider final : public LookSlider {
public:
    struct Settings {
        Ref<Image> fill;
        float valueChange = 10;  ///< From the middle of the slider to either end.
        Ref<UIVirtualLook> uiVirtualLook;
    } settings;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Apply(float shift) override;
};

class LookViewSlider final : public LookSlider {
public:
    struct Settings {
        Ref<Image> fill;
        float valueChange = 10;  ///< Degrees, from the middle of the slider to either end.
        Ref<FollowCamera> camera;
    } settings;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Apply(float shift) override;
};
