/*
 * Drives coroutines and delayed calls from one list of shared work records. Starting a routine
 * runs it up to its first wait, Run resumes whatever is due at a given moment, and Sweep later
 * frees what has ended. Ending is only a flag, so a routine can be stopped while it is itself
 * running, and its frame stays until the sweep. Handles refer to the records weakly, so they go
 * stale by themselves. Routines that await one another form a stack, and only the innermost is
 * resumed.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/scene/clock.h"

namespace {

using Kind = Routine::Wait::Kind;

/// A wait of 0.1f seconds is a little more than six frames of 1/60 s, but means just that.
constexpr double kTimeSlack = 1e-5;

}  // namespace

ScheduledWork::~ScheduledWork() {
    // Innermost first, so a child's locals are gone before those of the routine that awaits it.
    for (; !stack.empty(); stack.pop_back()) stack.back().destroy();
}

bool RoutineHandle::IsRunning() const {
    const auto work = _work.lock();
    return work && work->IsLive();
}

void RoutineHandle::Stop() {
    if (const auto work = _work.lock()) work->ended = true;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    // A copy of the shared pointer, not a reference into the list: the routine resumed below may
    // start others and make the list reallocate.
    const auto work = _work.emplace_back(std::make_shared<ScheduledWork>(owner));
    work->stack.push_back(std::exchange(routine._handle, {}));
    Resume(*work);
    return RoutineHandle(work);
}

RoutineHandle RoutineScheduler::CallAfter(Component& owner, const Routine::Wait& wait, std::function<void()> callback) {
    const auto work = _work.emplace_back(std::make_shared<ScheduledWork>(owner));
    work->isCall = true;
    work->call = std::move(callback);
    BeginWait(*work, wait);
    return RoutineHandle(work);
}

void RoutineScheduler::Run(Moment moment) {
    // The count is fixed up front, so work started during this pass is not visited until a later
    // one.
    for (std::size_t i = 0, count = _work.size(); i < count; ++i) {
        ScheduledWork& work = *_work[i];
        if (!work.IsLive()) continue;
        try {
            if (IsDue(work, moment)) Resume(work);
        } catch (const std::exception& error) {
            work.ended = true;
            Log::Write(LogLevel::Error, error.what());
        }
    }
}

void RoutineScheduler::Sweep() {
    // A routine's locals may start or stop others as they are destroyed, so each goes with the list in order.
    for (std::size_t i = 0; i < _work.size(); ++i) {
        if (!_work[i]->IsLive()) std::exchange(_work[i], nullptr).reset();
    }
    std::erase(_work, nullptr);
}

void RoutineScheduler::BeginWait(ScheduledWork& work, const Routine::Wait& wait) {
    const Clock& clock = RunState<Clock>();
    work.wait = wait;
    // Turns a duration into a clock reading: 2 seconds asked for at 10 becomes 12. Kinds without a
    // time get a sum too, which IsDue ignores.
    work.wait.seconds += wait.kind == Kind::RealTime ? clock.unscaledNow : clock.now;
    work.waitingSinceFrame = clock.frame;
}

bool RoutineScheduler::IsDue(const ScheduledWork& work, Moment moment) {
    const Routine::Wait& wait = work.wait;
    if (wait.kind == Kind::FixedStep) return moment == Moment::FixedStep;
    if (wait.kind == Kind::EndOfFrame) return moment == Moment::EndOfFrame;

    const Clock& clock = RunState<Clock>();
    // Even a wait of 0 seconds lasts until the frame counter has moved on.
    if (moment != Moment::Frame || clock.frame == work.waitingSinceFrame) return false;
    if (wait.kind == Kind::GameTime) return clock.now + kTimeSlack >= wait.seconds;
    if (wait.kind == Kind::RealTime) return clock.unscaledNow + kTimeSlack >= wait.seconds;
    return wait.kind != Kind::Condition || wait.condition.Holds();
}

void RoutineScheduler::Resume(ScheduledWork& work) {
    if (work.isCall) {
        // Set before the call, so the callback already sees its own handle as not running.
        work.ended = true;
        if (work.call) work.call();
        return;
    }
    // Goes round without returning to Run when a child starts or finishes. If A awaits B, the
    // stack becomes A, B and B starts at once; when B is done, A goes on in the same pass.
    while (work.IsLive()) {
        const Routine::Handle running = work.stack.back();
        running.resume();
        Routine::promise_type& promise = running.promise();
        if (promise.failure) {
            // Ends the whole stack: routines that await the failed one are not resumed and never
            // see the exception.
            work.ended = true;
            RunGuarded([&] { std::rethrow_exception(promise.failure); });
        } else if (running.done()) {
            work.stack.pop_back();
            running.destroy();
            if (work.stack.empty()) work.ended = true;
        } else if (promise.wait.kind == Kind::Child) {
            work.stack.push_back(std::exchange(promise.child, {}));
        } else {
            BeginWait(work, promise.wait);
            return;
        }
    }
}
