#pragma once

#include "engine/scene/component.h"

/// Holds the main camera behind a target, looking the way the target does. When something solid is in between, it rises
/// over it if it may, and otherwise pulls in: over a target that is falling, from as high as it may, and over one down
/// in a slot that every view from behind is pressed into, from nearly overhead. Of those that are enabled, the latest
/// one drives. It moves its own object along with the camera.
class FollowCamera final : public Component {
public:
    struct Settings {
        Ref<SceneObject> target;
        Vec3 offset{0};  ///< From the target to the point looked at, along the world's axes.
        float distance = 8;
        float tilt = 0;  ///< Degrees down, added to the target's own pitch.
        float fieldOfView = 52;
        LayerMask obstacles = 0;
        float radius = 0.3f;           ///< Kept clear around the lens.
        float easeOutTime = 0.3f;      ///< To return once the way is free. Pulling in is instant.
        float verticalLagTime = 0.1f;  ///< Softens jumps and landings; 0 follows rigidly.
        float steepestPitch = 0;       ///< How far down it may come to look, to see over something; 0 never rises.
        float thinSlab = 0;            ///< Overhead things up to this thick turn see-through in place of pulling it in.
    } settings;

    float FieldOfView() const { return settings.fieldOfView; }
    void SetFieldOfView(float degrees) { settings.fieldOfView = degrees; }
    /// Drops all easing once, for a target that was put somewhere else. A long jump of the target does so by itself.
    void Snap() { _settled = false; }

private:
    friend class FollowCameraSystem;

    void OnEnable() override;
    void OnDisable() override;
    void Follow();
    void FollowHeight(float height, bool snap);
    /// Where a target that made `lastStep` in this frame will shortly be if it is falling, from where it is.
    Vec3 ComingDrop(Vec3 target, Vec3 lastStep) const;
    void RiseOverObstacles(Vec3 target, Vec3 anchor, bool falling, bool snap);
    void SeeThroughSlabs(Vec3 target, float thickness);
    Quat RotationAt(float rise) const;
    /// How much of the way from the target to the lens is free, in 0..1.
    float FreeShare(Vec3 target, Vec3 lens, float ignoredThickness = 0) const;
    float FreeDistance(Vec3 from, Vec3 direction, float wanted, float ignoredThickness = 0) const;

    bool _settled = false;
    Vec3 _lastAnchor{0};
    float _height = 0;
    float _heightSpeed = 0;
    float _rise = 0;  ///< Degrees of pitch.
    float _riseSpeed = 0;
    float _share = 1;  ///< Of the way from the target to where the lens would be with nothing in between.
    float _shareSpeed = 0;
};
