#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

/// A running routine or a delayed call.
struct ScheduledWork {
    explicit ScheduledWork(Component& component) : owner(component), epoch(component._routineEpoch) {}
    ScheduledWork(const ScheduledWork&) = delete;
    ScheduledWork& operator=(const ScheduledWork&) = delete;
    ~ScheduledWork();

    bool IsLive() const { return !ended && owner && (isCall || owner->_routineEpoch == epoch); }

    Ref<Component> owner;
    std::uint32_t epoch;
    bool isCall = false;
    bool ended = false;
    std::vector<Routine::Handle> stack;  ///< The routine, then those that it is waiting for.
    std::function<void()> call;
    Routine::Wait wait;  ///< A time in it is a reading of the clock, not a duration.
    std::int64_t waitingSinceFrame = 0;
};

/// Resumes routines and makes delayed calls, oldest first.
class RoutineScheduler {
public:
    enum class Moment { FixedStep, Frame, EndOfFrame };

    RoutineHandle Start(Component& owner, Routine routine);
    RoutineHandle CallAfter(Component& owner, const Routine::Wait& wait, std::function<void()> callback);
    void Run(Moment moment);
    /// Frees what has ended. Never called from inside a routine, which is what makes stopping one safe.
    void Sweep();

private:
    static void BeginWait(ScheduledWork& work, const Routine::Wait& wait);
    static bool IsDue(const ScheduledWork& work, Moment moment);
    static void Resume(ScheduledWork& work);

    std::vector<std::shared_ptr<ScheduledWork>> _work;
};
