#pragma once

#include "engine/scene/component.h"
#include "framework/pools/ui_pooling.h"

namespace PimEx {

/// Keys for trying the object pool: Q, W and E spawn, R returns everything and T destroys it.
class PoolingObjTest final : public Component {
public:
    struct Settings {
        Template bullet1;
        Template vfx;
        Ref<SceneObject> parent;
    } settings;

private:
    void OnFrame() override;
};

}  // namespace PimEx

/// Holds a pool of its own kind, for trying UIPooling.
class PoolingUITest final : public Component {
public:
    UIPooling<PoolingUITest> test;
};

/// Marks a trigger with the place in the game where it stands. It reports nothing.
class levelDetailLogger final : public Component {
public:
    struct Settings {
        int chapter = 1;
        int level = 1;
        int detail = 0;
    } settings;
};
