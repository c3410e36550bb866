#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/template.h"

class Collider;
class Component;

/// A set of layers 0 to 31, one bit each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
template <class... Layer>
constexpr LayerMask MaskOf(Layer... layers) {
    return ((LayerMask{1} << layers) | ...);
}

enum class ContactPhase { Enter, Stay, Exit };
/// Whether a search also looks at objects that are switched off.
enum class Inactive { Skip, Include };
/// Which pose an object keeps when it changes its parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a name, a place in space, its components and its children. Pointers and references to objects
/// and components are good for the current frame; keep a Ref for longer.
class SceneObject final : public Referable {
public:
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    SceneObject& SetName(std::string name);
    const std::string& Tag() const { return _tag; }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    SceneObject& SetTag(std::string_view tag);
    /// A new child starts on its parent's layer.
    int Layer() const { return _layer; }
    SceneObject& SetLayer(int layer);
    SceneObject& SetLayerWithChildren(int layer);

    /// The object's own switch.
    bool IsActive() const { return _active; }
    /// Switched on, like all above it, in a live scene.
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    SceneObject& SetActive(bool active);

    /// Takes the object and all below it away at the end of the frame.
    void Destroy();
    /// The same at once. The memory lasts to the end of the frame, so this is safe inside the object's own callbacks.
    void DestroyNow();
    /// Moves the object to the top level, where it outlives scene changes.
    void KeepAcrossScenes();

    // The tree.

    /// Null for a top-level object.
    SceneObject* Parent() const;
    /// Null moves it to the top level of its scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    /// The live list: copy it before adding, moving or at once destroying children in a loop.
    const std::vector<SceneObject*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    int SiblingIndex() const;
    /// Clamped, so that a large index means last.
    void SetSiblingIndex(int index);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// By a path of child names, "Panel/Title"; null if there is none.
    SceneObject* Find(std::string_view path) const;
    /// The first of that name anywhere below, depth first.
    SceneObject* FindDescendant(std::string_view name) const;

    SceneObject& AddChild(std::string name, Vec3 localPosition = {});
    /// Builds the child asleep and then wakes it whole.
    SceneObject& AddChild(std::string name, const Recipe& recipe);
    /// The template that Instantiate made this from, if any.
    const Template& Source() const { return _source; }

    // Components. On an object that is awake a new component wakes at once, so pass its settings to Add.

    template <class T, class... Args>
    requires std::is_constructible_v<T, Args...> T& Add(Args&&... args) {
        return static_cast<T&>(Attach(new T(std::forward<Args>(args)...)));
    }
    /// `object.Add<FireThorn>({.timeDelay = 1})`.
    template <class T>
    T& Add(decltype(T::settings) settings) {
        T* component = new T();
        component->settings = std::move(settings);
        return static_cast<T&>(Attach(component));
    }

    /// The first component that is a T, which may be an interface; null if there is none.
    template <class T>
    T* Get() const {
        for (Component* component : _components) {
            if (auto* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }
    /// Throws when there is none.
    template <class T>
    T& Require() const {
        T* match = Get<T>();
        if (!match) ThrowMissing(typeid(T));
        return *match;
    }
    template <class T>
    T& GetOrAdd() {
        T* match = Get<T>();
        return match ? *match : Add<T>();
    }
    /// Calls `visit(T&)` for each component that is a T, in the order they were added.
    template <class T, class Visit>
    void ForEach(Visit&& visit) const {
        for (std::size_t i = 0; i < _components.size(); ++i) {
            if (auto* match = dynamic_cast<T*>(_components[i])) visit(*match);
        }
    }
    /// Looks at this object, then upwards.
    template <class T>
    T* GetInParents() const {
        for (const SceneObject* object = this; object; object = object->_parent) {
            if (T* match = object->Get<T>()) return match;
        }
        return nullptr;
    }
    /// Looks at this object, whether or not it is active, then depth first below it.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        if (T* match = Get<T>()) return match;
        for (const SceneObject* child : _children) {
            if (inactive == Inactive::Skip && !child->_active) continue;
            if (T* match = child->GetInChildren<T>(inactive)) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        Collect(found, inactive);
        return found;
    }
    const std::vector<Component*>& Components() const { return _components; }

    // The pose, relative to the parent and in the world.

    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalScale() const { return _scale; }
    Vec3 LocalEuler() const { return EulerAngles(_rotation); }
    SceneObject& SetLocalPosition(Vec3 position);
    SceneObject& SetLocalRotation(Quat rotation);
    SceneObject& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(Euler(degrees)); }
    SceneObject& SetLocalScale(Vec3 scale);
    SceneObject& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    /// The product of the scales above, axis by axis.
    Vec3 WorldScale() const;
    SceneObject& SetPosition(Vec3 position);
    SceneObject& SetRotation(Quat rotation);
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }
    /// Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(_rotation * Euler(degrees))); }

    const Mat4& WorldMatrix() const {
        if (_worldStale) UpdateWorld();
        return _world;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// The world matrix as it is seen: what moved in the last fixed step lies between its last two poses.
    Mat4 DrawMatrix() const;
    Vec3 DrawPosition() const { return DrawMatrix()[3]; }
    /// After a jump made inside a fixed step, so that it is not drawn as a sweep.
    void SkipInterpolation() { _movedInStep = _turnedInStep = -1; }

    /// For the physics: passes a contact to the enabled components.
    void SendContact(ContactPhase phase, Collider& other);

private:
    friend class Component;
    friend class Scene;
    friend class World;
    friend SceneObject& Instantiate(const Template& source, SceneObject* parent, const Recipe& adjust);

    explicit SceneObject(std::string name) : _name(std::move(name)) {}

    template <class T>
    void Collect(std::vector<T*>& found, Inactive inactive) const {
        ForEach<T>([&](T& match) { found.push_back(&match); });
        for (const SceneObject* child : _children) {
            if (inactive == Inactive::Include || child->_active) child->Collect(found, inactive);
        }
    }

    Component& Attach(Component* component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    SceneObject& Root();
    void RefreshActivity();
    void UpdateActiveFlags(std::vector<Component*>& affected);
    void Finish();
    void MarkAllDestroyed();
    void AppearInPlace();
    void MarkWorldStale();
    void UpdateWorld() const;
    bool InterpolatedWorld(Mat4& world, std::int64_t step, float blend) const;

    std::string _name;
    std::string _tag;
    Template _source;
    SceneObject* _parent = nullptr;       ///< A top-level object hangs under its scene's hidden root.
    std::vector<SceneObject*> _children;  ///< Owned.
    std::vector<Component*> _components;  ///< Owned.

    Vec3 _position{0};
    Quat _rotation{1, 0, 0, 0};
    Vec3 _scale{1};
    mutable Mat4 _world{1};
    Vec3 _positionBeforeStep;
    Quat _rotationBeforeStep;
    std::int64_t _movedInStep = -1;
    std::int64_t _turnedInStep = -1;

    int _layer = 0;
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _asleep = false;
    bool _finishing = false;
    bool _hasWatchers = false;
    mutable bool _worldStale = true;
};

/// Runs a template's recipe under `parent`, or at the top level of the current scene, and names the object after the
/// template. `adjust` runs next, before anything in the new object wakes.
SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr, const Recipe& adjust = {});
SceneObject& Instantiate(const Template& source, Vec3 position, Quat rotation, SceneObject* parent = nullptr);
/// Runs the recipe that `original` came from, and takes over its name, switch and local pose.
SceneObject& InstantiateCopy(const SceneObject& original, SceneObject* parent = nullptr);
