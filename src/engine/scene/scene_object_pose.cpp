// An object's pose: local, in the world, and as it is drawn between fixed steps.
#include "engine/scene/clock.h"
#include "engine/scene/component.h"

namespace {

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

/// The stamp of an object that appeared in this step: where it was before means nothing.
std::int64_t AppearedIn(std::int64_t step) { return -2 - step; }

/// Keeps the value from before the first change in a fixed step. A change at any other time is shown as it is.
template <class T>
void NoteChange(const T& current, T& beforeStep, std::int64_t& stamp) {
    const Clock& clock = RunState<Clock>();
    if (!clock.inFixedStep) {
        stamp = -1;
    } else if (stamp != clock.step && stamp != AppearedIn(clock.step)) {
        beforeStep = current;
        stamp = clock.step;
    }
}

}  // namespace

SceneObject& SceneObject::SetLocalPosition(Vec3 position) {
    if (position == _position) return *this;
    NoteChange(_position, _positionBeforeStep, _movedInStep);
    _position = position;
    MarkWorldStale();
    return *this;
}

SceneObject& SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation == _rotation) return *this;
    NoteChange(_rotation, _rotationBeforeStep, _turnedInStep);
    _rotation = rotation;
    MarkWorldStale();
    return *this;
}

SceneObject& SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_scale, scale) != scale) MarkWorldStale();
    return *this;
}

Quat SceneObject::Rotation() const { return Parent() ? _parent->Rotation() * _rotation : _rotation; }

Vec3 SceneObject::WorldScale() const { return Parent() ? _parent->WorldScale() * _scale : _scale; }

SceneObject& SceneObject::SetPosition(Vec3 position) {
    return SetLocalPosition(Parent() ? _parent->ToLocal(position) : position);
}

SceneObject& SceneObject::SetRotation(Quat rotation) {
    return SetLocalRotation(Parent() ? glm::normalize(glm::conjugate(_parent->Rotation()) * rotation) : rotation);
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(WorldMatrix());
    // Scaled to nothing, every point is as good as its origin.
    if (glm::determinant(axes) == 0) return {};
    return glm::inverse(axes) * (worldPoint - Position());
}

void SceneObject::MarkWorldStale() {
    // A stale object's descendants are stale already: reading any of them would have refreshed it.
    if (std::exchange(_worldStale, true)) return;
    for (SceneObject* child : _children) child->MarkWorldStale();
    if (!_hasWatchers) return;
    for (Component* component : _components) {
        if (component->_watchesTransform) component->OnTransformChanged();
    }
}

void SceneObject::UpdateWorld() const {
    const Mat4 local = Compose(_position, _rotation, _scale);
    _world = _parent ? _parent->WorldMatrix() * local : local;
    _worldStale = false;
}

void SceneObject::AppearInPlace() { _movedInStep = _turnedInStep = AppearedIn(RunState<Clock>().step); }

Mat4 SceneObject::DrawMatrix() const {
    const Clock& clock = RunState<Clock>();
    Mat4 world;
    return InterpolatedWorld(world, clock.step, clock.StepBlend()) ? world : WorldMatrix();
}

bool SceneObject::InterpolatedWorld(Mat4& world, std::int64_t step, float blend) const {
    if (!_parent) return false;
    const bool moved = _movedInStep == step;
    const bool turned = _turnedInStep == step;
    if (!_parent->InterpolatedWorld(world, step, blend)) {
        if (!moved && !turned) return false;
        world = _parent->WorldMatrix();
    }
    world *= Compose(moved ? glm::mix(_positionBeforeStep, _position, blend) : _position,
                     turned ? Slerp(_rotationBeforeStep, _rotation, blend) : _rotation, _scale);
    return true;
}
