#pragma once

#include "course/turrets/bazooka_boss.h"

/// A boss with two guns: single shots of its first bullet, and bursts of its second.
class RobotFire final : public BazookaBoss {
public:
    Ref<SceneObject> hitPointBazookaPrefab;  ///< The muzzle of the single shot.

    void Shoot() override;
    /// Starts a burst, which lasts until StopBullet.
    void ShootBullet();
    void StopBullet() { StopAllRoutines(); }

private:
    Routine IEShootBullet();
};
