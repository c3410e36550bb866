#pragma once

#include <array>

#include "engine/scene/component.h"

class LineTutorial;

/// Leads a new player of the Vezo Dazuverar mode past three points of the map, to the shoe shop and to a first egg. The
/// stage is saved, so the guide resumes where it stopped.
class JumpEvolutionFirstTimeTutorial final : public Component {
public:
    enum class TutorialStage { None, MapPoint1, MapPoint2, MapPoint3, ShoeShop, WaitForEggCoin, EggShop, Complete };

    static constexpr float kReachDistance = 3.5f;  ///< Metres, measured level.
    static constexpr float kRetargetInterval = 1;  ///< Real seconds.

    struct Settings {
        std::array<Ref<SceneObject>, 3> mapPoints;
        Ref<SceneObject> shoeTarget;
        Ref<SceneObject> eggTarget;
        Ref<LineTutorial> lineTutorial;  ///< These two are looked for in the scene when unset.
        Ref<SceneObject> shoeShopGui;
    } settings;

    static JumpEvolutionFirstTimeTutorial* Instance();
    /// When above 0, the coins that count as enough for an egg.
    static int& FirstGachaCoinThresholdOverride();
    static void NotifyFirstGachaEggPurchased();

    TutorialStage Stage() const { return _stage; }
    void SetStage(TutorialStage stage);
    void RefreshTarget(bool force);
    void PushLineTarget(SceneObject& target, bool force);
    void HideLine();

    bool IsShoeShopOpened();
    bool HasEnoughCoinForEgg() const;
    /// The largest int when no egg is sold for coins.
    int ResolveEggCoinThreshold() const;
    bool IsMapPointReached(int index) const;
    bool IsNearTarget(const SceneObject* target, float distance) const;
    SceneObject* GetMapPointTarget(int index) const;
    SceneObject* FindFirstShoeTarget() const { return settings.shoeTarget.Get(); }
    SceneObject* FindFirstEggTarget() const { return settings.eggTarget.Get(); }

    /// A developer's aid.
    void ResetFirstTimeTutorialProgress();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

    TutorialStage ResolveStage();
    /// The present one while its goal is not met.
    TutorialStage NextStage();
    TutorialStage StageAfterShoeShop() const;
    SceneObject* GoalOfStage() const;
    void EnterStage(TutorialStage stage);

    TutorialStage _stage = TutorialStage::None;
    Ref<SceneObject> _currentTarget;
    Ref<SceneObject> _pushedTarget;
    float _nextRetargetAt = 0;
    bool _warnedMissingLineTutorial = false;
};
