#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/random_generator.h"

/// The places in a frame where the engine's own subsystems run, in order.
enum class FramePhase {
    Input,       ///< First in the frame, and the only phase that runs while the engine is frozen.
    StepTweens,  ///< In each fixed step, after OnFixedStep.
    Contacts,    ///< In each fixed step.
    Tweens,      ///< After OnFrame, routines and delayed calls.
    Agents,
    Animators,
    Cameras,  ///< After OnAfterFrame, just before drawing.
    Framed,   ///< After Cameras, for what depends on where the view has come to.
    End,      ///< After drawing.
};

/// A subsystem that takes part in the frame. RunState<T>() enrols a T derived from this when it makes it.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void OnPhase(FramePhase /*phase*/) {}
    /// After the components have heard of it.
    virtual void OnAppPause(bool /*paused*/) {}
    /// Just before a scene is built; the one it replaces may still stand.
    virtual void OnSceneBuild() {}
    /// After the old scene is destroyed, before the new one wakes.
    virtual void OnSceneChange() {}
};

/// One run of the game. The clocks, chance and everything "static" belong to it and end with it; one exists at a time.
class Engine {
public:
    struct Options {
        std::filesystem::path dataFolder;   ///< Saves, the log and the journal.
        std::filesystem::path assetFolder;  ///< Empty for the assets beside the program.
        std::uint64_t seed = 0;
        bool developer = false;  ///< Scenes carry the cheat keys and captures.
    };

    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current() { return *_current; }
    static bool Exists() { return _current != nullptr; }

    const std::filesystem::path& DataFolder() const { return _options.dataFolder; }
    const std::filesystem::path& AssetFolder() const { return _options.assetFolder; }
    bool IsDeveloper() const { return _options.developer; }
    /// True while the run's objects are being torn down.
    bool IsShuttingDown() const { return _shuttingDown; }

    /// Runs one frame that took `seconds` of real time. `draw` is called when the frame is ready to be seen.
    void RunFrame(double seconds, const std::function<void()>& draw = {});

    /// Tells the components that the app went to the background, or came back. The host runs no frames in between.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }

    /// Stops the game and both its clocks, as a full-screen advert does. Only input and drawing go on.
    void SetFrozen(bool frozen) { _frozen = frozen; }
    bool IsFrozen() const { return _frozen; }

    /// Supplies the back end of one of the engine's interfaces. It outlives all scenes and run state.
    template <class Interface>
    void Provide(std::shared_ptr<Interface> backEnd) {
        SlotAt(_backEnds, SlotOf<Interface>()) = std::move(backEnd);
    }
    /// Null when the host supplied none, as in most tests.
    template <class Interface>
    Interface* BackEnd() {
        return static_cast<Interface*>(SlotAt(_backEnds, SlotOf<Interface>()).get());
    }

    /// See RunState.
    template <class T>
    T& State() {
        const std::size_t slot = SlotOf<T>();
        if (slot < _states.size() && _states[slot]) return *static_cast<T*>(_states[slot].get());
        T* state = new T();
        FrameSystem* system = nullptr;
        if constexpr (std::is_base_of_v<FrameSystem, T>) system = state;
        Adopt(slot, state, system, [](void* object) { delete static_cast<T*>(object); });
        return *state;
    }

private:
    using Slots = std::vector<std::shared_ptr<void>>;

    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    static std::size_t NextSlot();
    static std::shared_ptr<void>& SlotAt(Slots& slots, std::size_t slot);
    void Adopt(std::size_t slot, void* state, FrameSystem* system, void (*destroy)(void*));
    void RunPhase(FramePhase phase);
    void TellSystems(const std::function<void(FrameSystem&)>& tell);
    void RunFixedSteps();
    void EndFrame();

    static inline Engine* _current = nullptr;
    Options _options;
    Slots _backEnds;
    Slots _states;
    std::vector<std::size_t> _creationOrder;
    std::vector<FrameSystem*> _systems;
    bool _paused = false;
    bool _frozen = false;
    bool _shuttingDown = false;
};

/// The run's one T, made on first use and destroyed after all scene objects, newest first. This takes the place of a
/// static variable: give the state a small struct of its own, since the type is the key.
template <class T>
T& RunState() {
    return Engine::Current().State<T>();
}

/// The run's source of chance: `Random().Range(0, 4)`.
inline RandomGenerator& Random() { return RunState<RandomGenerator>(); }
