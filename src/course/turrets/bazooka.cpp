/*
 * Counts down frame by frame and calls Shoot() when the time is up. Shoot() itself must call
 * Rearm(), in overrides too, or the next frame fires again.
 */
#include "course/turrets/bazooka.h"

#include "course/turrets/bullet.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/effects/particle_effect.h"

namespace {
constexpr float kSecondsToFirstShot = 0.5f;
}

void Bazooka::OnEnable() { _timeShootDelta = kSecondsToFirstShot; }

void Bazooka::OnFrame() {
    if (_timeShootDelta > 0) {
        _timeShootDelta -= Time::Delta();
    } else {
        Shoot();
    }
}

void Bazooka::Shoot() {
    // Leaving before Rearm() keeps the countdown expired, so the turret fires on the first frame
    // that finds its target active again.
    if (!Object().IsActiveInHierarchy() || !settings.target || !settings.target->IsActiveInHierarchy()) return;
    if (auto* audio = Object().Get<AudioSource>()) audio->Play();
    if (settings.fx) settings.fx->Play();
    Rearm();
    Instantiate(settings.bulletPrefabs.at(0), nullptr, [this](SceneObject& rocket) {
        rocket.SetLayer(settings.layerBullet);
        rocket.Require<Bullet>().SetupTarget(settings.hitPointPrefab->Position(), *settings.target);
    });
}
