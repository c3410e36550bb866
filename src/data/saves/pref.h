#pragma once

#include <string>
#include <string_view>

#include "data/scene_type.h"

/// The game's saved values, by name. Nothing is cached here, so every reader sees the same value.
namespace Pref {

// Progress. What takes no scene is that of the active progress scene.

/// The play session's progress scene, or outside a session the scene loader's current one.
SceneType GetActiveProgressScene();
/// The checkpoint to respawn at. Setting it also raises the record.
int CheckPoint();
void SetCheckPoint(int index);
/// The furthest checkpoint ever reached.
int CheckPointMax();
void SetCheckPointMax(int index);
int GetCheckPoint(SceneType scene);
int GetCheckPointMax(SceneType scene);
/// The furthest checkpoint of the current run.
int GetCheckPointCurrent(SceneType scene);
bool IsMapModeUnlocked(SceneType scene);
bool IsMapCompleted(SceneType scene);
/// These three are on disk when they return.
void ResetCheckpointsExceptMaxForScene(SceneType scene);
void SetMapModeUnlocked(SceneType scene, bool unlocked);
void SetMapCompleted(SceneType scene, bool completed);
/// Forgets the progress of every scene.
void ClearData();

// Counters. They never go below 0 and announce each change on the event bus; adding saturates.

float GameCoin();
/// What is not a finite number is ignored.
void SetGameCoin(float value);
void AddGameCoin(float amount);
/// Outside the jump-evolution mode the equipped pets add their bonus.
void AddGameCoinFromPickup(float baseAmount);
bool CurrencyApproximatelyEquals(float a, float b);
int GameDiamond();
void SetGameDiamond(int value);
void AddGameDiamond(int amount);
int EvoCupCount();
void SetEvoCupCount(int value);
void AddEvoCupCount(int amount);
int BoosterJetpackFreeUses();
void SetBoosterJetpackFreeUses(int value);
void AddBoosterJetpackFreeUses(int amount);
int BoosterShieldFreeUses();
void SetBoosterShieldFreeUses(int value);
void AddBoosterShieldFreeUses(int amount);
int BoosterEvoJumpPowerDoubleFreeUses();
void SetBoosterEvoJumpPowerDoubleFreeUses(int value);
void AddBoosterEvoJumpPowerDoubleFreeUses(int amount);

// The pet bag's limits, both at least 1.

int MaxSlotPetBag();
void SetMaxSlotPetBag(int value);
/// Never more than the bag holds.
int CompanionPetEquipSlots();
void SetCompanionPetEquipSlots(int value);

// The furthest shoe and evolution pet ever owned, or -1. Registering never lowers them.

int JumpEvoLegsMaxProgressUnlockedId();
void RegisterJumpEvoLegsProgressUnlock(int shoeId);
int JumpEvoPetMaxProgressUnlockedId();
void RegisterJumpEvoPetProgressUnlock(int petId);

// Settings.

bool CanPlaySoundFX();
void SetCanPlaySoundFX(bool value);
bool CanPlaySoundBG();
void SetCanPlaySoundBG(bool value);
bool CanPlayVibarate();
void SetCanPlayVibarate(bool value);
float PrefSpeedX();
void SetPrefSpeedX(float value);
float PrefSpeedY();
void SetPrefSpeedY(float value);
float PrefSliderSpeedValue();
void SetPrefSliderSpeedValue(float value);
float PrefViewValue();
void SetPrefViewValue(float value);
float PrefSliderValue();
void SetPrefSliderValue(float value);

// What is worn, by catalogue id; -1 is nothing.

int IDModel();
void SetIDModel(int value);
int IDModel_EvoPet();
void SetIDModel_EvoPet(int value);
int IDModel_JumpEvoLegs();
void SetIDModel_JumpEvoLegs(int value);
int IDModel_Baby();
void SetIDModel_Baby(int value);
int IDWing();
void SetIDWing(int value);
int KeyboardID();
void SetKeyboardID(int value);

// Jump power, and the jumps that it has unlocked.

float JumpHeightMultAddCurrent();
void SetJumpHeightMultAddCurrent(float value);
int JumpUpgradeLevel();
void SetJumpUpgradeLevel(int value);

// The order of the map buttons and their lock flags, separated by commas.

std::string ListBtn();
void SetListBtn(std::string_view value);
std::string ListLock();
void SetListLock(std::string_view value);

// Other flags and counts.

int CountPlay();
void SetCountPlay(int value);
bool FirstShowCheckPoint();
void SetFirstShowCheckPoint(bool value);
bool RemoveAdsUIPromptAllowedThisEntry();
void SetRemoveAdsUIPromptAllowedThisEntry(bool value);
bool VipKeyboardSectionUnlocked();
void SetVipKeyboardSectionUnlocked(bool value);
bool IsEquipWeapon();
void SetIsEquipWeapon(bool value);
bool IsEquipKey();
void SetIsEquipKey(bool value);
bool IsRating();
void SetIsRating(bool value);
int Heart();
void SetHeart(int value);
int NoAds();
void SetNoAds(int value);

}  // namespace Pref
