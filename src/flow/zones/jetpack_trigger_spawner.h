#pragma once

#include <optional>

#include "engine/scene/component.h"

/// Now and then puts a short-lived jetpack zone on the ground ahead of its object, away from the checkpoints.
class JetpackTriggerSpawner final : public Component {
public:
    struct Settings {
        Template jetpackTriggerPrefab;  ///< Its root carries a JetpackTrigger.
        float spawnInterval = 15;       ///< Before the first zone, and after each.
        float retryDelay = 5;           ///< After finding no place.
        float triggerLifetime = 15;
        float minRadius = 6;
        float maxRadius = 12;
        float halfAngle = 45;
        LayerMask groundLayers = 0;
        float raycastHeight = 5;    ///< How far above its own level ground is looked for,
        float raycastDistance = 5;  ///< and how far below.
        float clearance = 0;  ///< Level ground is needed this far on all sides, so that the zone can be walked round.
        int maxSpawnAttempts = 5;
        float minDistanceFromCheckpoint = 10;  ///< Heights aside; 0 allows any place.
        int checkpointLookBehind = 1;
        int checkpointLookAhead = 2;
    } settings;

private:
    void OnFirstFrame() override { _spawnTimer = settings.spawnInterval; }
    void OnFrame() override;
    std::optional<Vec3> FindPlace() const;
    bool HasRoomAround(Vec3 place) const;
    bool IsTooCloseToCheckpoint(Vec3 place) const;

    float _spawnTimer = 0;
};
