#pragma once

#include "data/collect_in_map_type.h"
#include "engine/graphics/paint/sprite.h"
#include "engine/scene/component.h"

namespace FlyingRewardUI {
class FlyingRewardUIController;
}

/// Shows a gain as a burst of icons that fly to its counter on the heads-up display.
class CollectInMapFlyTargets final : public Component {
public:
    /// A kind of reward without a counter shows nothing.
    struct Target {
        Ref<SceneObject> counter;
        Sprite icon;
    };
    struct Settings {
        Ref<FlyingRewardUI::FlyingRewardUIController> flyController;  ///< Unset: the live one.
        Target coin;
        Target diamond;
        Target cup;
        Target jumpPower;
        int burstCount = 10;
        int jumpPowerBurstCount = 8;
    } settings;

    /// Null in a scene without one.
    static CollectInMapFlyTargets* Instance();
    /// Play, where there is a gain and the scene has targets.
    static void Show(CollectInMapType type, float amount);

    void Play(CollectInMapType type, float amount);
    /// Shows nothing unless there is a gain.
    void PlayJumpPowerAdd(float gainedAmount);

private:
    void OnCreate() override;
    void Burst(const Target& target, const std::string& amount, int count);
};
