#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"

class Camera;

/// In metres.
struct VisibilityConfig {
    float maxVisibleDistance = 15;
    float animatorCullDistance = 20;
    float particlePauseDistance = 20;
    float particleStopDistance = 30;
    float stmCullDistance = 25;
};

/// A component that does less while it is far from the camera or out of its sight.
class IDistanceBasedVisibility : public Component {
public:
    virtual Vec3 Position() const = 0;
    virtual bool IsVisibilityInitialized() const = 0;
    virtual void InitializeVisibility() = 0;
    virtual void SetOptimizedState() = 0;
    virtual void OnVisibilityUpdate(float distanceSqr, bool inViewport, const VisibilityConfig& config) = 0;
};

/// Tells its targets each frame how far they are from the camera, and whether they are on screen.
class ObjectManager final : public Component {
public:
    struct Settings {
        int maxObjectSetActivePerFrame = 12;   ///< 0 or less for no cap.
        float frustumPrecheckMaxDistance = 0;  ///< Farther is off screen; 0 or less for the longest of `distances`.
        VisibilityConfig distances;
        float viewportCheckDistance = 20;  ///< 0 or less has everything count as on screen.
    } settings;

    /// Null in a scene without one.
    static ObjectManager* Instance();
    /// These two also work before there is a manager.
    static void RegisterOrQueue(IDistanceBasedVisibility& target);
    static void UnregisterOrQueue(const IDistanceBasedVisibility& target);

    void Register(IDistanceBasedVisibility& target);
    void Unregister(const IDistanceBasedVisibility& target) { RemoveTarget(target); }
    void RemoveTarget(const IDistanceBasedVisibility& target);
    void RemoveTargetAt(std::size_t index);

    bool GetInViewport(Vec3 pos, float distanceSqr) const;
    /// Takes over changed settings.
    void RefreshConfig();

    /// Switches the object on, or, once this frame has had its share, queues that and gives false.
    bool TryActivateObjectVisibilityTarget(const Ref<SceneObject>& go);
    void CancelPendingObjectActivation(const Ref<SceneObject>& go) { std::erase(_pendingObjectActivations, go); }

private:
    struct Target {
        Ref<IDistanceBasedVisibility> component;
        const IDistanceBasedVisibility* key;  ///< Finds its index again after it is destroyed.
    };

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    bool MayActivate() const;
    void ProcessPendingActivations();

    std::vector<Target> _targets;
    std::unordered_map<const IDistanceBasedVisibility*, std::size_t> _targetIndices;
    Ref<Camera> _cam;
    VisibilityConfig _config;
    float _frustumPrecheckDistanceSqr = 0;
    std::deque<Ref<SceneObject>> _pendingObjectActivations;
    int _objectActivationsUsedThisFrame = 0;
};
