#pragma once

#include "course/turrets/bazooka.h"

/// A turret that fires any of its pooled bullets straight at a fixed point.
class BazookaBoss : public Bazooka {
public:
    void Shoot() override;

protected:
    void FireStraight(const Template& bullet, const SceneObject& muzzle);
};
