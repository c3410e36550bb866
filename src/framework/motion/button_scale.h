#pragma once

#include "engine/canvas/button.h"

/// Scales its object while the Button beside it is held.
class ButtonScale final : public Component {
public:
    enum class ButtonScaleType { ZoomIn, ZoomOut };

    struct Settings {
        ButtonScaleType scaleType = ButtonScaleType::ZoomIn;
        float zoomInScale = 0.9f;
        float zoomSpeed = 0.5f;  ///< The share of the remaining way covered in each frame.
    } settings;

private:
    void OnCreate() override {
        _button = Object().Require<Button>();
        _restScale = Object().LocalScale();
    }

    void OnAfterFrame() override {
        const float pressed =
            settings.scaleType == ButtonScaleType::ZoomIn ? settings.zoomInScale : 1 / settings.zoomInScale;
        const Vec3 target = _restScale * (_button->IsPressed() ? pressed : 1);
        Object().SetLocalScale(Lerp(Object().LocalScale(), target, settings.zoomSpeed));
    }

    Ref<Button> _button;
    Vec3 _restScale{1};
};
