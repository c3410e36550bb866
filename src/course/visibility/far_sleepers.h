#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

/// Switches off decoration that is too far from the player to be seen, so that a long course costs no more to run than
/// a short one. Unlike a CameraDistanceShow, it looks at its objects only each time the player has come some way.
class FarSleepers final : public Component {
public:
    /// The object must stay about where it is, and nothing else may switch it.
    void Add(SceneObject& object, float seenFromMetres);

private:
    struct Sleeper {
        Ref<SceneObject> object;
        Vec3 position;
        float wakesWithin;
    };

    void OnFirstFrame() override;
    void OnAfterFrame() override { LookAround(); }
    void LookAround();

    std::vector<Sleeper> _sleepers;
    Ref<Component> _player;
    std::optional<Vec3> _lastLookedFrom;
};
