/*
 * Runs a play session on top of saved progress. OnCreate numbers the checkpoints; OnFirstFrame
 * fits the saved indices to that list, loads the maps and places the player; after that, each
 * frame of play adds to the saved time and counts towards the bonus gift. A checkpoint that is
 * touched goes through SaveCheckPoint, which moves the respawn point and, on new ground, also
 * logs, counts towards a review and may open a popup. The current checkpoint and the play time are
 * saved per scene type, so that type has to be settled before they are used.
 */
#include "flow/session/game_manager.h"

#include "bots/ai_bot_manager.h"
#include "data/audio/audio_system.h"
#include "data/saves/key_pref.h"
#include "data/saves/pref.h"
#include "data/splash_scene_manager.h"
#include "engine/graphics/effects/particle_effect.h"
#include "engine/graphics/screen.h"
#include "engine/online/device.h"
#include "engine/online/review.h"
#include "flow/session/check_point.h"
#include "framework/helpers/helper.h"
#include "framework/singletons/instance_slot.h"
#include "player/player_controller.h"
#include "services/ads_util.h"
#include "services/backend_util.h"
#include "ui/gui_manager.h"
#include "ui/hud/check_point_group.h"

namespace {

constexpr int kTargetFrameRate = 60;
constexpr float kCheckPointFxHeight = 1.5f;

void RefreshCheckPointBar() {
    if (CheckPointGroup* bar = CheckPointGroup::Current()) bar->UpdateTxtCheckPoint();
}

void LogLevelEvent(AnalyticsEventMKTEnum event, int level, float secondsPlayed) {
    const std::string time = PimEx::Helper::SecondsToTimeFormat(secondsPlayed);
    BackendUtil::Instance().LogEventLevel(event, Pref::CountPlay(), level, time, 0);
}

}  // namespace

GameManager* GameManager::Instance() { return InstanceSlot<GameManager>().Get(); }

void GameManager::OnCreate() {
    Screen::SetTargetFrameRate(kTargetFrameRate);
    Log::Info("Target FrameRate: {}", Screen::TargetFrameRate());
    InstanceSlot<GameManager>() = this;
    SessionInfo::Register(*this);
    // Settles the scene type first, since the keys for the progress below are made from it.
    SyncProgressScene();

    // Before the checkpoints take their looks, or those of the last visit would show as reached.
    if (IsGuessRoom()) {
        Pref::SetCheckPoint(0);
        SetCheckPointCurrent(0);
        SetTimePlayGame(0);
    }

    AppendCheckPoints();
    int id = 0;
    for (const Ref<CheckPoint>& checkPoint : _listCheckPoints) {
        checkPoint->Object().SetName(std::to_string(id));
        // The id has to be set before CheckActive, which compares it with the saved index.
        checkPoint->SetId(id++);
        if (checkPoint->Object().IsActiveInHierarchy()) checkPoint->CheckActive();
    }
    // This is the last index: 12 checkpoints save 11, and none save -1.
    Preferences::SetInt(KeyPref::CheckPointMaxForScene(ProgressSceneType()), id - 1);
}

void GameManager::OnFirstFrame() {
    const BackendUtil& remote = BackendUtil::Instance();
    settings.jetPackTime = remote.JetPackTime();
    _initPopupCheckPoint = remote.InitPopupCheckPoint();
    _showRating = remote.ShowRating();

    SyncProgressScene();
    // Has to come before LoadMap, whose at() throws for an index outside the list. The scene needs
    // at least one checkpoint for the same reason.
    NormalizeSavedProgress();
    LoadMap(Pref::CheckPoint());
    Respawn();
    // An interval of 0 turns the gifts off outside jump evolution. One of 180 puts the first gift
    // at 240 seconds, since Start adds 60.
    _bonusGift.Start(IsJumpEvolutionMode() ? static_cast<float>(remote.TimeBetweenShowFull()) : 0);
    RefreshCheckPointBar();
    LogLevelEvent(AnalyticsEventMKTEnum::level_start, CheckPointCurrent(), TimePlayGame());
}

void GameManager::OnFrame() {
    if (!_isPlaying) return;
    AddPlayTime(Time::Delta());
    TickBonusGiftTimer();
}

void GameManager::AddPlayTime(float seconds) {
    // Anyone may set the saved value, as the restart button does; then the sum starts again from it.
    if (const float saved = TimePlayGame(); static_cast<float>(_playTime) != saved) _playTime = saved;
    _playTime += seconds;
    // Rounded just as in the comparison above, so the next frame does not take this write for a
    // change from outside.
    SetTimePlayGame(static_cast<float>(_playTime));
}

