#pragma once

#include "engine/scene/component.h"

class Camera;

/// Widens or narrows a camera's view by how much taller the screen is than the one it was set up for.
class AutoSizeCamera final : public Component {
public:
    struct Settings {
        Ref<Camera> mainCamera;
        Vec2 defaultScreen{1920, 1080};
    } settings;

private:
    void OnFirstFrame() override;
};

namespace QorExtension::UI {

/// Makes the Canvas beside it scale with the screen's height on a screen wider than the default, else with its width.
class AutoMatchCanvas final : public Component {
public:
    struct Settings {
        float defaultWidth = 720;
        float defaultHeight = 1280;
    } settings;

private:
    void OnCreate() override;
};

}  // namespace QorExtension::UI
