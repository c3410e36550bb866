// An object's life and its place in the tree. Its pose is in scene_object_pose.cpp.
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/type_name.h"
#include "engine/scene/world.h"

namespace {

/// The components about to be woken or put to sleep. Nested switches share it as a stack, so none needs the heap.
struct ChangingActivity : std::vector<Component*> {};

}  // namespace

SceneObject::~SceneObject() {
    // The lists are emptied before the deletes, so a destructor that looks back at this object
    // finds no half-deleted children or components.
    for (SceneObject* child : std::exchange(_children, {})) delete child;
    for (Component* component : std::exchange(_components, {})) delete component;
}

SceneObject& SceneObject::SetName(std::string name) {
    _name = std::move(name);
    return *this;
}

SceneObject& SceneObject::SetTag(std::string_view tag) {
    _tag = tag;
    return *this;
}

SceneObject& SceneObject::SetLayer(int layer) {
    _layer = layer;
    return *this;
}

SceneObject& SceneObject::SetLayerWithChildren(int layer) {
    for (SceneObject* child : _children) child->SetLayerWithChildren(layer);
    return SetLayer(layer);
}

SceneObject& SceneObject::SetActive(bool active) {
    if (std::exchange(_active, active) != active) RefreshActivity();
    return *this;
}

void SceneObject::RefreshActivity() {
    // All flags first, so that the first component to wake already finds the others active.
    std::vector<Component*>& affected = RunState<ChangingActivity>();
    // Nested calls append beyond this point and cut back to it. If the outer call holds entries 0
    // to 4 and a callback switches an object with three components, the inner call uses 5 to 7.
    // The loop goes by index because that growth may reallocate the list.
    const std::size_t first = affected.size();
    UpdateActiveFlags(affected);
    for (std::size_t i = first, end = affected.size(); i < end; ++i) affected[i]->Refresh();
    affected.resize(first);
}

void SceneObject::UpdateActiveFlags(std::vector<Component*>& affected) {
    const bool active = _active && !_asleep && !_finishing && (!_parent || _parent->_activeInHierarchy);
    // An unchanged flag ends the walk here, since the flags below depend on it and on switches
    // that refresh themselves when changed.
    if (active == _activeInHierarchy) return;
    // Must be stored before the recursion below, because each child reads its parent's flag.
    _activeInHierarchy = active;
    if (active) AppearInPlace();
    for (Component* component : _components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component);
    }
    for (SceneObject* child : _children) child->UpdateActiveFlags(affected);
}

void SceneObject::Destroy() { RunState<World>().DestroyLater(*this); }

void SceneObject::DestroyNow() {
    // A root has no parent and is left alone. The finishing flag turns a second call, made from a
    // callback during Finish, into a no-op.
    if (_finishing || IsDestroyed() || !_parent) return;
    Finish();
    // Unlinked only after Finish, so its callbacks still find the object in its place in the tree.
    std::erase(std::exchange(_parent, nullptr)->_children, this);
    RunState<World>().Bury(this);
}

void SceneObject::Finish() {
    // Everything is disabled before anything is destroyed, and references hold until the last OnDestroy is over.
    _finishing = true;
    RefreshActivity();
    // The search returns a separate list, so callbacks that add components or move children do not
    // disturb this loop.
    for (Component* component : GetAllInChildren<Component>(Inactive::Include)) component->Finish();
    MarkAllDestroyed();
}

void SceneObject::MarkAllDestroyed() {
    MarkDestroyed();
    for (Component* component : _components) component->MarkDestroyed();
    for (SceneObject* child : _children) child->MarkAllDestroyed();
}

void SceneObject::KeepAcrossScenes() { SetParent(&Scenes::Persistent().Root()); }

// Hides the scene's root: a parent that has no parent of its own is reported as null.
SceneObject* SceneObject::Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }

SceneObject& SceneObject::Root() { return _parent ? _parent->Root() : *this; }

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    // For an object already at the top level this gives its present parent, so the call then
    // changes nothing.
    if (!parent) parent = &Root();
    if (parent == _parent || _finishing || IsDestroyed()) return;
    if (parent->IsWithin(*this)) throw std::runtime_error(_name + " cannot become a child of itself");
    // An object moved below a destroyed one shares its fate.
    if (parent->IsDestroyed()) return DestroyNow();

    // The world pose has to be read before the link changes, as it is worked out through the old
    // parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    std::erase(std::exchange(_parent, parent)->_children, this);
    parent->_children.push_back(this);
    MarkWorldStale();
    if (keep == Keep::WorldPose) {
        SetPosition(position).SetRotation(rotation);
        const Vec3 parentScale = parent->WorldScale();
        // Axis by axis: a world scale of 2 under a parent scale of 4 gives a local scale of 0.5.
        // If the parent is flattened to 0 on some axis, there is nothing to divide by and the
        // local scale stays as it was.
        if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
    }
    SkipInterpolation();
    // The new parent may be inactive or asleep where the old one was not, or the reverse.
    RefreshActivity();
}

int SceneObject::SiblingIndex() const {
    if (!_parent) return 0;
    return static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    // The index counts the siblings without this object, which has just been taken out. In a, b,
    // c, moving a to 1 gives b, a, c, and an index of 99 is clamped to 2, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (SceneObject* child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        // Only the first child with a matching name is followed. With two children called "Panel",
        // a "Title" that is only in the second is not found by "Panel/Title".
        return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (SceneObject* child : _children) {
        if (child->_name == name) return child;
        if (SceneObject* match = child->FindDescendant(name)) return match;
    }
    return nullptr;
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition) {
    // The position can be written directly, because a new object's world matrix starts out stale.
    return AddChild(std::move(name), [&](SceneObject& child) { child._position = localPosition; });
}

SceneObject& SceneObject::AddChild(std::string name, const Recipe& recipe) {
    SceneObject& child = *_children.emplace_back(new SceneObject(std::move(name)));
    // Linked before the recipe runs, so the recipe can already use the parent, the world pose and
    // the inherited layer, while the sleeping flag keeps the new subtree inactive.
    child._parent = this;
    child._layer = _layer;
    child._asleep = true;
    try {
        recipe(child);
    } catch (...) {
        // Takes the half-built child out of the tree again before the exception reaches the
        // caller.
        child.DestroyNow();
        throw;
    }
    child._asleep = false;
    // A child added to an object that was already destroyed missed the walk that marks everything
    // below it, so it is marked here.
    if (IsDestroyed()) child.MarkAllDestroyed();
    child.RefreshActivity();
    return child;
}

Component& SceneObject::Attach(Component* component) {
    _components.push_back(component);
    component->_object = this;
    if (IsDestroyed()) component->MarkDestroyed();
    // Comes last, since it may wake the component, which by then needs its object and its place in
    // the list.
    component->Refresh();
    return *component;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::runtime_error(_name + " has no " + SimpleTypeName(type));
}

void SceneObject::SendContact(ContactPhase phase, Collider& other) {
    // By index, with the size read anew each time, because a callback may add components and
    // reallocate the list.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        // An object that has just been switched off still hears that its contacts ended.
        const bool hears = phase == ContactPhase::Exit ? component._enabled && component._created : component._running;
        if (!hears || component.IsDestroyed()) continue;
        RunGuarded([&] {
            if (phase == ContactPhase::Enter) component.OnTriggerEnter(other);
            if (phase == ContactPhase::Stay) component.OnTriggerStay(other);
            if (phase == ContactPhase::Exit) component.OnTriggerExit(other);
        });
    }
}
