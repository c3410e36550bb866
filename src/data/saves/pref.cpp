/*
 * Reads and writes the game's saved values through Preferences, adding defaults, limits and change
 * events. Progress calls first find the active scene and then build its key, so the same call can
 * reach another value once the scene changes. Counters share one path that clamps, saves and then
 * announces, while most settings are stored just as given. Only the three setters that call Flush
 * force the write themselves.
 */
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

// The constants are private to this file, but their text is what the settings are saved under;
// with a changed spelling the getters would return their defaults.
constexpr std::string_view kLookSpeedX = "InitialSpeedX";
constexpr std::string_view kLookSpeedY = "InitialSpeedY";
constexpr std::string_view kLookSpeedSlider = "_initialSliderSpeedValue";
constexpr std::string_view kFieldOfView = "InitialViewValue";
constexpr std::string_view kFieldOfViewSlider = "InitialSliderValue";

constexpr float kSmallestCoinChange = 0.0001f;
constexpr int kDefaultPetBagSize = 50;
constexpr int kDefaultPetEquipSlots = 3;

// Saves before it announces, so a listener that reads the counter back gets the new value. The
// comparison uses the clamped value: setting -5 on a counter at 0 stores 0 again and announces
// nothing.
template <class Changed>
void SetCounter(std::string_view key, int value) {
    const int before = GetInt(key);
    value = std::max(0, value);
    SetInt(key, value);
    if (value != before) Changed::Trigger(value);
}

// With a bag of 50, 0 slots become 1, 5 stay 5 and 60 become 50.
int LimitEquipSlots(int slots) { return slots <= 0 ? 1 : std::min(slots, MaxSlotPetBag()); }

}  // namespace

// During a session its own progress scene wins over the scene that is loaded, so the two may
// differ.
SceneType GetActiveProgressScene() {
    const SessionInfo* session = SessionInfo::Registered();
    return session ? session->ProgressSceneType() : SplashSceneManager::Instance().CurrentScene();
}

int CheckPoint() { return GetCheckPoint(GetActiveProgressScene()); }

// With a record of 7, setting 4 leaves the record at 7, while setting 9 raises both to 9.
void SetCheckPoint(int index) {
    if (CheckPointMax() < index) SetCheckPointMax(index);
    SetInt(KeyPref::ProgressKey(KeyPref::CHECK_POINT, GetActiveProgressScene()), index);
}

int CheckPointMax() { return GetCheckPointMax(GetActiveProgressScene()); }

// Writes without comparing, so unlike SetCheckPoint a direct call can lower the record.
void SetCheckPointMax(int index) {
    SetInt(KeyPref::ProgressKey(KeyPref::CHECK_POINT_MAX, GetActiveProgressScene()), index);
}

int GetCheckPoint(SceneType scene) { return GetInt(KeyPref::ProgressKey(KeyPref::CHECK_POINT, scene)); }
int GetCheckPointMax(SceneType scene) { return GetInt(KeyPref::ProgressKey(KeyPref::CHECK_POINT_MAX, scene)); }
int GetCheckPointCurrent(SceneType scene) { return GetInt(KeyPref::CheckPointCurrentForScene(scene)); }
bool IsMapModeUnlocked(SceneType scene) { return GetBool(KeyPref::MapUnlockedForScene(scene)); }
bool IsMapCompleted(SceneType scene) { return GetBool(KeyPref::MapCompletedForScene(scene)); }

