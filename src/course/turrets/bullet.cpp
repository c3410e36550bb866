/*
 * Flies a bullet either after a target object or straight ahead, depending on which SetupTarget()
 * prepared it. OnFrame() moves it, and a hit on something damageable ends it. A straight bullet
 * also ends by age, a homing one when its target is gone or inactive.
 */
#include "course/turrets/bullet.h"

#include "course/turrets/bullet_pooling.h"
#include "data/audio/audio_system.h"
#include "engine/physics/collider.h"
#include "player/life/damageable.h"

namespace {
constexpr float kLaunchVolume = 0.3f;
}

void Bullet::SetupTarget(Vec3 startPos, SceneObject& target) {
    _target = target;
    _isTargeting = true;
    Object().SetPosition(startPos);
}

void Bullet::SetupTarget(Vec3 startPos, Vec3 endPos) {
    // The heading is fixed here, since OnFrame() moves a straight bullet along its own forward
    // axis.
    Object().SetPosition(startPos).SetRotation(LookRotation(Normalized(endPos - startPos)));
}

void Bullet::OnFirstFrame() {
    if (settings.bulletSound) AudioSystem::Instance().PlaySFX(settings.bulletSound, kLaunchVolume);
}

void Bullet::OnFrame() {
    _age += Time::Delta();
    // Age limits straight bullets only; a homing one may fly for as long as its target stays
    // active.
    if (!_isTargeting && _age >= kLifetimeSeconds) return Expire();

    const float stride = settings.speed * Time::Delta();
    if (!_isTargeting) {
        Object().SetPosition(Object().Position() + Object().Forward() * stride);
    } else if (_target && _target->IsActiveInHierarchy()) {
        const Vec3 aim = _target->Position() + kUp * kAimHeight;
        // MoveTowards stops at the aim point, so a long frame cannot carry the bullet past it.
        Object().SetPosition(MoveTowards(Object().Position(), aim, stride)).LookAt(aim);
    } else {
        Object().Destroy();
    }
}

void Bullet::Expire() {
    // A bullet parented under a pool is switched off and kept, while one without a pool is
    // destroyed.
    if (Object().GetInParents<BulletPooling>()) {
        Object().SetActive(false);
    } else {
        Object().Destroy();
    }
}

void Bullet::OnTriggerEnter(Collider& other) {
    auto* victim = other.Object().Get<Test::IDamageable>();
    // _spent limits the bullet to the first victim it touches, even when more contacts arrive.
    if (!victim || _spent) return;
    OnHitTaget();
    victim->TakeDamage(settings.damage);
}

void Bullet::OnHitTaget() {
    _spent = true;
    if (settings.bulletHitFx) Instantiate(settings.bulletHitFx, Object().Position(), Euler(0, 0, 0));
    Object().Destroy();
}
