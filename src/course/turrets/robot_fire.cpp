/*
 * Fires the first bullet template singly, and the second from an endless routine.
 */
#include "course/turrets/robot_fire.h"

namespace {
constexpr float kBurstIntervalSeconds = 0.2f;
}

void RobotFire::Shoot() {
    if (!Object().IsActiveInHierarchy()) return;
    Rearm();
    FireStraight(settings.bulletPrefabs.at(0), *hitPointBazookaPrefab);
}

void RobotFire::ShootBullet() {
    if (Object().IsActiveInHierarchy()) StartRoutine(IEShootBullet());
}

Routine RobotFire::IEShootBullet() {
    while (true) {
        // Fires before it waits, so shots come about five a second.
        FireStraight(settings.bulletPrefabs.at(1), *settings.hitPointPrefab);
        co_await Seconds{kBurstIntervalSeconds};
    }
}
