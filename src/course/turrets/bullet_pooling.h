#pragma once

#include <vector>

#include "engine/scene/component.h"

class Bullet;

/// Keeps the bosses' bullets for reuse.
class BulletPooling final : public Component {
public:
    /// The last one created; null when the scene has none.
    static BulletPooling* Instance();

    /// An inactive bullet of that template, made if there is none.
    Bullet& GetBullet(const Template& bullet);

private:
    void OnCreate() override;

    std::vector<Ref<Bullet>> _bullets;
};
