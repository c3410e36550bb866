#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/signal.h"

enum class LoadStatus { Pending, Succeeded, Failed };
const char* ToString(LoadStatus status);

struct LoadError {
    std::string message;
    int responseCode = 0;  ///< The server's, when it answered.
};

/// Counts the loads that somebody still holds, so that a leak can be seen.
class HeldLoad {
public:
    HeldLoad();
    ~HeldLoad() { --*_count; }
    HeldLoad(const HeldLoad&) = delete;
    HeldLoad& operator=(const HeldLoad&) = delete;

    static int Count();

private:
    std::shared_ptr<int> _count;
};

/// A share in something that is being loaded. Dropping the last share releases what was loaded, or abandons the load:
/// its callbacks are then never called.
template <class T>
class LoadHandle {
    struct State;

public:
    /// The loader's side of a handle. It does not keep the load alive.
    class Promise {
    public:
        void Succeed(T value) const { Finish(std::move(value), {}); }
        void Fail(LoadError error) const { Finish(std::nullopt, std::move(error)); }
        /// Ties an inner load to this one, until this one is done.
        template <class Inner>
        void DependOn(const LoadHandle<Inner>& inner) const {
            if (const auto state = _state.lock()) state->inner = inner._state;
        }

    private:
        friend class LoadHandle;
        explicit Promise(std::weak_ptr<State> state) : _state(std::move(state)) {}

        // `error` is moved into the state, through a type that depends on T, which the check does not follow.
        void Finish(std::optional<T> value, LoadError error) const {  // NOLINT(performance-unnecessary-value-param)
            const auto state = _state.lock();
            if (!state || state->status != LoadStatus::Pending) return;
            state->status = value ? LoadStatus::Succeeded : LoadStatus::Failed;
            state->value = std::move(value);
            state->error = std::move(error);
            state->inner.reset();
            std::exchange(state->done, {}).Raise(LoadHandle(state));
        }

        std::weak_ptr<State> _state;
    };

    LoadHandle() = default;
    static LoadHandle Pending() { return LoadHandle(std::make_shared<State>()); }
    Promise GetPromise() const { return Promise(_state); }

    /// False for a handle that is empty or was released.
    bool IsValid() const { return _state != nullptr; }
    void Release() { _state.reset(); }

    LoadStatus Status() const { return _state ? _state->status : LoadStatus::Failed; }
    bool IsDone() const { return Status() != LoadStatus::Pending; }
    /// Null unless the load succeeded.
    const T* Value() const {
        if (!_state) return nullptr;
        const std::optional<T>& value = _state->value;
        return value ? &*value : nullptr;
    }
    LoadError Error() const { return _state ? _state->error : LoadError{"the load was released"}; }

    /// At once when the load is already done.
    void WhenDone(const Referable& owner, std::function<void(const LoadHandle&)> callback) const {
        if (IsDone()) {
            callback(LoadHandle(*this));
        } else {
            _state->done.Connect(owner, std::move(callback));
        }
    }

private:
    template <class>
    friend class LoadHandle;

    struct State {
        HeldLoad held;
        LoadStatus status = LoadStatus::Pending;
        std::optional<T> value;
        LoadError error;
        std::shared_ptr<void> inner;
        Signal<const LoadHandle&> done;
    };

    explicit LoadHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};
