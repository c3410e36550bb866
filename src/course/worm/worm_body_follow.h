#pragma once

#include <vector>

#include "engine/scene/component.h"

/// Drags a chain of segments along the way that the worm's head has come.
class WormBodyFollow final : public Component {
public:
    struct Settings {
        Ref<SceneObject> head;
        Ref<SceneObject> firstBodySegment;  ///< Made from a template; the others are copies of it.
        int segmentCount = 10;
        float segmentDistance = 4;
        float distancePerSample = 0.1f;  ///< The least that the head travels between two samples.
        float smooth = 15;               ///< The share of the way to its place that a segment covers in a second.
        float sampleInterval = 0.02f;
        bool hideDotFirst = false;
    } settings;

    void SpawnBody();
    void SampleHeadPosition();
    void MoveBody();
    void TrimHistory();

    const std::vector<Ref<SceneObject>>& BodyParts() const { return _bodyParts; }

private:
    void OnFirstFrame() override { SpawnBody(); }
    void OnAfterFrame() override;
    std::size_t LongestHistory() const;

    std::vector<Vec3> _positionHistory;  ///< Newest first.
    std::vector<Ref<SceneObject>> _bodyParts;
    float _sampleTimer = 0;
};