void GameManager::TickBonusGiftTimer() {
    // The permission is tested first, so the countdown stands still while it is withheld.
    if (!_bonusTimeAdsAllowed || !_bonusGift.Tick(Time::Delta())) return;
    // A gift that is due may wait for an advert to be had, and one may come in while another popup holds the game
    // still: the gift waits for that popup to close, since closing either of the two sets the game going.
    if (Time::Scale() <= 0) return;
    const AdsUtil& ads = AdsUtil::Instance();
    if (!ads.CanShowAds() || !ads.CanShowInter() || !BackendUtil::Instance().IsShowInter()) return;
    // Disarms the timer before the popup opens, or the gift would still be due on the next frame.
    _bonusGift.MarkShown();
    if (GuiManager* gui = GuiManager::Current()) gui->ShowPopupBonusTime();
}

// Saved progress.

SceneType GameManager::ProgressSceneType() const { return _progressScene.value_or(SceneNowShown()); }

// The two modes take precedence; the scene manager's own value counts when neither holds.
SceneType GameManager::SceneNowShown() const {
    if (IsGuessRoom()) return SceneType::Guess;
    if (IsJumpEvolutionMode()) return SceneType::JumpEvolution;
    return SplashSceneManager::Instance().CurrentScene();
}

// Fixes the type that the progress keys use and tells the scene manager, so that the two agree.
// The second call, on the first frame, picks up a change since OnCreate.
void GameManager::SyncProgressScene() {
    _progressScene = SceneNowShown();
    SplashSceneManager::Instance().SetCurrentScene(*_progressScene);
}

int GameManager::CheckPointCurrent() const { return Pref::GetCheckPointCurrent(ProgressSceneType()); }

void GameManager::SetCheckPointCurrent(int checkpoint) {
    Preferences::SetInt(KeyPref::CheckPointCurrentForScene(ProgressSceneType()), checkpoint);
}

float GameManager::TimePlayGame() const {
    return Preferences::GetFloat(KeyPref::ProgressKey(KeyPref::TIME_PLAY, ProgressSceneType()));
}

void GameManager::SetTimePlayGame(float seconds) {
    Preferences::SetFloat(KeyPref::ProgressKey(KeyPref::TIME_PLAY, ProgressSceneType()), seconds);
}

// Brings the saved indices into the range of this scene's list, and keeps the maximum and the
// current one from falling behind the respawn point. With 10 checkpoints, a saved respawn of 12
// and a current of 3 both become 9.
void GameManager::NormalizeSavedProgress() {
    // Without checkpoints the clamp would turn each index into 0 and wipe the saved progress.
    if (_listCheckPoints.empty()) return;
    const int respawn = ClampCheckpointIndexForCurrentMode(Pref::CheckPoint());
    const int max = std::max(ClampCheckpointIndexForCurrentMode(Pref::CheckPointMax()), respawn);
    const int current = std::max(ClampCheckpointIndexForCurrentMode(CheckPointCurrent()), respawn);
    if (respawn != Pref::CheckPoint()) Pref::SetCheckPoint(respawn);
    if (max != Pref::CheckPointMax()) Pref::SetCheckPointMax(max);
    if (current != CheckPointCurrent()) SetCheckPointCurrent(current);
}

// Checkpoints.

void GameManager::AppendCheckPoints() {
    if (!settings.checkPointParent) return;
    // The order of the children becomes the order of the course; a child without a CheckPoint
    // takes no id.
    for (const SceneObject* child : settings.checkPointParent->Children()) {
        if (auto* checkPoint = child->Get<CheckPoint>()) _listCheckPoints.emplace_back(checkPoint);
    }
}

void GameManager::RefreshCheckPointsListFromHierarchy() {
    // A list that is already filled is kept, or its checkpoints would be in it twice.
    if (_listCheckPoints.empty()) AppendCheckPoints();
}

int GameManager::ClampCheckpointIndexForCurrentMode(int checkpoint) const {
    // The cast keeps the subtraction signed: an empty list gives -1, which is raised to 0. A
    // result of 0 is therefore no proof that a checkpoint exists.
    return std::max(std::min(checkpoint, static_cast<int>(_listCheckPoints.size()) - 1), 0);
}

void GameManager::LoadMap(int id) {
    const std::vector<Ref<Map>>& shown = _listCheckPoints.at(id)->MapActive();
    // A map that the checkpoint does not list is switched off, so a checkpoint with an empty list
    // hides them all.
    for (const Ref<Map>& map : settings.maps) map->Object().SetActive(std::ranges::find(shown, map) != shown.end());
}

