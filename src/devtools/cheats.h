#pragma once

#include <vector>

#include "framework/singletons/scene_singleton.h"

/// The cheat keys: Q and E step through the checkpoints, R hides the overlay, F the character, and T fills the
/// counters. While disabled it hears no keys, and still serves the overlay's buttons.
class HackPC final : public Component {
public:
    void OnPreviousCheckPoint() { StepCheckPoint(-1); }
    void OnNextCheckPoint() { StepCheckPoint(1); }

private:
    void OnFrame() override;
    static void StepCheckPoint(int step);

    bool _isShowGUI = true;
};

/// The parts of the developer overlay, for hiding them together.
class HackGUI final : public PimEx::SceneSingleton<HackGUI> {
public:
    struct Settings {
        std::vector<Ref<SceneObject>> listUI;
    } settings;

    void ShowUI(bool isShow);
};

/// The root of the developer overlay: it stays only if the remote configuration asks for it.
class UIHack final : public Component {
    void OnFirstFrame() override;
};
