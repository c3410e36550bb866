#pragma once

#include <vector>

#include "engine/scene/component.h"

class ParticleEffect;

/// A turret that fires homing rockets on a fixed rhythm for as long as its target is active.
class Bazooka : public Component {
public:
    struct Settings {
        int layerBullet = 0;
        Ref<SceneObject> hitPointPrefab;  ///< The muzzle.
        std::vector<Template> bulletPrefabs;
        Vec3 targetPos{0};  ///< Where the bosses aim.
        Ref<SceneObject> target;
        float timeShoot = 1.5f;
        Ref<ParticleEffect> fx;
    } settings;

    virtual void Shoot();

protected:
    void Rearm() { _timeShootDelta = settings.timeShoot; }

private:
    void OnEnable() override;
    void OnFrame() override;

    float _timeShootDelta = 0;
};
