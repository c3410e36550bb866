#pragma once

#include "engine/tween/tween.h"

class Image;

/// Shows the picture of the map that was chosen over a filling bar, and then loads the map.
class SecondLoading final : public Component {
public:
    struct Settings {
        float duration = 1;  ///< Seconds of the first phase.
        Ref<Image> bg;
        Ref<Image> bar;
    } settings;

    /// Null outside the loading scene.
    static SecondLoading* Instance();

    /// Starts the last phase.
    void LoadFinish();
    bool IsChangeScene() const { return _isChangeScene; }

private:
    void OnCreate() override;
    void OnEnable() override;

    Tween _fill;
    bool _isChangeScene = false;
};
