#pragma once

#include "engine/scene/component.h"

/// A hinged leaf. It is built open, and swings shut when it is created.
class Door final : public Component {
public:
    struct Settings {
        Vec3 addRotation{0};  ///< From shut to open.
        float timeOpen = 0.5f;
    } settings;

    void Open() { Swing(settings.addRotation, settings.timeOpen); }
    void CLose() { Swing(-settings.addRotation, kCloseSeconds); }

private:
    static constexpr float kCloseSeconds = 0.5f;

    void OnCreate() override { CLose(); }
    void Swing(Vec3 degrees, float seconds);
};
