#include "data/saves/pref.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/counter_events.h"
#include "data/data_manager.h"
#include "data/saves/key_pref.h"
#include "data/session_info.h"
#include "data/splash_scene_manager.h"
#include "framework/helpers/player_prefs_extension.h"

namespace Pref {
namespace {

using namespace Preferences;
using namespace PimEx::PlayerPrefsExtension;

constexpr std::string_view kLookSpeedX = "InitialSpeedX";
constexpr std::string_view kLookSpeedY = "InitialSpeedY";
constexpr std::string_view kLookSpeedSlider = "_initialSliderSpeedValue";
constexpr std::string_view kFieldOfView = "InitialViewValue";
constexpr std::string_view kFieldOfViewSlider = "InitialSliderValue";

constexpr float kSmallestCoinChange = 0.0001f;
constexpr int kDefaultPetBagSize = 50;
constexpr int kDefaultPetEquipSlots = 3;

template <class Changed>
void SetCounter(std::string_view key, int value) {
    const int before = GetInt(key);
    value = std::max(0, value);
    SetInt(key, value);
    if (value != before) Changed::Trigger(value);
}

int LimitEquipSlots(int slots) { return slots <= 0 ? 1 : std::min(slots, MaxSlotPetBag()); }

}  // namespace

SceneType GetActiveProgressScene() {
    const SessionInfo* session = SessionInfo::Registered();
    return session ? session->ProgressSceneType() : SplashSceneManager::Instance().CurrentScene();
}

int CheckPoint() { return GetCheckPoint(GetActiveProgressScene()); }

void SetCheckPoint(int index) {
    if (CheckPointMax() < index) SetCheckPointMax(index);
    SetInt(KeyPref::ProgressKey(KeyPref::kCheckPoint, GetActiveProgressScene()), index);
}

int CheckPointMax() { return GetCheckPointMax(GetActiveProgressScene()); }

void SetCheckPointMax(int index) {
    SetInt(KeyPref::ProgressKey(KeyPref::kCheckPointMax, GetActiveProgressScene()), index);
}

int GetCheckPoint(SceneType scene) { return GetInt(KeyPref::ProgressKey(KeyPref::kCheckPoint, scene)); }
int GetCheckPointMax(SceneType scene) { return GetInt(KeyPref::ProgressKey(KeyPref::kCheckPointMax, scene)); }
int GetCheckPointCurrent(SceneType scene) { return GetInt(KeyPref::CheckPointCurrentForScene(scene)); }
bool IsMapModeUnlocked(SceneType scene) { return GetBool(KeyPref::MapUnlockedForScene(scene)); }
bool IsMapCompleted(SceneType scene) { return GetBool(KeyPref::MapCompletedForScene(scene)); }

void ResetCheckpointsExceptMaxForScene(SceneType scene) {
    SetInt(KeyPref::ProgressKey(KeyPref::kCheckPoint, scene), 0);
    SetInt(KeyPref::CheckPointCurrentForScene(scene), 0);
    Flush();
}

void SetMapModeUnlocked(SceneType scene, bool unlocked) {
    SetBool(KeyPref::MapUnlockedForScene(scene), unlocked);
    Flush();
}

void SetMapCompleted(SceneType scene, bool completed) {
    SetBool(KeyPref::MapCompletedForScene(scene), completed);
    Flush();
}

void ClearData() {
    using namespace KeyPref;
    for (const auto key : {kCheckPoint, kCheckPointMax, kTimePlay, kIsEquipWeapon, kIsEquipKey}) DeleteKey(key);
    for (const auto key :
         {kCheckPoint, kCheckPointMax, kCheckPointCurrent, kTimePlay, kMapCompleted, kMapModeUnlocked}) {
        for (const std::string_view scene : kSceneTypeNames) DeleteKey(PreferenceKey(key, scene));
    }
}

float GameCoin() { return std::max(0.0f, GetFloat(KeyPref::kGameCoin)); }

void SetGameCoin(float value) {
    if (!std::isfinite(value)) return;
    const float before = GameCoin();
    value = std::max(0.0f, value);
    SetFloat(KeyPref::kGameCoin, value);
    if (!CurrencyApproximatelyEquals(value, before)) EventGameCoinChanged::Trigger(value);
}

void AddGameCoin(float amount) {
    if (std::isfinite(amount)) SetGameCoin(std::min(GameCoin() + amount, std::numeric_limits<float>::max()));
}

void AddGameCoinFromPickup(float baseAmount) {
    float amount = std::max(0.0f, baseAmount);
    if (!SessionInfo::IsInMode(GamePlayRoomMode::JumpEvolution)) {
        amount += static_cast<float>(DataManager::Instance().GetCompanionCoinBonusSumEquipped());
    }
    AddGameCoin(amount);
}

bool CurrencyApproximatelyEquals(float a, float b) { return std::abs(a - b) < kSmallestCoinChange; }

int GameDiamond() { return GetInt(KeyPref::kGameDiamond); }
void SetGameDiamond(int value) { SetCounter<EventGameDiamondChanged>(KeyPref::kGameDiamond, value); }
void AddGameDiamond(int amount) { SetGameDiamond(SaturatingAdd(GameDiamond(), amount)); }

int EvoCupCount() { return GetInt(KeyPref::kEvoCupCount); }
void SetEvoCupCount(int value) { SetCounter<EventEvoCupChanged>(KeyPref::kEvoCupCount, value); }
void AddEvoCupCount(int amount) { SetEvoCupCount(SaturatingAdd(EvoCupCount(), amount)); }

int BoosterJetpackFreeUses() { return GetInt(KeyPref::kBoosterJetpackFreeUses); }
void SetBoosterJetpackFreeUses(int value) {
    SetCounter<EventBoosterJetpackFreeUsesChanged>(KeyPref::kBoosterJetpackFreeUses, value);
}
void AddBoosterJetpackFreeUses(int amount) {
    SetBoosterJetpackFreeUses(SaturatingAdd(BoosterJetpackFreeUses(), amount));
}

int BoosterShieldFreeUses() { return GetInt(KeyPref::kBoosterShieldFreeUses); }
void SetBoosterShieldFreeUses(int value) {
    SetCounter<EventBoosterShieldFreeUsesChanged>(KeyPref::kBoosterShieldFreeUses, value);
}
void AddBoosterShieldFreeUses(int amount) { SetBoosterShieldFreeUses(SaturatingAdd(BoosterShieldFreeUses(), amount)); }

int BoosterEvoJumpPowerDoubleFreeUses() { return GetInt(KeyPref::kBoosterEvoJumpPowerDoubleFreeUses); }
void SetBoosterEvoJumpPowerDoubleFreeUses(int value) {
    SetCounter<EventBoosterEvoJumpPowerDoubleFreeUsesChanged>(KeyPref::kBoosterEvoJumpPowerDoubleFreeUses, value);
}
void AddBoosterEvoJumpPowerDoubleFreeUses(int amount) {
    SetBoosterEvoJumpPowerDoubleFreeUses(SaturatingAdd(BoosterEvoJumpPowerDoubleFreeUses(), amount));
}

int MaxSlotPetBag() { return GetInt(KeyPref::kMaxCompanionPetBag, kDefaultPetBagSize); }
void SetMaxSlotPetBag(int value) { SetInt(KeyPref::kMaxCompanionPetBag, std::max(1, value)); }

int CompanionPetEquipSlots() {
    if (!HasKey(KeyPref::kCompanionPetEquipSlots)) return std::clamp(MaxSlotPetBag(), 1, kDefaultPetEquipSlots);
    return LimitEquipSlots(GetInt(KeyPref::kCompanionPetEquipSlots, 1));
}

void SetCompanionPetEquipSlots(int value) { SetInt(KeyPref::kCompanionPetEquipSlots, LimitEquipSlots(value)); }

int JumpEvoLegsMaxProgressUnlockedId() { return GetInt(KeyPref::kJumpEvoLegsMaxProgressId, -1); }

void RegisterJumpEvoLegsProgressUnlock(int shoeId) {
    if (JumpEvoLegsMaxProgressUnlockedId() < shoeId) SetInt(KeyPref::kJumpEvoLegsMaxProgressId, shoeId);
}

int JumpEvoPetMaxProgressUnlockedId() { return GetInt(KeyPref::kJumpEvoPetMaxProgressId, -1); }

void RegisterJumpEvoPetProgressUnlock(int petId) {
    if (JumpEvoPetMaxProgressUnlockedId() < petId) SetInt(KeyPref::kJumpEvoPetMaxProgressId, petId);
}

bool CanPlaySoundFX() { return GetBool(KeyPref::kSoundVfx, true); }
void SetCanPlaySoundFX(bool value) { SetBool(KeyPref::kSoundVfx, value); }
bool CanPlaySoundBG() { return GetBool(KeyPref::kSoundBg, true); }
void SetCanPlaySoundBG(bool value) { SetBool(KeyPref::kSoundBg, value); }
bool CanPlayVibarate() { return GetBool(KeyPref::kVibarate, true); }
void SetCanPlayVibarate(bool value) { SetBool(KeyPref::kVibarate, value); }
float PrefSpeedX() { return GetFloat(kLookSpeedX, 1); }
void SetPrefSpeedX(float value) { SetFloat(kLookSpeedX, value); }
float PrefSpeedY() { return GetFloat(kLookSpeedY, 1); }
void SetPrefSpeedY(float value) { SetFloat(kLookSpeedY, value); }
float PrefSliderSpeedValue() { return GetFloat(kLookSpeedSlider, 0.5f); }
void SetPrefSliderSpeedValue(float value) { SetFloat(kLookSpeedSlider, value); }
float PrefViewValue() { return GetFloat(kFieldOfView, 60); }
void SetPrefViewValue(float value) { SetFloat(kFieldOfView, value); }
float PrefSliderValue() { return GetFloat(kFieldOfViewSlider, 0.5f); }
void SetPrefSliderValue(float value) { SetFloat(kFieldOfViewSlider, value); }

int IDModel() { return GetInt(KeyPref::kIdModel, 0); }
void SetIDModel(int value) { SetInt(KeyPref::kIdModel, value); }
int IDModel_EvoPet() { return GetInt(KeyPref::kIdModelEvoPet, 0); }
void SetIDModel_EvoPet(int value) { SetInt(KeyPref::kIdModelEvoPet, value); }
int IDModel_JumpEvoLegs() { return GetInt(KeyPref::kIdModelJumpEvoLegs, -1); }
void SetIDModel_JumpEvoLegs(int value) { SetInt(KeyPref::kIdModelJumpEvoLegs, value); }
int IDModel_Baby() { return GetInt(KeyPref::kIdModelBaby, 0); }
void SetIDModel_Baby(int value) { SetInt(KeyPref::kIdModelBaby, value); }
int IDWing() { return GetInt(KeyPref::kIdWing, -1); }
void SetIDWing(int value) { SetInt(KeyPref::kIdWing, value); }
int KeyboardID() { return GetInt(KeyPref::kKeyboardId, 3); }
void SetKeyboardID(int value) { SetInt(KeyPref::kKeyboardId, value); }

float JumpHeightMultAddCurrent() { return GetFloat(KeyPref::kJumpHeightMultAddCurrent, 0); }
void SetJumpHeightMultAddCurrent(float value) { SetFloat(KeyPref::kJumpHeightMultAddCurrent, value); }
int JumpUpgradeLevel() { return GetInt(KeyPref::kJumpUpgradeLevel, 1); }
void SetJumpUpgradeLevel(int value) { SetInt(KeyPref::kJumpUpgradeLevel, value); }

std::string ListBtn() { return GetString(KeyPref::kListBtn, "1,2,3,4,5,6,7,8,9,10,11,12"); }
void SetListBtn(std::string_view value) { SetString(KeyPref::kListBtn, value); }
std::string ListLock() { return GetString(KeyPref::kListLock, "1,1,1,1,1,1,1,1,1,1,1,1"); }
void SetListLock(std::string_view value) { SetString(KeyPref::kListLock, value); }

int CountPlay() { return GetInt(KeyPref::kCountPlay, 1); }
void SetCountPlay(int value) { SetInt(KeyPref::kCountPlay, value); }
bool FirstShowCheckPoint() { return GetBool(KeyPref::kFirstShowCheckPoint, false); }
void SetFirstShowCheckPoint(bool value) { SetBool(KeyPref::kFirstShowCheckPoint, value); }
bool RemoveAdsUIPromptAllowedThisEntry() { return GetBool(KeyPref::kRemoveAdsUiPromptAllowedThisEntry, false); }
void SetRemoveAdsUIPromptAllowedThisEntry(bool value) { SetBool(KeyPref::kRemoveAdsUiPromptAllowedThisEntry, value); }
bool VipKeyboardSectionUnlocked() { return GetBool(KeyPref::kKeyboardVipSectionUnlocked, false); }
void SetVipKeyboardSectionUnlocked(bool value) { SetBool(KeyPref::kKeyboardVipSectionUnlocked, value); }
bool IsEquipWeapon() { return GetBool(KeyPref::kIsEquipWeapon, false); }
void SetIsEquipWeapon(bool value) { SetBool(KeyPref::kIsEquipWeapon, value); }
bool IsEquipKey() { return GetBool(KeyPref::kIsEquipKey, false); }
void SetIsEquipKey(bool value) { SetBool(KeyPref::kIsEquipKey, value); }
bool IsRating() { return GetBool(KeyPref::kIsRate, false); }
void SetIsRating(bool value) { SetBool(KeyPref::kIsRate, value); }
int Heart() { return GetInt(KeyPref::kHeart, 2); }
void SetHeart(int value) { SetInt(KeyPref::kHeart, value); }
int NoAds() { return GetInt(KeyPref::kNoAds, 0); }
void SetNoAds(int value) { SetInt(KeyPref::kNoAds, value); }

}  // namespace Pref
