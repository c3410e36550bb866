/*
 * Owns one run of the game: its states, its back ends and the order of work in a frame. RunFrame
 * advances the clock, handles input, runs fixed steps, components, routines and subsystem phases,
 * draws, then destroys doomed objects and advances scene loading. States sit in slots numbered by
 * type, and those that are FrameSystems hear of phases and events through TellSystems.
 */
#include "engine/scene/engine.h"

#include <stdexcept>

#include "engine/core/files.h"
#include "engine/scene/clock.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/world.h"

Engine::Engine(Options options) : _options(std::move(options)) {
    if (_current) throw std::logic_error("Only one engine can run at a time");
    // Set before any state is made, since a state's constructor may itself use RunState.
    _current = this;
    if (_options.assetFolder.empty()) _options.assetFolder = Files::ProgramFolder() / "assets";
    // Made first, so that they go last.
    State<Clock>();
    State<RandomGenerator>() = RandomGenerator(_options.seed);
    State<RoutineScheduler>();
    State<World>();
}

Engine::~Engine() {
    _shuttingDown = true;
    // Scene objects go while all states still stand, because their last callbacks may use them.
    State<World>().Clear();
    while (!_creationOrder.empty()) {
        const std::size_t slot = _creationOrder.back();
        _creationOrder.pop_back();
        // The slot is emptied before the destructor runs. A state first made during teardown joins
        // the creation order, so the loop destroys it too.
        std::exchange(_states[slot], nullptr).reset();
    }
    while (!_backEnds.empty()) {
        const std::shared_ptr<void> last = std::move(_backEnds.back());
        _backEnds.pop_back();
    }
    _current = nullptr;
}

void Engine::RunFrame(double seconds, const std::function<void()>& draw) {
    World& world = State<World>();
    const bool wasFrozen = _frozen;
    State<Clock>().BeginFrame(seconds, wasFrozen);

    RunPhase(FramePhase::Input);
    // An advert closed by this frame's input hands over its reward here. The frame then runs whole, at a standstill
    // since its clock began frozen, so that what the reward brings has had its first frame before it is drawn.
    const bool frozen = wasFrozen && _frozen;
    // If input froze the engine just now, this frame still runs with the time it began with, but
    // RunFixedSteps takes no step.
    if (!frozen) {
        RunFixedSteps();
        world.RunFrame();
        State<RoutineScheduler>().Run(RoutineScheduler::Moment::Frame);
        RunPhase(FramePhase::Tweens);
        RunPhase(FramePhase::Agents);
        RunPhase(FramePhase::Animators);
        world.RunAfterFrame();
        RunPhase(FramePhase::Cameras);
        RunPhase(FramePhase::Framed);
    }
    if (draw) RunGuarded(draw);
    if (frozen) {
        // Input may have doomed objects even at a standstill; scene loading waits for a whole
        // frame.
        world.DestroyDoomed();
    } else {
        EndFrame();
    }
}

void Engine::RunFixedSteps() {
    World& world = State<World>();
    Clock& clock = State<Clock>();
    world.RunFirstFrames();
    // Checked before each step, so a step that freezes the game or sets the scale to 0 holds back
    // the rest, whose time stays in unstepped. TakeStep comes last because it uses up time. At
    // scale 1 the longest frame, 0.25 s, adds at most 13 steps to what was left over.
    while (clock.scale > 0 && !_frozen && clock.TakeStep()) {
        clock.inFixedStep = true;
        world.RunFixedStep();
        RunPhase(FramePhase::StepTweens);
        RunPhase(FramePhase::Contacts);
        State<RoutineScheduler>().Run(RoutineScheduler::Moment::FixedStep);
        clock.inFixedStep = false;
    }
}

void Engine::EndFrame() {
    World& world = State<World>();
    State<RoutineScheduler>().Run(RoutineScheduler::Moment::EndOfFrame);
    RunPhase(FramePhase::End);
    world.DestroyDoomed();
    world.AdvanceLoad([this] { TellSystems([](FrameSystem& system) { system.OnSceneBuild(); }); },
                      [this] { TellSystems([](FrameSystem& system) { system.OnSceneChange(); }); });
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    State<World>().SendAppPause(paused);
    TellSystems([paused](FrameSystem& system) { system.OnAppPause(paused); });
}

void Engine::RunPhase(FramePhase phase) {
    TellSystems([phase](FrameSystem& system) { system.OnPhase(phase); });
}

void Engine::TellSystems(const std::function<void(FrameSystem&)>& tell) {
    // By index: a system may bring another into being.
    for (std::size_t i = 0; i < _systems.size(); ++i) RunGuarded([&] { tell(*_systems[i]); });
}

std::size_t Engine::NextSlot() {
    // Shared by all runs, so a type keeps its number from one engine to the next.
    static std::size_t next = 0;
    return next++;
}

std::shared_ptr<void>& Engine::SlotAt(Slots& slots, std::size_t slot) {
    // Growing moves the slots, so a reference returned earlier does not outlast it.
    if (slot >= slots.size()) slots.resize(slot + 1);
    return slots[slot];
}

void Engine::Adopt(std::size_t slot, void* state, FrameSystem* system, void (*destroy)(void*)) {
    SlotAt(_states, slot) = std::shared_ptr<void>(state, destroy);
    // Recorded after the constructor has finished: a state first made inside that constructor
    // comes earlier in the order and is destroyed later, so it outlives the one that needed it.
    _creationOrder.push_back(slot);
    if (system) _systems.push_back(system);
}
