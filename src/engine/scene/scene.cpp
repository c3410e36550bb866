/*
 * Keeps a scene's tree asleep until it is woken, passes registering, loading and scene queries on
 * to the run's World, and looks for tags in the current scene before the persistent one.
 */
#include "engine/scene/scene.h"

#include "engine/scene/world.h"

namespace {

// Depth first, testing a child before what lies below it. A child that is switched off hides its
// whole subtree, and the parent itself is not tested.
SceneObject* FindTagBelow(const SceneObject& parent, std::string_view tag) {
    for (SceneObject* child : parent.Children()) {
        if (!child->IsActive()) continue;
        if (child->HasTag(tag)) return child;
        if (SceneObject* match = FindTagBelow(*child, tag)) return match;
    }
    return nullptr;
}

}  // namespace

// Under a sleeping root no object becomes active in the hierarchy, so a builder can finish the
// tree before its components wake.
Scene::Scene(std::string name) : _root(new SceneObject(std::move(name))) { _root->_asleep = true; }

Scene::~Scene() = default;

void Scene::Wake() {
    _root->_asleep = false;
    _root->RefreshActivity();
}

void Scenes::Register(std::string name, SceneBuilder builder) {
    RunState<World>().Register(std::move(name), std::move(builder));
}

bool Scenes::IsRegistered(std::string_view name) { return RunState<World>().IsRegistered(name); }

bool Scenes::Load(std::string_view name) { return RunState<World>().RequestLoad(name, false) != nullptr; }

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name) {
    return RunState<World>().RequestLoad(name, true);
}

Scene* Scenes::HeldBack() { return RunState<World>().HeldLoad(); }

Scene& Scenes::Current() { return RunState<World>().Current(); }

Scene& Scenes::Persistent() { return RunState<World>().Persistent(); }

SceneObject* Scenes::FindWithTag(std::string_view tag) {
    SceneObject* match = FindTagBelow(Current().Root(), tag);
    return match ? match : FindTagBelow(Persistent().Root(), tag);
}
