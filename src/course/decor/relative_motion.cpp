/*
 * Adds only the progress made since the last update, so several moves on one object can add up.
 */
#include "course/decor/relative_motion.h"

Tween MoveBy(SceneObject& object, Vec3 offset, float seconds) {
    return Tweens::Value(object, 0, 1, seconds, [&object, offset, done = 0.0f](float progress) mutable {
        object.SetLocalPosition(object.LocalPosition() + offset * (progress - done));
        done = progress;
    });
}
