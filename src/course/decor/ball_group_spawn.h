#pragma once

#include <vector>

#include "engine/scene/component.h"

/// Data for groups of rolling balls. It has no behaviour of its own.
class BallGroupSpawn final : public Component {
public:
    struct Settings {
        std::vector<Ref<SceneObject>> ballGroups;
        float timeSpawn = 5;
        float timeDestroy = 5;
    } settings;
};
