/*
 * Moves a component through its life and passes its routines and delayed calls to the scheduler.
 * Refresh compares whether the component should run with whether it does, and sends the callbacks
 * for the difference; SetEnabled and Finish change the conditions and then call it.
 */
#include "engine/scene/component.h"

#include "engine/scene/routine_scheduler.h"
#include "engine/scene/world.h"

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Without an object yet, the flag is just kept for a later Refresh.
    if (_object) Refresh();
}

void Component::DestroyComponent() { RunState<World>().DestroyLater(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->IsActiveInHierarchy()) return {};
    return RunState<RoutineScheduler>().Start(*this, std::move(routine));
}

RoutineHandle Component::CallLater(float seconds, std::function<void()> callback) {
    return RunState<RoutineScheduler>().CallAfter(*this, {Routine::Wait::Kind::GameTime, seconds}, std::move(callback));
}

RoutineHandle Component::CallLaterRealTime(float seconds, std::function<void()> callback) {
    return RunState<RoutineScheduler>().CallAfter(*this, {Routine::Wait::Kind::RealTime, seconds}, std::move(callback));
}

void Component::WatchTransform() {
    _watchesTransform = true;
    _object->_hasWatchers = true;
}

void Component::LeavePass(Pass pass) {
    RunState<World>().Unlist(*this, pass);
    _passSlots[pass] = kNotOverridden;
}

void Component::Refresh() {
    // OnCreate may change the enabled state and so come back here. That call is ignored, and the
    // check after OnCreate sees the final state: a component that disables itself there gets no
    // OnEnable.
    if (_creating) return;
    if (!_created && !_finishing && _object->IsActiveInHierarchy()) {
        _created = _creating = true;
        RunGuarded([this] { OnCreate(); });
        _creating = false;
    }

    const bool shouldRun = _created && !_finishing && IsActiveAndEnabled();
    if (shouldRun == _running) return;
    // Set before the callbacks, so that a nested Refresh compares against the new state.
    _running = shouldRun;
    if (_running) {
        RunState<World>().Enlist(*this);
        RunGuarded([this] { OnEnable(); });
    } else {
        RunState<World>().Unlist(*this);
        RunGuarded([this] { OnDisable(); });
    }
}

void Component::Finish() {
    // With this flag set, Refresh can only switch the component off, so OnDisable comes before
    // OnDestroy and a late OnCreate is ruled out.
    if (std::exchange(_finishing, true)) return;
    Refresh();
    if (_created) RunGuarded([this] { OnDestroy(); });
}