// Clears both the respawn point and the current run's furthest point, and flushes once after both
// writes.
void ResetCheckpointsExceptMaxForScene(SceneType scene) {
    SetInt(KeyPref::ProgressKey(KeyPref::CHECK_POINT, scene), 0);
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

// Coins, pets, settings and what is worn stay as they are; only progress and the two equip flags
// go.
void ClearData() {
    using namespace KeyPref;
    for (const auto key : {CHECK_POINT, CHECK_POINT_MAX, TIME_PLAY, IS_EQUIP_WEAPON, IS_EQUIP_KEY}) DeleteKey(key);
    // The name table also covers SecondLoading, whose current checkpoint and map flags carry its
    // name although its checkpoint key is bare.
    for (const auto key :
         {CHECK_POINT, CHECK_POINT_MAX, CHECK_POINT_CURRENT, TIME_PLAY, MAP_COMPLETED, MAP_MODE_UNLOCKED}) {
        for (const std::string_view scene : kSceneTypeNames) DeleteKey(PreferenceKey(key, scene));
    }
}

float GameCoin() { return std::max(0.0f, GetFloat(KeyPref::GAME_COIN)); }

void SetGameCoin(float value) {
    // Without this check a NaN would come out of the std::max below as 0 and wipe the balance, and
    // an infinity would be stored.
    if (!std::isfinite(value)) return;
    const float before = GameCoin();
    value = std::max(0.0f, value);
    SetFloat(KeyPref::GAME_COIN, value);
    // A change smaller than 0.0001 is saved but not announced.
    if (!CurrencyApproximatelyEquals(value, before)) EventGameCoinChanged::Trigger(value);
}

// Two finite floats can add up to infinity, which SetGameCoin would ignore; the cap makes the
// balance stop at the largest float instead. A negative amount spends, down to 0 at the lowest.
void AddGameCoin(float amount) {
    if (std::isfinite(amount)) SetGameCoin(std::min(GameCoin() + amount, std::numeric_limits<float>::max()));
}

// The bonus is a flat sum for each pickup, not a multiplier: with a bonus of 3, a base of 10 adds
// 13. A negative base counts as 0, so -5 still adds 3.
void AddGameCoinFromPickup(float baseAmount) {
    float amount = std::max(0.0f, baseAmount);
    // IsInMode is also false without a session, so the bonus applies there too.
    if (!SessionInfo::IsInMode(GamePlayRoomMode::JumpEvolution)) {
        amount += static_cast<float>(DataManager::Instance().GetCompanionCoinBonusSumEquipped());
    }
    AddGameCoin(amount);
}

bool CurrencyApproximatelyEquals(float a, float b) { return std::abs(a - b) < kSmallestCoinChange; }

int GameDiamond() { return GetInt(KeyPref::GAME_DIAMOND); }
void SetGameDiamond(int value) { SetCounter<EventGameDiamondChanged>(KeyPref::GAME_DIAMOND, value); }
// Plain int addition past the largest value is undefined behaviour, and a sum wrapped to a
// negative number would be stored as 0.
void AddGameDiamond(int amount) { SetGameDiamond(SaturatingAdd(GameDiamond(), amount)); }

int EvoCupCount() { return GetInt(KeyPref::EVO_CUP_COUNT); }
void SetEvoCupCount(int value) { SetCounter<EventEvoCupChanged>(KeyPref::EVO_CUP_COUNT, value); }
void AddEvoCupCount(int amount) { SetEvoCupCount(SaturatingAdd(EvoCupCount(), amount)); }

int BoosterJetpackFreeUses() { return GetInt(KeyPref::BOOSTER_JETPACK_FREE_USES); }
void SetBoosterJetpackFreeUses(int value) {
    SetCounter<EventBoosterJetpackFreeUsesChanged>(KeyPref::BOOSTER_JETPACK_FREE_USES, value);
}
// A negative amount uses up free uses; SetCounter stops the count at 0, so this does not tell
// whether enough were left.
void AddBoosterJetpackFreeUses(int amount) {
    SetBoosterJetpackFreeUses(SaturatingAdd(BoosterJetpackFreeUses(), amount));
}

int BoosterShieldFreeUses() { return GetInt(KeyPref::BOOSTER_SHIELD_FREE_USES); }
void SetBoosterShieldFreeUses(int value) {
    SetCounter<EventBoosterShieldFreeUsesChanged>(KeyPref::BOOSTER_SHIELD_FREE_USES, value);
}
void AddBoosterShieldFreeUses(int amount) { SetBoosterShieldFreeUses(SaturatingAdd(BoosterShieldFreeUses(), amount)); }

int BoosterEvoJumpPowerDoubleFreeUses() { return GetInt(KeyPref::BOOSTER_EVO_JUMP_POWER_DOUBLE_FREE_USES); }
void SetBoosterEvoJumpPowerDoubleFreeUses(int value) {
    SetCounter<EventBoosterEvoJumpPowerDoubleFreeUsesChanged>(KeyPref::BOOSTER_EVO_JUMP_POWER_DOUBLE_FREE_USES, value);
}
void AddBoosterEvoJumpPowerDoubleFreeUses(int amount) {
    SetBoosterEvoJumpPowerDoubleFreeUses(SaturatingAdd(BoosterEvoJumpPowerDoubleFreeUses(), amount));
}

int MaxSlotPetBag() { return GetInt(KeyPref::MAX_COMPANION_PET_BAG, kDefaultPetBagSize); }
void SetMaxSlotPetBag(int value) { SetInt(KeyPref::MAX_COMPANION_PET_BAG, std::max(1, value)); }

// Before any slot count is saved this gives 3, or fewer for a smaller bag: 2 for a bag of 2.
int CompanionPetEquipSlots() {
    if (!HasKey(KeyPref::COMPANION_PET_EQUIP_SLOTS)) return std::clamp(MaxSlotPetBag(), 1, kDefaultPetEquipSlots);
    // The limit is applied again on reading because the bag size may have been lowered since the
    // slots were saved: 10 saved slots give 5 once the bag holds 5.
    return LimitEquipSlots(GetInt(KeyPref::COMPANION_PET_EQUIP_SLOTS, 1));
}

void SetCompanionPetEquipSlots(int value) { SetInt(KeyPref::COMPANION_PET_EQUIP_SLOTS, LimitEquipSlots(value)); }

// The default of -1 lies below id 0, so registering shoe 0 still counts as progress.
int JumpEvoLegsMaxProgressUnlockedId() { return GetInt(KeyPref::JUMPEVO_LEGS_MAX_PROGRESS_ID, -1); }

void RegisterJumpEvoLegsProgressUnlock(int shoeId) {
    if (JumpEvoLegsMaxProgressUnlockedId() < shoeId) SetInt(KeyPref::JUMPEVO_LEGS_MAX_PROGRESS_ID, shoeId);
}

int JumpEvoPetMaxProgressUnlockedId() { return GetInt(KeyPref::JUMPEVO_PET_MAX_PROGRESS_ID, -1); }

// Compares ids as ranks, so a higher id must mean a later pet. Registering 4 and then 2 leaves 4.
void RegisterJumpEvoPetProgressUnlock(int petId) {
    if (JumpEvoPetMaxProgressUnlockedId() < petId) SetInt(KeyPref::JUMPEVO_PET_MAX_PROGRESS_ID, petId);
}

// Sound effects, music and vibration count as on until the player's choice is saved.
bool CanPlaySoundFX() { return GetBool(KeyPref::SOUND_VFX, true); }
void SetCanPlaySoundFX(bool value) { SetBool(KeyPref::SOUND_VFX, value); }
bool CanPlaySoundBG() { return GetBool(KeyPref::SOUND_BG, true); }
void SetCanPlaySoundBG(bool value) { SetBool(KeyPref::SOUND_BG, value); }
bool CanPlayVibarate() { return GetBool(KeyPref::VIBARATE, true); }
void SetCanPlayVibarate(bool value) { SetBool(KeyPref::VIBARATE, value); }
float PrefSpeedX() { return GetFloat(kLookSpeedX, 1); }
void SetPrefSpeedX(float value) { SetFloat(kLookSpeedX, value); }
float PrefSpeedY() { return GetFloat(kLookSpeedY, 1); }
void SetPrefSpeedY(float value) { SetFloat(kLookSpeedY, value); }
// The slider's position and the speeds it stands for are separate values. No setter here updates
// the other, so a caller that changes one must save both; the same goes for the field of view
// below.
float PrefSliderSpeedValue() { return GetFloat(kLookSpeedSlider, 0.5f); }
void SetPrefSliderSpeedValue(float value) { SetFloat(kLookSpeedSlider, value); }
float PrefViewValue() { return GetFloat(kFieldOfView, 60); }
void SetPrefViewValue(float value) { SetFloat(kFieldOfView, value); }
float PrefSliderValue() { return GetFloat(kFieldOfViewSlider, 0.5f); }
void SetPrefSliderValue(float value) { SetFloat(kFieldOfViewSlider, value); }

// The ids are stored unchecked. The model, evolution pet and baby start at 0, a real id, while
// legs and wing start at -1 for nothing worn.
int IDModel() { return GetInt(KeyPref::ID_MODEL, 0); }
void SetIDModel(int value) { SetInt(KeyPref::ID_MODEL, value); }
int IDModel_EvoPet() { return GetInt(KeyPref::ID_MODEL_EVOPET, 0); }
void SetIDModel_EvoPet(int value) { SetInt(KeyPref::ID_MODEL_EVOPET, value); }
int IDModel_JumpEvoLegs() { return GetInt(KeyPref::ID_MODEL_JUMPEVO_LEGS, -1); }
void SetIDModel_JumpEvoLegs(int value) { SetInt(KeyPref::ID_MODEL_JUMPEVO_LEGS, value); }
int IDModel_Baby() { return GetInt(KeyPref::ID_MODEL_BABY, 0); }
void SetIDModel_Baby(int value) { SetInt(KeyPref::ID_MODEL_BABY, value); }
int IDWing() { return GetInt(KeyPref::ID_WING, -1); }
void SetIDWing(int value) { SetInt(KeyPref::ID_WING, value); }
int KeyboardID() { return GetInt(KeyPref::KEYBOARD_ID, 3); }
void SetKeyboardID(int value) { SetInt(KeyPref::KEYBOARD_ID, value); }

float JumpHeightMultAddCurrent() { return GetFloat(KeyPref::JUMP_HEIGHT_MULT_ADD_CURRENT, 0); }
void SetJumpHeightMultAddCurrent(float value) { SetFloat(KeyPref::JUMP_HEIGHT_MULT_ADD_CURRENT, value); }
int JumpUpgradeLevel() { return GetInt(KeyPref::JUMP_UPGRADE_LEVEL, 1); }
void SetJumpUpgradeLevel(int value) { SetInt(KeyPref::JUMP_UPGRADE_LEVEL, value); }

// This default and that of ListLock both have twelve entries. The text is stored as given, so the
// caller must keep the two lists the same length.
std::string ListBtn() { return GetString(KeyPref::LIST_BTN, "1,2,3,4,5,6,7,8,9,10,11,12"); }
void SetListBtn(std::string_view value) { SetString(KeyPref::LIST_BTN, value); }
std::string ListLock() { return GetString(KeyPref::LIST_LOCK, "1,1,1,1,1,1,1,1,1,1,1,1"); }
void SetListLock(std::string_view value) { SetString(KeyPref::LIST_LOCK, value); }

// Starts at 1, not 0, when nothing has been saved.
int CountPlay() { return GetInt(KeyPref::COUNT_PLAY, 1); }
void SetCountPlay(int value) { SetInt(KeyPref::COUNT_PLAY, value); }
bool FirstShowCheckPoint() { return GetBool(KeyPref::FIRST_SHOW_CHECK_POINT, false); }
void SetFirstShowCheckPoint(bool value) { SetBool(KeyPref::FIRST_SHOW_CHECK_POINT, value); }
bool RemoveAdsUIPromptAllowedThisEntry() { return GetBool(KeyPref::REMOVE_ADS_UI_PROMPT_ALLOWED_THIS_ENTRY, false); }
void SetRemoveAdsUIPromptAllowedThisEntry(bool value) {
    SetBool(KeyPref::REMOVE_ADS_UI_PROMPT_ALLOWED_THIS_ENTRY, value);
}
bool VipKeyboardSectionUnlocked() { return GetBool(KeyPref::KEYBOARD_VIP_SECTION_UNLOCKED, false); }
void SetVipKeyboardSectionUnlocked(bool value) { SetBool(KeyPref::KEYBOARD_VIP_SECTION_UNLOCKED, value); }
// ClearData removes this flag and the next one, so both return to false with the progress.
bool IsEquipWeapon() { return GetBool(KeyPref::IS_EQUIP_WEAPON, false); }
void SetIsEquipWeapon(bool value) { SetBool(KeyPref::IS_EQUIP_WEAPON, value); }
bool IsEquipKey() { return GetBool(KeyPref::IS_EQUIP_KEY, false); }
void SetIsEquipKey(bool value) { SetBool(KeyPref::IS_EQUIP_KEY, value); }
bool IsRating() { return GetBool(KeyPref::IS_RATE, false); }
void SetIsRating(bool value) { SetBool(KeyPref::IS_RATE, value); }
// Unlike the counters above, this is stored without a lower limit and announces nothing.
int Heart() { return GetInt(KeyPref::HEART, 2); }
void SetHeart(int value) { SetInt(KeyPref::HEART, value); }
int NoAds() { return GetInt(KeyPref::NO_ADS, 0); }
void SetNoAds(int value) { SetInt(KeyPref::NO_ADS, value); }

}  // namespace Pref
