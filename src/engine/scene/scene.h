#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

/// A tree of objects. It is built whole while asleep, then woken in hierarchy order.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();

    const std::string& Name() const { return _root->Name(); }
    SceneObject& Add(std::string name, Vec3 position = {}) { return _root->AddChild(std::move(name), position); }
    SceneObject& Add(std::string name, const Recipe& recipe) { return _root->AddChild(std::move(name), recipe); }
    /// The unnamed parent of the top-level objects, for searches and for builders that take a parent.
    SceneObject& Root() const { return *_root; }

private:
    friend class World;
    void Wake();

    std::unique_ptr<SceneObject> _root;
};

/// Builders only make objects: the scene before may still be running, so game state is read in OnCreate or later.
using SceneBuilder = std::function<void(Scene&)>;

/// A scene being made ready beside the running one.
struct SceneLoad {
    /// Progress stops here while activation is held back.
    static constexpr float kReady = 0.9f;

    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
};

namespace Scenes {

void Register(std::string name, SceneBuilder builder);
bool IsRegistered(std::string_view name);

/// Changes to that scene at the end of the frame; it starts at time scale 1. An unknown name logs an error and gives
/// false. A newer request replaces an older one.
bool Load(std::string_view name);
/// The same over the next frames, and only once the load allows it. Null for an unknown name.
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);
/// The scene made ready in the background that waits for its load to allow activation, as behind a loading screen;
/// else null. It is built and still asleep.
Scene* HeldBack();

Scene& Current();
/// Holds the objects that outlive scene changes.
Scene& Persistent();

/// The first T on an active object of the current scene, else among the persistent objects.
template <class T>
T* FindFirst(Inactive inactive = Inactive::Skip) {
    T* match = Current().Root().GetInChildren<T>(inactive);
    return match ? match : Persistent().Root().GetInChildren<T>(inactive);
}

template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<T*> found = Current().Root().GetAllInChildren<T>(inactive);
    for (T* match : Persistent().Root().GetAllInChildren<T>(inactive)) found.push_back(match);
    return found;
}

/// The first active object with that tag, or null.
SceneObject* FindWithTag(std::string_view tag);

}  // namespace Scenes
