// The ready-made tweens of a value and of an object's pose.
#include "engine/tween/tween.h"

#include <optional>

namespace {

/// For an animation that needs where it started from: `apply(start, progress)`.
template <class Read, class Apply>
Tween FromStart(SceneObject& object, float seconds, Read read, Apply apply) {
    using Start = std::optional<decltype(read())>;
    // The start is read at the first step, not when the tween is made, so changes to the object in
    // between are taken in. It is then kept inside the callback for the later steps.
    return Tweens::Animate(object, seconds, {}, [start = Start(), read, apply](float progress) mutable {
        if (!start) start = read();
        apply(*start, progress);
    });
}

Quat TurnedTowards(Vec3 from, Vec3 to, float progress) {
    // The turn is worked out axis by axis and scaled by progress before it becomes a rotation, so
    // this does not follow the direct arc between two quaternions.
    const Vec3 turn(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
    return Euler(from + turn * progress);
}

}  // namespace

// Progress outside 0..1 is not clamped: from 0 to 10, an easing that overshoots to 1.1 sets 11.
Tween Tweens::Value(const Referable& target, float from, float to, float seconds, std::function<void(float)> set) {
    return Animate(target, seconds, {},
                   [from, to, set = std::move(set)](float progress) { set(glm::mix(from, to, progress)); });
}

// The target is a world point: SetPosition converts it through the parent at every step, even if
// the parent moves meanwhile. The callbacks hold the object by reference, so it must outlive their
// last call.
Tween Tweens::Move(SceneObject& object, Vec3 to, float seconds) {
    return To(
        object, [&object] { return object.Position(); }, [&object](Vec3 at) { object.SetPosition(at); }, to, seconds);
}

Tween Tweens::LocalMove(SceneObject& object, Vec3 to, float seconds) {
    return FromStart(
        object, seconds, [&object] { return object.LocalPosition(); },
        [&object, to](Vec3 from, float progress) { object.SetLocalPosition(from + (to - from) * progress); });
}

Tween Tweens::LocalMoveAxis(SceneObject& object, int axis, float to, float seconds) {
    const auto set = [&object, axis](float value) {
        // The position is read afresh at each step and one component replaced, so tweens on the
        // other axes can run at the same time. The axis must be 0, 1 or 2.
        Vec3 position = object.LocalPosition();
        position[axis] = value;
        object.SetLocalPosition(position);
    };
    return To(
        object, [&object, axis] { return object.LocalPosition()[axis]; }, set, to, seconds);
}

Tween Tweens::Rotate(SceneObject& object, Vec3 toDegrees, float seconds) {
    // The rotation is split into angles once, at the start. Reading them back at each step could
    // yield different angles for the same rotation and make the turn jump.
    return FromStart(
        object, seconds, [&object] { return EulerAngles(object.Rotation()); },
        [&object, toDegrees](Vec3 from, float progress) {
            object.SetRotation(TurnedTowards(from, toDegrees, progress));
        });
}

Tween Tweens::LocalRotate(SceneObject& object, Vec3 toDegrees, float seconds) {
    return FromStart(
        object, seconds, [&object] { return object.LocalEuler(); },
        [&object, toDegrees](Vec3 from, float progress) {
            object.SetLocalRotation(TurnedTowards(from, toDegrees, progress));
        });
}

Tween Tweens::LocalRotateBy(SceneObject& object, Vec3 degrees, float seconds) {
    // Multiplying on the right turns the object about its own axes as they were at the start. The
    // degrees are scaled as given, so 360 makes a full turn and stands at 180 halfway.
    return FromStart(
        object, seconds, [&object] { return object.LocalRotation(); },
        [&object, degrees](Quat from, float progress) { object.SetLocalRotation(from * Euler(degrees * progress)); });
}

Tween Tweens::Scale(SceneObject& object, Vec3 to, float seconds) {
    return FromStart(
        object, seconds, [&object] { return object.LocalScale(); },
        [&object, to](Vec3 from, float progress) { object.SetLocalScale(from + (to - from) * progress); });
}

Tween Tweens::PunchScale(SceneObject& object, Vec3 amount, float seconds, int swings) {
    const auto swing = [&object, amount, swings](Vec3 rest, float progress) {
        // The sine swings around the resting scale while the last factor fades it out, so the
        // scale ends where it began. With 3 swings, progress 1/6 is the first peak, at 5/6 of the
        // amount.
        object.SetLocalScale(rest + amount * std::sin(progress * kPi * static_cast<float>(swings)) * (1 - progress));
    };
    // Linear, because the formula already shapes the motion; an easing on top would bend the
    // swings.
    return FromStart(
               object, seconds, [&object] { return object.LocalScale(); }, swing)
        .SetEase(Ease::Linear);
}

Tween Tweens::Jump(SceneObject& object, Vec3 to, float height, int jumps, float seconds) {
    const auto hop = [&object, to, height, jumps](Vec3 from, float progress) {
        // Where the object is within the current hop, from 0 to 1. Zero or negative jumps count as
        // one.
        const float arc = Repeat(progress * static_cast<float>(std::max(jumps, 1)), 1);
        // The parabola is 0 at both ends of a hop and reaches the full height in its middle. With
        // 2 jumps, progress 0.25 gives an arc of 0.5 and 4 * 0.5 * 0.5 = 1 times the height, on
        // top of the straight path.
        object.SetPosition(glm::mix(from, to, progress) + kUp * (4 * height * arc * (1 - arc)));
    };
    return FromStart(
               object, seconds, [&object] { return object.Position(); }, hop)
        .SetEase(Ease::Linear);
}
