#pragma once

#include "engine/scene/component.h"

/// Keeps its object turned exactly as the main camera is.
class UILookAt final : public Component {
    void OnAfterFrame() override;
};
