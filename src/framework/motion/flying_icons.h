#pragma once

#include <functional>

#include "engine/tween/tween.h"
#include "framework/pools/pool_objects.h"

class Image;

namespace QorExtension::UI {

/// A pooled icon that hops aside, fades and goes back to the pool.
class JumpIcon final : public Common::RecylableObject {
public:
    struct Settings {
        Ref<Image> mainImage;
        float range = 50;
        float forceJump = 25;
        float timeJump = 0.3f;
        float timeFade = 0.5f;
    } settings;

    void OnSpawn() override;
};

/// A counter that gathers icons: they scatter from a point, then fly to its own icon one by one.
class GetPointBar final : public Component {
public:
    struct Settings {
        Ref<SceneObject> icon;
        Template iconPrefab;
        float jumpPower = 50;
        float jumpRange = 100;
    } settings;

    /// `stepFinish` is called as each icon arrives, and `finish` after the last.
    void PlayGetPointEffect(Vec3 position, int quantities, std::function<void()> stepFinish,
                            std::function<void()> finish);

private:
    Routine Gather(Vec3 position, int quantities, std::function<void()> stepFinish, std::function<void()> finish);
    void Launch(Vec3 position, int index, const std::function<void()>& onArrival);
    void PulseIcon();

    Sequence _pulse;
};

}  // namespace QorExtension::UI
