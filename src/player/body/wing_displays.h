#pragma once

#include "engine/scene/component.h"

/// Gives a display model a random wing from the catalogue.
class RandomWingDisplay final : public Component {
public:
    struct Settings {
        Ref<SceneObject> pointWing;  ///< When unset, the mount is looked for among the descendants.
    } settings;

private:
    void OnFirstFrame() override;
};

/// On the root of a wing.
class PlayerWingVisual final : public Component {
public:
    /// An authoring aid: destroys every object of the wing that draws a trail.
    void RemoveFlyTrailEffect();
};
