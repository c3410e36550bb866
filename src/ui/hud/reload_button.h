#pragma once

#include <functional>

#include "engine/scene/component.h"

class Image;
class Label;

/// A booster's countdown. It holds while the session is not playing and while the player attacks.
class ReloadButton final : public Component {
public:
    struct Settings {
        Ref<Image> fill;  ///< The share that is left.
        Ref<Label> timeText;
    } settings;

    /// Run once when a countdown ends, and then cleared.
    std::function<void()> onReloadEnd;

    /// Replaces a running countdown without ending it.
    void SetTimeReload(float seconds);

private:
    void OnCreate() override { Show(); }
    void OnFrame() override;
    void Show() const;

    bool _reloading = false;
    float _duration = 0;
    float _elapsed = 0;
};
