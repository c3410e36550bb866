#pragma once

#include "engine/tween/tween.h"

/// Tucks itself away when it appears, and slides out to where it was built when asked.
class BookMove final : public Component {
public:
    struct Settings {
        Vec3 addPos{0};
        float duration = 1;
        Ease ease = Ease::OutQuad;
    } settings;

    void Move();

private:
    void OnCreate() override { _pos = Object().LocalPosition(); }
    void OnEnable() override;
    void OnDisable() override { Rewind(); }
    void Rewind();

    Vec3 _pos{0};
};
