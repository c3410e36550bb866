#pragma once

#include "flow/evolution/jump_progress_watcher.h"

/// Points at the evolve button from when the first evolve becomes possible until the screen has been opened.
class EvolveTutorialOutsideButton final : public JumpProgressWatcher {
public:
    struct Settings {
        Ref<SceneObject> tutorialEvoButton;  ///< The hint.
    } settings;

    static void NotifyHandTutorialPrefMayHaveChanged();

private:
    void OnEnable() override;
    void OnFirstFrame() override { OnJumpProgress(); }
    void OnDisable() override;
    void OnJumpProgress() override;
};
