#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/type_name.h"

/// One state of a T. The owner calls the three update operations on its machine's current state.
template <class T>
class BaseState {
public:
    virtual ~BaseState() = default;

    virtual void SetOwner(T& target) { owner = &target; }
    virtual void Enter() {}
    virtual void HandleInput() {}
    virtual void LogicUpdate() {}
    virtual void PhysicsUpdate() {}
    virtual void Exit() {}

protected:
    T* owner = nullptr;
};

/// Keeps one object of each state class, made on first use.
template <class T>
class StateFactory {
public:
    explicit StateFactory(T& owner) : _owner(owner) {}

    template <class S>
    BaseState<T>& GetState() {
        std::unique_ptr<BaseState<T>>& state = _states[typeid(S)];
        if (!state) {
            state = std::make_unique<S>();
            state->SetOwner(_owner);
        }
        return *state;
    }

private:
    T& _owner;
    std::map<std::type_index, std::unique_ptr<BaseState<T>>> _states;
};

/// Starts in a state that does nothing, entered, with another such state before it.
template <class T>
class StateMachine {
public:
    explicit StateMachine(T& owner) : _factory(owner) { _current->Enter(); }
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    /// Of the state last asked for with ChangeState.
    const std::string& CurrentStateName() const { return _currentStateName; }
    BaseState<T>& CurrentState() const { return *_current; }
    BaseState<T>& PrevState() const { return *_previous; }
    void SetCurrentState(BaseState<T>& state) { _current = &state; }
    void SetPrevState(BaseState<T>& state) { _previous = &state; }

    /// The state that is current already is left and entered again.
    template <class S>
    void ChangeState() {
        _currentStateName = FullTypeName(typeid(S));
        _current->Exit();
        _previous = std::exchange(_current, &_factory.template GetState<S>());
        _current->Enter();
    }

    /// Remembers only one step: afterwards the previous state is also the current one.
    void BackToPrevState() {
        _current->Exit();
        _previous->Enter();
        _current = _previous;
    }

private:
    StateFactory<T> _factory;
    BaseState<T> _startingState;
    BaseState<T> _stateBeforeStart;
    BaseState<T>* _current = &_startingState;
    BaseState<T>* _previous = &_stateBeforeStart;
    std::string _currentStateName;
};
