#pragma once

#include "engine/scene/component.h"

enum class TypeBreak { Glass = 0, Wood = 1 };

/// A pane or plank that either holds, or shatters for good under the player.
class GlassBreak final : public Component {
public:
    struct Settings {
        bool canBreak = false;
        Ref<SceneObject> posSpawn;  ///< Where the shards appear.
        TypeBreak typeBreak = TypeBreak::Glass;
    } settings;

    /// The player touched it. A weak one also takes away the jump that would save them; a sound one gives it back.
    void Break();

private:
    void Shatter();
};
