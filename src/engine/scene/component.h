#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/engine.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

/// A behaviour attached to a SceneObject. Override the callbacks that you need; the others cost nothing.
class Component : public Referable {
public:
    /// Not yet set in a constructor: start in OnCreate.
    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in a live scene.
    bool IsActiveAndEnabled() const { return _enabled && _object->IsActiveInHierarchy(); }

    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

    /// Runs the first slice at once. The routine stops when the object is deactivated or destroyed; on an inactive
    /// object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++_routineEpoch; }

    /// Calls after that much game time, or real time, whether or not the object is active; never once it is gone.
    RoutineHandle CallLater(float seconds, std::function<void()> callback);
    RoutineHandle CallLaterRealTime(float seconds, std::function<void()> callback);

    /// Wraps a callback so that it does nothing once this component is gone.
    template <class Callback>
    auto Bind(Callback callback) {
        return [self = Ref<Component>(this), callback = std::move(callback)](auto&&... args) {
            if (self) callback(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    /// Asks for OnTransformChanged.
    void WatchTransform();

private:
    friend class SceneObject;
    friend class World;
    friend struct ScheduledWork;

    /// Once, when the object first becomes active in a live scene, whether or not the component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before this component's first step or frame.
    virtual void OnFirstFrame() {}
    virtual void OnFixedStep() { LeavePass(kFixedStepPass); }
    virtual void OnFrame() { LeavePass(kFramePass); }
    virtual void OnAfterFrame() { LeavePass(kAfterFramePass); }
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnDisable() {}
    /// Only after an OnCreate.
    virtual void OnDestroy() {}
    /// The world pose changed since it was last read. Only note the fact here: the change is still under way.
    virtual void OnTransformChanged() {}

    enum Pass { kFixedStepPass, kFramePass, kAfterFramePass, kPassCount };
    static constexpr int kNotListed = -1;
    static constexpr int kNotOverridden = -2;

    void LeavePass(Pass pass);
    /// Sends whichever of OnCreate, OnEnable and OnDisable the present state calls for.
    void Refresh();
    void Finish();

    SceneObject* _object = nullptr;
    std::array<int, kPassCount> _passSlots{kNotListed, kNotListed, kNotListed};
    std::uint32_t _routineEpoch = 0;
    bool _enabled = true;
    bool _creating = false;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _finishing = false;
    bool _watchesTransform = false;
};
