#pragma once

#include "engine/tween/tween.h"

/// Travels to a target and back for ever, resting at each end. Without a target or a speed it stands still.
class MoveLoop final : public Component {
public:
    struct Settings {
        Ref<SceneObject> target;
        float speed = 1;
        float waitAtEnd = 0.5f;
        Ease ease = Ease::Linear;
    } settings;

private:
    void OnCreate() override { _startPosition = Object().Position(); }
    void OnEnable() override;
    void OnDisable() override { Rewind(); }
    void Rewind();
    void StartLeg(bool outward, float delay);

    Vec3 _startPosition{0};
    Tween _tween;
};
