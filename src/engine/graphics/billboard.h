#pragma once

#include "engine/scene/component.h"

/// Keeps its object turned the way the main camera looks.
class Billboard final : public Component {
public:
    struct Settings {
        bool upright = false;  ///< Turns about the vertical only.
    } settings;

private:
    void OnAfterFrame() override;
};
