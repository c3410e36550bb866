/*
 * Calls components pass by pass, carries out postponed destruction and swaps scenes in stages. A
 * component waits in one list until its first frame, which moves it into the pass lists. Callbacks
 * may enlist, unlist or doom components while a list is being walked, so leaving a list only
 * blanks a slot. Emptying a scene ends in the same DestroyDoomed that clears up whatever was
 * doomed singly.
 */
#include "engine/scene/world.h"

#include "engine/scene/routine_scheduler.h"

World::World() : _persistent(std::make_unique<Scene>("Persistent")), _current(std::make_unique<Scene>("")) {
    _persistent->Wake();
    _current->Wake();
}

void World::RunFirstFrames() {
    // A first frame may wake more components, which join the list.
    for (std::size_t i = 0; i < _awaitingFirstFrame.size(); ++i) {
        // One that is gone or not running is dropped here and needs another Enlist to get its
        // first frame. One enlisted twice is stopped at its second entry by _started.
        Component* component = _awaitingFirstFrame[i].Get();
        if (!component || !component->_running || component->_started) continue;
        // Must be set before Enlist, which would otherwise put the component back on the list
        // being walked.
        component->_started = true;
        Enlist(*component);
        RunGuarded([&] { component->OnFirstFrame(); });
    }
    _awaitingFirstFrame.clear();
}

void World::RunFixedStep() { RunPass(Component::kFixedStepPass, &Component::OnFixedStep); }
void World::RunFrame() { RunPass(Component::kFramePass, &Component::OnFrame); }
void World::RunAfterFrame() { RunPass(Component::kAfterFramePass, &Component::OnAfterFrame); }

void World::RunPass(int pass, void (Component::*callback)()) {
    RunFirstFrames();
    auto& [components, hasGaps] = _passes[pass];
    // Packing moves components, so their slots must be renumbered, or Unlist would blank someone
    // else's entry. With [A, null, C], C goes from slot 2 to slot 1.
    if (std::exchange(hasGaps, false)) {
        std::erase(components, nullptr);
        for (std::size_t i = 0; i < components.size(); ++i) components[i]->_passSlots[pass] = static_cast<int>(i);
    }
    // The count is taken beforehand, so a component enlisted by a callback waits for the next
    // pass. Indexes stay good even if the vector grows and reallocates.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        if (Component* component = components[i]) RunGuarded([&] { (component->*callback)(); });
    }
}

void World::SendAppPause(bool paused) {
    for (Component* component : Scenes::FindAll<Component>()) {
        if (component->_running) RunGuarded([&] { component->OnAppPause(paused); });
    }
}

void World::Enlist(Component& component) {
    if (!component._started) {
        _awaitingFirstFrame.emplace_back(component);
        return;
    }
    for (int pass = 0; pass < Component::kPassCount; ++pass) {
        // A slot already held is kept, so enlisting twice does not get a component called twice.
        if (component._passSlots[pass] != Component::kNotListed) continue;
        component._passSlots[pass] = static_cast<int>(_passes[pass].components.size());
        _passes[pass].components.push_back(&component);
    }
}

void World::Unlist(Component& component) {
    for (int pass = 0; pass < Component::kPassCount; ++pass) Unlist(component, pass);
}

void World::Unlist(Component& component, int pass) {
    int& slot = component._passSlots[pass];
    if (slot < 0) return;
    // Blanked rather than erased: erasing would shift the entries behind it under a running pass
    // and make their slots wrong.
    _passes[pass].components[slot] = nullptr;
    _passes[pass].hasGaps = true;
    slot = Component::kNotListed;
}

void World::DestroyDoomed() {
    // Destroying one thing may doom others, so this goes on until both lists stay empty. Each
    // batch is swapped out first, and new arrivals go to a fresh list instead of the one being
    // walked.
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        for (const Ref<Component>& doomed : std::exchange(_doomedComponents, {})) {
            Component* component = doomed.Get();
            if (!component) continue;
            component->Finish();
            component->MarkDestroyed();
            std::erase(component->Object()._components, component);
            // The graveyard takes ownership; the memory is freed at the end of this method.
            Bury(component);
        }
        for (const Ref<SceneObject>& doomed : std::exchange(_doomedObjects, {})) {
            if (doomed) doomed->DestroyNow();
        }
    }
    RunState<RoutineScheduler>().Sweep();
    while (!_graveyard.empty()) std::exchange(_graveyard, {}).clear();
}

std::shared_ptr<SceneLoad> World::RequestLoad(std::string_view name, bool inBackground) {
    if (!IsRegistered(name)) {
        Log::Error("There is no scene named \"{}\"", name);
        return nullptr;
    }
    // Replaces a load still pending, together with any scene built for it. The earlier caller's
    // status is then no longer updated.
    _load = PendingLoad{std::string(name), inBackground, std::make_shared<SceneLoad>()};
    return _load->status;
}

void World::AdvanceLoad(const std::function<void()>& beforeBuild, const std::function<void()>& onChange) {
    if (!_load) return;
    // A background load takes at least two calls: one builds the scene beside the running one, a
    // later one swaps it in once activation is allowed. Any other load is built after the old
    // scene is emptied, in the same call as the swap.
    if (_load->inBackground && !_load->scene) {
        beforeBuild();
        _load->scene = Build(_load->name);
        _load->status->progress = SceneLoad::kReady;
        return;
    }
    if (!_load->status->allowActivation) return;

    // Taken out before any callback can run, so a load requested while the old scene is torn down
    // becomes the next one and does not disturb this one.
    PendingLoad load = std::move(*_load);
    _load.reset();
    Empty(_current);
    if (!load.scene) {
        beforeBuild();
        load.scene = Build(load.name);
    }
    _current = std::move(load.scene);
    Time::SetScale(1);
    onChange();
    load.status->progress = 1;
    load.status->isDone = true;
    // Last, so that what wakes finds the new scene current, the time scale at 1 and the load
    // marked done.
    _current->Wake();
}

void World::Clear() {
    _load.reset();
    Empty(_current);
    Empty(_persistent);
}

std::unique_ptr<Scene> World::Build(const std::string& name) {
    auto scene = std::make_unique<Scene>(name);
    // Makes Current() answer with the unfinished scene for as long as its builder runs.
    _building = scene.get();
    RunGuarded([&] { _builders.at(name)(*scene); });
    _building = nullptr;
    return scene;
}

void World::Empty(std::unique_ptr<Scene>& scene) {
    scene->Root().Finish();
    DestroyDoomed();
    // A nameless empty scene takes over, so the pointer is never left null.
    scene = std::make_unique<Scene>("");
}