void GameManager::Respawn() {
    // Goes by the saved index, so a new respawn point must be saved before this call.
    settings.player->Respawn(_listCheckPoints.at(ClampCheckpointIndexForCurrentMode(Pref::CheckPoint()))->PosPlayer());
}

void GameManager::RestartFromFirstCheckPoint() {
    // Without this, SaveCheckPoint would take the checkpoints ahead for ones already reached, and
    // skip their events, review count and popup.
    SetCheckPointCurrent(0);
    MoveRespawnPoint(0);
    Respawn();
}

// Does nothing for the present respawn point, moves just the respawn point for a checkpoint
// reached before, and runs to the end for a new one.
void GameManager::SaveCheckPoint(int level) {
    level = ClampCheckpointIndexForCurrentMode(level);
    const int respawn = Pref::CheckPoint();
    if (level == respawn) return;
    // With the current one at 7 and the respawn point at 2, touching 5 respawns the player there
    // from now on, but logs nothing.
    if (CheckPointCurrent() >= level) {
        ApplyCheckpointSpawn(level);
        return;
    }

    // Checkpoints that were jumped over are logged too: from 2, reaching 5 logs 3, 4 and 5. The
    // floor of -1 keeps a negative saved index from logging levels below 0.
    for (int passed = std::max(respawn, -1) + 1; passed <= level; ++passed) {
        LogLevelEvent(AnalyticsEventMKTEnum::level_start, passed, TimePlayGame());
    }
    // Before the spawn, which draws the bar's flag from it.
    SetCheckPointCurrent(level);
    ApplyCheckpointSpawn(level);
    CountTowardReview();
    GuiManager* gui = GuiManager::Current();
    // Asked after the spawn, because the test for the last checkpoint reads the respawn index
    // saved there.
    if (gui && ShouldShowCheckPointPopup(level)) gui->ShowCheckPointGUI(true);
}

// Leaves the player where they are and does not clamp, so the level must be in the list. The index
// is saved before the bots and the bar are refreshed, so they find the new one.
void GameManager::MoveRespawnPoint(int level) {
    LoadMap(level);
    Pref::SetCheckPoint(level);
    if (auto* bots = AIBotManager::Current()) bots->Reload();
    RefreshCheckPointBar();
}

void GameManager::ApplyCheckpointSpawn(int level) {
    Vibrate();
    MoveRespawnPoint(level);
    CheckPoint& checkPoint = *_listCheckPoints.at(level);
    // The effect is placed by the visible part, so a checkpoint without one gives just the
    // vibration and the sound.
    if (settings.checkPointFx && checkPoint.ParentGroup()) {
        settings.checkPointFx->Object().SetPosition(checkPoint.ParentGroup()->Position() + kUp * kCheckPointFxHeight);
        settings.checkPointFx->Play();
    }
    // Depends on the index saved by MoveRespawnPoint, with which the checkpoint compares its id.
    checkPoint.CheckActive();
    AudioSystem::Instance().PlaySFX(SoundType::CheckPoint);
}

bool GameManager::ShouldShowCheckPointPopup(int level) const {
    if (level < _initPopupCheckPoint || !_listCheckPoints.at(level)->CanShowPopup()) return false;
    const bool isLast = Pref::CheckPoint() >= Pref::CheckPointMax();
    // The last checkpoint gets its popup with or without an advert, except in the guess room; the
    // others need an interstitial to be ready.
    return (isLast && !IsGuessRoom()) || AdsUtil::Instance().CanShowInter();
}

void GameManager::CountTowardReview() {
    ++_countCheckPoint;
    // Zero turns the request off, and must be tested first since it would also be the divisor. A
    // setting of 3 asks at every third new checkpoint.
    if (_showRating == 0 || _countCheckPoint % _showRating != 0) return;
    Log::Info("Show rating");
    RequestReview();
}

void GameManager::RequestReview() {
    Log::Info("Requesting review flow...");
    // The request may yield no ticket, and then nothing is launched.
    if (const auto ticket = Review::Request()) Review::Launch(*ticket);
}

// Reports the current checkpoint, which may lie ahead of the respawn point if the player went
// back.
void GameManager::LogDead() { LogLevelEvent(AnalyticsEventMKTEnum::level_failed, CheckPointCurrent(), TimePlayGame()); }

void GameManager::Vibrate() {
    if (Pref::CanPlayVibarate()) Device::Vibrate();
}
