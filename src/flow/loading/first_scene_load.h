#pragma once

#include <memory>

#include "engine/scene/component.h"

class Image;
class Label;
struct SceneLoad;

/// Runs the start-up scene: waits for the wardrobe's catalogue, makes Home ready behind a filling bar, and goes there
/// once the start-up advert is over or has been waited for long enough.
class FirstSceneLoad final : public Component {
public:
    struct Settings {
        Ref<Image> bar;
        Ref<Label> progressText;     ///< Optional.
        float fakeFillSpeed = 0.3f;  ///< The most that the bar moves in a second.
        float dataTimeout = 5;       ///< Seconds to wait for the catalogue.
    } settings;

    /// There is no start-up advert left to wait for.
    void ReadyFinish() { _readyToFinish = true; }

private:
    void OnCreate() override { _sceneLoadedAt = Time::Now(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

    Routine Load();
    Routine WaitForData();
    Routine Finish();
    void AdvanceBar();

    std::shared_ptr<SceneLoad> _async;
    float _sceneLoadedAt = 0;
    float _displayProgress = 0;
    bool _readyToFinish = false;
    bool _dataLoaded = false;
};
