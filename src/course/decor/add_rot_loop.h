#pragma once

#include "engine/tween/tween.h"

/// Rocks between its own rotation and that rotation less `addRotation`.
class AddRotLoop final : public Component {
public:
    struct Settings {
        float timeWait = 0;  ///< Before the first swing.
        Vec3 addRotation{0};
        float duration = 1;
    } settings;

    Routine IETween();

private:
    void OnCreate() override { _rot = Object().LocalRotation(); }
    void OnEnable() override;
    void OnDisable() override;

    Quat _rot{1, 0, 0, 0};
    Tween _tween;
};
