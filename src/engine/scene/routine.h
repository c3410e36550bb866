#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

// What a routine can wait for. Each of them waits at least until the next pass of its kind, except an Until that
// already holds.
struct NextFrame {};
struct NextFixedStep {};
struct EndOfFrame {};
struct Seconds {
    float value;
};
struct RealSeconds {
    float value;
};

/// Waits for a condition, asked once a frame: `co_await Until([&] { return load.IsDone(); });`.
class Until {
public:
    Until() = default;
    template <class Condition>
    explicit Until(Condition condition)
        : _test([](const void* self) -> bool { return (*static_cast<const Condition*>(self))(); }) {
        // g++ 12 destroys a temporary inside a co_await expression twice.
        static_assert(std::is_trivially_copyable_v<Condition>, "capture by reference, or only plain values");
        static_assert(sizeof(Condition) <= sizeof(_storage), "capture less");
        new (_storage) Condition(condition);
    }

    bool Holds() const { return _test(_storage); }

private:
    alignas(void*) std::byte _storage[48]{};
    bool (*_test)(const void*) = nullptr;
};

/// Work spread over frames, written as a coroutine and run by Component::StartRoutine. One routine may `co_await`
/// another. Make it a member function that takes its arguments by value: captures and references would dangle.
class [[nodiscard]] Routine {
public:
    struct Wait {
        enum class Kind { Frame, FixedStep, EndOfFrame, GameTime, RealTime, Condition, Child } kind = Kind::Frame;
        double seconds = 0;
        Until condition;
    };

    struct promise_type {
        struct Pause {
            bool ready = false;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Pause await_transform(NextFrame) { return WaitFor({Wait::Kind::Frame}); }
        Pause await_transform(NextFixedStep) { return WaitFor({Wait::Kind::FixedStep}); }
        Pause await_transform(EndOfFrame) { return WaitFor({Wait::Kind::EndOfFrame}); }
        Pause await_transform(Seconds seconds) { return WaitFor({Wait::Kind::GameTime, seconds.value}); }
        Pause await_transform(RealSeconds seconds) { return WaitFor({Wait::Kind::RealTime, seconds.value}); }
        Pause await_transform(const Until& until) {
            return until.Holds() ? Pause{true} : WaitFor({Wait::Kind::Condition, 0, until});
        }
        Pause await_transform(Routine&& routine) {
            child = std::exchange(routine._handle, {});
            return WaitFor({Wait::Kind::Child});
        }

        Pause WaitFor(const Wait& next) {
            wait = next;
            return {};
        }

        Wait wait;
        std::coroutine_handle<promise_type> child;  ///< Handed to the scheduler, which resumes from a loop.
        std::exception_ptr failure;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

struct ScheduledWork;

/// Names a started routine or a delayed call. An empty or finished one is safe to use.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<ScheduledWork> work) : _work(std::move(work)) {}

    bool IsRunning() const;
    /// Safe from inside the routine too: it then ends at its next wait.
    void Stop();

private:
    std::weak_ptr<ScheduledWork> _work;
};
