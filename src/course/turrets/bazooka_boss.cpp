/*
 * Fires a randomly picked bullet from the shared pool towards a fixed position, so unlike its base
 * it needs no active target.
 */
#include "course/turrets/bazooka_boss.h"

#include "course/turrets/bullet.h"
#include "course/turrets/bullet_pooling.h"

void BazookaBoss::Shoot() {
    if (!Object().IsActiveInHierarchy()) return;
    // Rearmed before the bullet is looked for, so an empty list or a missing pool is tried again
    // once per interval, not every frame.
    Rearm();
    if (!settings.bulletPrefabs.empty()) FireStraight(Random().Pick(settings.bulletPrefabs), *settings.hitPointPrefab);
}

void BazookaBoss::FireStraight(const Template& bullet, const SceneObject& muzzle) {
    BulletPooling* pool = BulletPooling::Instance();
    if (!pool) return Log::Error("{} has no bullet pool to fire from", Object().Name());
    Bullet& shot = pool->GetBullet(bullet);
    shot.SetupTarget(muzzle.Position(), settings.targetPos);
    shot.Object().SetLayer(settings.layerBullet).SetActive(true);
}
