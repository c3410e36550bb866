#pragma once

#include <optional>
#include <vector>

#include "data/session_info.h"
#include "engine/scene/component.h"
#include "flow/session/bonus_gift_timer.h"

class CheckPoint;
class Map;
class ParticleEffect;
class ReloadButton;
namespace Test {
class PlayerController;
}

/// One play session of a map: its checkpoints and saved progress, its play time, and the helps that it sells.
class GameManager final : public Component, public SessionInfo {
public:
    /// The advert popups.
    enum class TypePopup { Revive, CpBack, CpBackTele, CheckPoint, ReviveGuess };

    struct Settings {
        ::GamePlayRoomMode gamePlayRoomMode = ::GamePlayRoomMode::Default;
        Ref<Test::PlayerController> player;
        Ref<ParticleEffect> checkPointFx;
        std::vector<Ref<Map>> maps;
        Ref<SceneObject> checkPointParent;  ///< Its direct children are the checkpoints, in course order.

        Ref<ReloadButton> jetpackBtn;
        Ref<ReloadButton> highJumpBtn;
        Ref<ReloadButton> shieldBtn;
        Ref<ReloadButton> evoJumpPowerDoubleBtn;
        float jetPackTime = 15;  ///< Replaced by the remote value at the first frame.
        float highJumpTime = 30;
        float shieldTime = 30;
        float evoJumpPowerDoubleTime = 30;
    } settings;

    /// Null outside a map.
    static GameManager* Instance();

    Test::PlayerController* Player() const { return settings.player.Get(); }
    const std::vector<Ref<Map>>& Maps() const { return settings.maps; }
    const std::vector<Ref<CheckPoint>>& ListCheckPoints() const { return _listCheckPoints; }
    ReloadButton* JetpackBtn() const { return settings.jetpackBtn.Get(); }
    float JetPackTime() const { return settings.jetPackTime; }

    ::GamePlayRoomMode GamePlayRoomMode() const { return settings.gamePlayRoomMode; }
    ::GamePlayRoomMode RoomMode() const override { return GamePlayRoomMode(); }
    bool IsGuessRoom() const { return GamePlayRoomMode() == ::GamePlayRoomMode::Guess; }
    bool IsJumpEvolutionMode() const { return GamePlayRoomMode() == ::GamePlayRoomMode::JumpEvolution; }
    /// The scene under which progress is saved.
    SceneType ProgressSceneType() const override;
    SceneType ProgressScene() const { return ProgressSceneType(); }

    /// False while the player is dead, and while a shop, the evolve screen or the end screen is open.
    bool IsPlaying() const { return _isPlaying; }
    void SetIsPlaying(bool playing) { _isPlaying = playing; }
    /// The furthest checkpoint of this run.
    int CheckPointCurrent() const override;
    void SetCheckPointCurrent(int checkpoint);
    float TimePlayGame() const;
    void SetTimePlayGame(float seconds);
    /// The advert popup opened last.
    TypePopup TypePopupAds() const { return _typePopupAds; }
    void SetTypePopupAds(TypePopup popup) { _typePopupAds = popup; }

    // Checkpoints.

    void SaveCheckPoint(int level);
    /// Puts the player at the respawn checkpoint.
    void Respawn();
    /// Begins the run again: progress back to checkpoint 0, with its sections, the bar and the bots, and a respawn.
    void RestartFromFirstCheckPoint();
    /// Shows exactly the sections of that checkpoint.
    void LoadMap(int id);
    int ClampCheckpointIndexForCurrentMode(int checkpoint) const;
    void RefreshCheckPointsListFromHierarchy();

    void LogDead();
    void Vibrate();
    void RequestReview();

    // The bonus gift of the Vezo Dazuverar mode.

    bool BonusTimeAdsAllowed() const { return _bonusTimeAdsAllowed; }
    void SetBonusTimeAdsAllowed(bool allowed) { _bonusTimeAdsAllowed = allowed; }
    float BonusTimeShowInterval() const { return _bonusGift.Interval(); }
    float BonusTimeShowRemain() const { return _bonusGift.Remain(); }
    void ResetBonusGiftSchedule() { _bonusGift.Reset(); }
    void ResumeBonusGiftCycle() { _bonusGift.Resume(); }

    // Boosters, each for a free use or a rewarded advert. `go` is the popup to hide after a grant.

    void BtnJetPack();
    void JetPack(SceneObject& go, bool canConsumeFreeUse);
    void BtnShield(bool canConsumeFreeUse);
    void BtnHighJump();
    void BtnEvoJumpPowerDouble();
    bool TryConsumeBoosterJetpackFreeUse();
    bool TryConsumeBoosterShieldFreeUse();
    bool TryConsumeBoosterEvoJumpPowerDoubleFreeUse();
    void GrantJetpackAfterRewardedAd();
    void GrantShieldAfterRewardedAd();
    void GrantEvoJumpPowerDoubleAfterReward();
    /// The jetpack without its countdown.
    void ForceJetpack();
    void ForceBeforeJetpack();
    /// Toggles the jetpack.
    void ButtonChange();

    // Ways back.

    void BtnRevive(SceneObject& go);
    void BtnReviveGuess(SceneObject& go);
    void BtnNoThanksReviveGuess(SceneObject& go);
    void BtnTeleport(SceneObject& go);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// The progress scene as the scene manager tells it now.
    SceneType SceneNowShown() const;
    void SyncProgressScene();
    void NormalizeSavedProgress();
    void AppendCheckPoints();
    void MoveRespawnPoint(int level);
    void ApplyCheckpointSpawn(int level);
    void CountTowardReview();
    bool ShouldShowCheckPointPopup(int level) const;
    void TickBonusGiftTimer();
    void AddPlayTime(float seconds);
    /// Runs the button's countdown, and then `onEnd`.
    void CountDown(const Ref<ReloadButton>& button, float seconds, std::function<void()> onEnd = {});
    void SetShield(bool on);

    std::vector<Ref<CheckPoint>> _listCheckPoints;
    bool _isPlaying = false;
    TypePopup _typePopupAds = TypePopup::Revive;
    int _countCheckPoint = 0;
    /// The saved play time, summed more finely than it is saved: after days on one map a frame is shorter than a
    /// step of the saved value, and adding it there would do nothing.
    double _playTime = 0;
    /// The map that this session plays, kept from its start. The scene manager's current scene turns to the next scene
    /// as soon as one is asked for, while this one still plays out that frame, which stays on screen while the next is
    /// built: read from there, that frame would count its play time, and show its clock, under the next scene.
    std::optional<SceneType> _progressScene;
    int _initPopupCheckPoint = 2;
    int _showRating = 99;
    BonusGiftTimer _bonusGift;
    bool _bonusTimeAdsAllowed = true;
};
