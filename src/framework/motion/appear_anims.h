#pragma once

#include <vector>

#include "engine/tween/tween.h"

/// Pops some objects in whenever it is enabled, also while the game is paused.
class UIAppear final : public Component {
public:
    struct Settings {
        std::vector<Ref<SceneObject>> ui;
    } settings;

private:
    void OnCreate() override;
    void OnEnable() override;

    std::vector<Vec3> _listUIScale;
    std::vector<Tween> _tweens;
};

/// Pops its own object in, a second of game time after each time it is enabled.
class UIOpenScale final : public Component {
    void OnCreate() override { _scale = Object().LocalScale(); }
    void OnEnable() override;
    void OnDisable() override { _tween.Kill(); }

    Vec3 _scale{1};
    Tween _tween;
};

/// Switches objects on one after another, like the dots after "Loading".
class LoadingTextAnim final : public Component {
public:
    struct Settings {
        int loop = 3;  ///< How many of the objects take part.
        float time = 0;
        std::vector<Ref<SceneObject>> giftBox;
    } settings;

private:
    void OnEnable() override { StartRoutine(Reveal()); }
    Routine Reveal();
};
