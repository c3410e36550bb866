#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "framework/singletons/scene_singleton.h"

class Image;

/// One heart of the display. A locked one is covered by a dial that fills, and then pulses.
class HeartUI final : public Component {
public:
    struct Settings {
        Ref<SceneObject> fill;  ///< Shown for a full heart.
        Ref<Image> lock;
        float timeLoadAds = 10;  ///< Seconds for the dial to fill.
        float impact = 0.15f;    ///< Taken off the scale by the pulse.
        float duration = 0.5f;
    } settings;

    void IsLock(bool locked);
    void IsFill(bool full) { settings.fill->SetActive(full); }
    /// Starts the dial afresh.
    void ResetLock();
    bool CanClick() const;

private:
    void OnCreate() override { _originalScale = Object().LocalScale(); }
    Routine Load();

    Vec3 _originalScale{1};
    Tween _scaleTween;
    RoutineHandle _loading;
};

/// The three hearts of the guess mode. They start full at every visit.
class HeartGroupGuess final : public PimEx::SceneSingleton<HeartGroupGuess> {
public:
    static constexpr int kFullHearts = 3;

    struct Settings {
        std::vector<Ref<HeartUI>> heartList;
    } settings;

    int CurHeart() const { return _currentHeart; }
    void Remove();
    /// One more, unless they are full.
    void Heal();
    void RewardHeartFull() { SetHearts(kFullHearts); }
    /// Refills them after a rewarded advert, and then hides the popup.
    void HealFull(SceneObject& popup);

private:
    void OnFirstFrame() override;
    void SetHearts(int count);

    int _currentHeart = kFullHearts;
};
