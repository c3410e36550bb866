#pragma once

#include "engine/scene/component.h"

class IWormCheck;

/// Steers the worm's head: it roams its region, and chases the nearest unprotected runner within reach. What a touch
/// does to the runner is up to the head's collider.
class WormFlyingHeadAI final : public Component {
public:
    enum class AIState { Roam, Chase };

    struct Settings {
        float speed = 6;
        float turnSpeed = 2.5f;  ///< The share of a turn made in a second.
        float waveStrength = 0.6f;
        float waveFrequency = 2;  ///< Radians a second.
        float changeDirTime = 2;  ///< Seconds between roaming directions.
        float detectRadius = 12;
        LayerMask targetLayer = 0;
        Ref<Collider> flyBounds;           ///< Optional.
        float chaseCooldownAfterHit = 10;  ///< Seconds for which a touched player is left alone.
    } settings;

    AIState State() const { return _target ? AIState::Chase : AIState::Roam; }
    SceneObject* Target() const { return _target.Get(); }

    void PickRandomDirection();
    void DetectTarget();
    void UpdateChase();
    void UpdateRoam();
    bool CanChaseTarget(const SceneObject& runner, const IWormCheck& check) const;
    /// The direction, bent back towards the region if the head has left it.
    Vec3 ApplyBounds(Vec3 dir) const;
    void MoveWorm(Vec3 dir);

private:
    void OnFirstFrame() override { PickRandomDirection(); }
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    /// On each axis +1 below the region, -1 above it and 0 within it.
    Vec3 PushInto(Vec3 point) const;

    Vec3 _currentDir{0};
    Vec3 _lastDir{0};
    float _nextChangeTime = 0;
    float _waveOffset = 0;
    float _nextAllowedChaseTime = 0;
    Ref<SceneObject> _target;
    Ref<SceneObject> _lastHitPlayer;
};
