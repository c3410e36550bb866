#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

class Image;
class Label;

/// Waits for the wardrobe's catalogue and then loads a scene by its name, taking no less than a set time.
class OstLoadScene : public Component {
public:
    struct Settings {
        std::string sceneName = "SampleScene";
        float minLoadingTime = 1;
        float dataLoadTimeout = 120;
        Ref<Image> progressBar;
        Ref<Label> progressText;
    } settings;

protected:
    void OnFirstFrame() override { StartRoutine(Load()); }

private:
    void ShowProgress(float progress);
    virtual void ShowStatus(std::string_view /*status*/) {}
    virtual void OnLoaded() {}

    Routine Load();
    Routine WaitForData();
};

/// The same with a panel that says what it is doing. Given no panel, it builds a plain one.
class LoadingTest final : public OstLoadScene {
public:
    Ref<SceneObject> loadingPanel;
    Ref<Label> loadingText;
    Ref<Label> statusText;

private:
    void OnFirstFrame() override;
    /// Every frame, pauses and waits included, so that the dots never stop.
    void OnFrame() override;
    void ShowStatus(std::string_view status) override;
    void OnLoaded() override;
    void BuildInterface();
};
