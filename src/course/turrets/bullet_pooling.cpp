/*
 * Hands out inactive bullets matched to the template by object name. Nothing marks one as taken,
 * so the caller must activate it before asking again, or the same bullet may come back.
 */
#include "course/turrets/bullet_pooling.h"

#include "course/turrets/bullet.h"

namespace {
struct LatestPool {
    Ref<BulletPooling> pool;
};
}  // namespace

BulletPooling* BulletPooling::Instance() { return RunState<LatestPool>().pool.Get(); }

void BulletPooling::OnCreate() { RunState<LatestPool>().pool = this; }

Bullet& BulletPooling::GetBullet(const Template& bullet) {
    std::erase_if(_bullets, [](const Ref<Bullet>& entry) { return !entry; });
    for (const Ref<Bullet>& entry : _bullets) {
        if (!entry->Object().IsActiveInHierarchy() && entry->Object().Name() == bullet.Name()) return *entry;
    }
    // Made switched off, as a reused one would be.
    SceneObject& made = Instantiate(bullet, &Object(), [](SceneObject& object) { object.SetActive(false); });
    return *_bullets.emplace_back(made.Require<Bullet>());
}
