#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/tween/tween.h"

class Image;
class Label;
class Sprite;
class UiRect;

namespace FlyingRewardUI {

/// One icon of a burst, with the amount written beside it.
class FlyingRewardUIItem final : public Component {
public:
    struct Settings {
        Ref<Image> icon;        ///< Unset: that of the child "Icon".
        Ref<Label> amountText;  ///< Unset: that of the child "Amount".
    } settings;

    void Setup(const Sprite& iconSprite, std::string_view amountLabel);
    /// Flies in real time between two points of its parent, then calls `release`.
    void Play(Vec2 start, Vec2 end, float duration, Ease ease, float delay, std::function<void()> release);
    void StopActiveTween() { _sequence.Kill(); }
    void HideForPool();

private:
    Sequence _sequence;
};

/// Plays bursts of icons from the middle of the screen to a counter, out of a pool that only grows.
class FlyingRewardUIController final : public Component {
public:
    struct Settings {
        Template itemPrefab;     ///< Its root carries a FlyingRewardUIItem.
        Ref<UiRect> poolParent;  ///< Unset: its own rectangle.
        int prewarmCount = 24;
        float flightDuration = 0.65f;
        Ease moveEase = Ease::InQuad;
        float maxStaggerDelay = 0.12f;
        float spawnDiskRadiusPx = 72;
    } settings;

    /// Null in a scene without one.
    static FlyingRewardUIController* Instance();

    void SpawnBurst(const UiRect& targetIcon, const Sprite& iconSprite, std::string_view amountText, int count);
    /// The same: wherever a reward was found, its burst starts in the middle.
    void SpawnBurstFromWorld(const UiRect& targetIcon, const Sprite& iconSprite, std::string_view amountText,
                             int count) {
        SpawnBurst(targetIcon, iconSprite, amountText, count);
    }

private:
    void OnCreate() override;
    void OnDestroy() override { Drain(); }

    FlyingRewardUIItem& Create();
    FlyingRewardUIItem& Get();
    void Release(FlyingRewardUIItem& item);
    void Drain();

    std::vector<Ref<FlyingRewardUIItem>> _free;
    std::vector<Ref<FlyingRewardUIItem>> _created;
};

}  // namespace FlyingRewardUI
