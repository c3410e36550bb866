#pragma once

#include <string_view>

#include "data/scene_type.h"
#include "engine/storage/preferences.h"

/// The keys of the saved values that several places in the game share. Existing saves rely on every spelling.
namespace KeyPref {

inline constexpr std::string_view kCheckPoint = "CHECK_POINT";
inline constexpr std::string_view kCheckPointMax = "CHECK_POINT_MAX";
inline constexpr std::string_view kCheckPointCurrent = "CHECK_POINT_CURRENT";
inline constexpr std::string_view kTimePlay = "TIME_PLAY";
inline constexpr std::string_view kFirstShowCheckPoint = "FIRST_SHOW_CHECK_POINT";
inline constexpr std::string_view kRemoveAdsUiPromptAllowedThisEntry = "REMOVE_ADS_UI_PROMPT_ALLOWED_THIS_ENTRY";
inline constexpr std::string_view kIsEquipWeapon = "IsEquipWeapon";
inline constexpr std::string_view kIsEquipKey = "IsEquipKey";
inline constexpr std::string_view kSoundVfx = "SOUND_VFX";
inline constexpr std::string_view kSoundBg = "SOUND_BG";
inline constexpr std::string_view kVibarate = "VIBARATE";
inline constexpr std::string_view kIsRate = "IS_RATE";
inline constexpr std::string_view kCountPlay = "COUNT_PLAY";
inline constexpr std::string_view kOldLevel = "OLD_LEVEL";
inline constexpr std::string_view kIsBuy = "IS_BUY";
inline constexpr std::string_view kIdModel = "ID_MODEL";
inline constexpr std::string_view kIdModelEvoPet = "ID_MODEL_EVOPET";
inline constexpr std::string_view kIdModelJumpEvoLegs = "ID_MODEL_JUMPEVO_LEGS";
inline constexpr std::string_view kJumpEvoLegsMaxProgressId = "JUMPEVO_LEGS_MAX_PROGRESS_ID";
inline constexpr std::string_view kJumpEvoPetMaxProgressId = "JUMPEVO_PET_MAX_PROGRESS_ID";
inline constexpr std::string_view kIdModelBaby = "ID_MODEL_BABY";
inline constexpr std::string_view kIdWing = "ID_WING";
inline constexpr std::string_view kHeart = "HEART";
inline constexpr std::string_view kNoAds = "NO_ADS";
inline constexpr std::string_view kListBtn = "LIST_BTN";
inline constexpr std::string_view kListLock = "LIST_LOCK";
inline constexpr std::string_view kMapModeUnlocked = "MapModeUnlocked";
inline constexpr std::string_view kMapCompleted = "MapCompleted";
inline constexpr std::string_view kJumpHeightMultAddCurrent = "JumpHeightMultAddCurrent";
inline constexpr std::string_view kJumpUpgradeLevel = "JumpUpgradeLevel";
inline constexpr std::string_view kEvoCupCount = "EvoCupCount";
inline constexpr std::string_view kGameCoin = "GameCoin";
inline constexpr std::string_view kGameDiamond = "GameDiamond";
inline constexpr std::string_view kCompanionPetBagJson = "CompanionPetBagJson";
inline constexpr std::string_view kMaxCompanionPetBag = "MaxCompanionPetBag";
inline constexpr std::string_view kCompanionPetEquipSlots = "CompanionPetEquipSlots";
inline constexpr std::string_view kFinishTutorialUiGachaPet = "KEY_FINISH_TUTORIAL_UI_GACHA_PET";
inline constexpr std::string_view kTutorialJumpEvoLineStage = "KEY_TUTORIAL_JUMPEVO_LINE_STAGE";
inline constexpr std::string_view kTutorialJumpEvoFirstCup = "KEY_TUTORIAL_JUMPEVO_FIRST_CUP";
inline constexpr std::string_view kTutorialJumpEvoShoeShop = "KEY_TUTORIAL_JUMPEVO_SHOE_SHOP";
inline constexpr std::string_view kFinishTutorialJumpEvoFirstGacha = "KEY_FINISH_TUTORIAL_JUMPEVO_FIRST_GACHA";
inline constexpr std::string_view kFinishTutorialUiEvoHand = "KEY_FINISH_TUTORIAL_UI_EVO_HAND";
inline constexpr std::string_view kFinishFirstEvolveForStarterPackBtn = "KEY_FINISH_FIRST_EVOLVE_FOR_STARTER_PACK_BTN";
inline constexpr std::string_view kAmountAdsViewClampEgg = "AMOUNT_ADS_VIEW_CLAMP_EGG";
inline constexpr std::string_view kStarterPackRemainSeconds = "StarterPackRemainSeconds";
inline constexpr std::string_view kBoosterJetpackFreeUses = "BoosterJetpackFreeUses";
inline constexpr std::string_view kBoosterShieldFreeUses = "BoosterShieldFreeUses";
inline constexpr std::string_view kBoosterEvoJumpPowerDoubleFreeUses = "BoosterEvoJumpPowerDoubleFreeUses";
inline constexpr std::string_view kKeyboardId = "KeyboardID";
inline constexpr std::string_view kKeyboardVipSectionUnlocked = "KeyboardVipSectionUnlocked";

/// Whether the checkpoint, its record and the play time are kept under the scene's name: for Home and the maps.
constexpr bool StoresProgressPerScene(SceneType scene) {
    return scene == SceneType::Home || (scene >= SceneType::JumpEvolution && scene <= SceneType::Watermelon);
}

/// The key followed by the scene's name.
inline PreferenceKey ForScene(std::string_view key, SceneType scene) { return {key, ToString(scene)}; }
/// The same where the scene stores progress of its own, else the bare key.
inline PreferenceKey ProgressKey(std::string_view key, SceneType scene) {
    return StoresProgressPerScene(scene) ? ForScene(key, scene) : PreferenceKey(key, "");
}

inline PreferenceKey CheckPointForScene(SceneType scene) { return ForScene(kCheckPoint, scene); }
inline PreferenceKey CheckPointMaxForScene(SceneType scene) { return ForScene(kCheckPointMax, scene); }
inline PreferenceKey CheckPointCurrentForScene(SceneType scene) { return ForScene(kCheckPointCurrent, scene); }
inline PreferenceKey TimePlayForScene(SceneType scene) { return ForScene(kTimePlay, scene); }
inline PreferenceKey MapUnlockedForScene(SceneType scene) { return ForScene(kMapModeUnlocked, scene); }
inline PreferenceKey MapCompletedForScene(SceneType scene) { return ForScene(kMapCompleted, scene); }

}  // namespace KeyPref
