#pragma once

#include "engine/graphics/view/atmosphere.h"
#include "engine/graphics/view/drawable.h"

/// The scene's sky, fog and light. The defaults are a bright day; the settings may change at any time.
class Environment final : public Drawable {
public:
    using Settings = Atmosphere;
    Settings settings;

private:
    void Draw(SceneView& view) override;
};

/// A sea or a land that reaches the horizon, at its object's height. It is only seen: a floor needs a collider too.
class EndlessPlane final : public Drawable {
public:
    using Settings = PlaneLook;
    Settings settings;

private:
    void Draw(SceneView& view) override;
};
