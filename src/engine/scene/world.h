#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/scene.h"

/// The run's scenes and the lists by which their components are called. Game code goes through Scenes instead.
class World {
public:
    World();

    Scene& Current() { return _building ? *_building : *_current; }
    Scene& Persistent() { return *_persistent; }

    void RunFirstFrames();
    void RunFixedStep();
    void RunFrame();
    void RunAfterFrame();
    void SendAppPause(bool paused);

    void Enlist(Component& component);
    void Unlist(Component& component);
    void Unlist(Component& component, int pass);

    void DestroyLater(SceneObject& object) { _doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }
    /// Keeps something destroyed in memory until no callback can be running inside it.
    void Bury(Referable* remains) { _graveyard.emplace_back(remains); }
    void DestroyDoomed();

    void Register(std::string name, SceneBuilder builder) { _builders[std::move(name)] = std::move(builder); }
    bool IsRegistered(std::string_view name) const { return _builders.contains(name); }
    std::shared_ptr<SceneLoad> RequestLoad(std::string_view name, bool inBackground);
    Scene* HeldLoad() const { return _load && !_load->status->allowActivation ? _load->scene.get() : nullptr; }
    /// Takes a requested load one stage further; `beforeBuild` runs just before the new scene is built, and `onChange`
    /// between the old scene and the new.
    void AdvanceLoad(const std::function<void()>& beforeBuild, const std::function<void()>& onChange);
    /// Destroys every object of every scene.
    void Clear();

private:
    struct PendingLoad {
        std::string name;
        bool inBackground = false;
        std::shared_ptr<SceneLoad> status;
        std::unique_ptr<Scene> scene;
    };
    struct PassList {
        std::vector<Component*> components;  ///< Null where one has left, until the list is next packed.
        bool hasGaps = false;
    };

    void RunPass(int pass, void (Component::*callback)());
    std::unique_ptr<Scene> Build(const std::string& name);
    void Empty(std::unique_ptr<Scene>& scene);

    std::array<PassList, Component::kPassCount> _passes;
    std::vector<Ref<Component>> _awaitingFirstFrame;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<std::unique_ptr<Referable>> _graveyard;
    std::map<std::string, SceneBuilder, std::less<>> _builders;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _current;
    Scene* _building = nullptr;
    std::optional<PendingLoad> _load;
};
