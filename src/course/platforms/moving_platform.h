#pragma once

#include "engine/scene/component.h"

/// Measures how fast the spot under the player moves, so that the player can ride along. The hit box adds it to
/// whatever is tagged as a moving platform.
class MovingPlatform final : public Component {
public:
    /// Metres per second. The first read starts the measuring.
    Vec3 Velocity();
    /// Zero also stops the measuring.
    void SetVelocity(Vec3 velocity);

private:
    void OnFirstFrame() override;
    void OnFixedStep() override;

    bool _canCaculate = false;
    Vec3 _velocity{0};
    Vec3 _previousPosition{0};
    Quat _previousPlatformRotation{1, 0, 0, 0};
    Ref<SceneObject> _player;
};
