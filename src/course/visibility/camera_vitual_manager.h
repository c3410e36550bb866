#pragma once

#include <vector>

#include "framework/singletons/scene_singleton.h"

/// Shows its objects only while the player is within a band of distance from its own.
class CameraDistanceShow final : public Component {
public:
    struct Settings {
        float minDistance = 0;
        float distance = 0;
        std::vector<Ref<SceneObject>> listShowObjects;
    } settings;

    const std::vector<Ref<SceneObject>>& ListShowObjects() const { return settings.listShowObjects; }
    void UpdateDistanceShow(const SceneObject& player);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

private:
    void OnFirstFrame() override;
    void SetShown(bool shown);
};

/// Faces the way that the camera looks.
class CameraLookForward final : public Component {
public:
    void LookForward(const SceneObject& target) { Object().SetRotation(LookRotation(target.Forward())); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Runs the scene's distance groups and billboards after each frame's updates.
class CameraVitualManager final : public PimEx::SceneSingleton<CameraVitualManager> {
public:
    void Register(CameraDistanceShow& group) { _distanceShows.emplace_back(group); }
    void Register(CameraLookForward& billboard) { _lookForwards.emplace_back(billboard); }
    void UnRegister(const CameraDistanceShow& group) { std::erase(_distanceShows, &group); }
    void UnRegister(const CameraLookForward& billboard) { std::erase(_lookForwards, &billboard); }
    void UpdateAll();

private:
    void OnAfterFrame() override { UpdateAll(); }

    std::vector<Ref<CameraDistanceShow>> _distanceShows;
    std::vector<Ref<CameraLookForward>> _lookForwards;
    Ref<Component> _player;
};
