/*
 * Names the saved values and builds the keys of those kept per scene. Progress keys come in two
 * forms, bare or with a scene's name, and ProgressKey chooses between them, while ForScene adds
 * the name without asking. A reader and a writer must build the key the same way, or they reach
 * different values.
 */
#pragma once

#include <string_view>

#include "data/scene_type.h"
#include "engine/storage/preferences.h"

/// The keys of the saved values that several places in the game share. Existing saves rely on every spelling.
namespace KeyPref {

// This key, its record and the play time exist in both forms, which is why Pref::ClearData deletes
// the bare key as well as one for each scene.
inline constexpr std::string_view CHECK_POINT = "CHECK_POINT";
inline constexpr std::string_view CHECK_POINT_MAX = "CHECK_POINT_MAX";
// Pref reads and resets this only with a scene's name, even for a scene whose checkpoint uses the
// bare key.
inline constexpr std::string_view CHECK_POINT_CURRENT = "CHECK_POINT_CURRENT";
inline constexpr std::string_view TIME_PLAY = "TIME_PLAY";
inline constexpr std::string_view FIRST_SHOW_CHECK_POINT = "FIRST_SHOW_CHECK_POINT";
inline constexpr std::string_view REMOVE_ADS_UI_PROMPT_ALLOWED_THIS_ENTRY = "REMOVE_ADS_UI_PROMPT_ALLOWED_THIS_ENTRY";
// The text differs in style from the constant's name. Only the text reaches the save, so a
// constant can be renamed but its text cannot.
inline constexpr std::string_view IS_EQUIP_WEAPON = "IsEquipWeapon";
inline constexpr std::string_view IS_EQUIP_KEY = "IsEquipKey";
inline constexpr std::string_view SOUND_VFX = "SOUND_VFX";
inline constexpr std::string_view SOUND_BG = "SOUND_BG";
inline constexpr std::string_view VIBARATE = "VIBARATE";
inline constexpr std::string_view IS_RATE = "IS_RATE";
inline constexpr std::string_view COUNT_PLAY = "COUNT_PLAY";
inline constexpr std::string_view OLD_LEVEL = "OLD_LEVEL";
inline constexpr std::string_view IS_BUY = "IS_BUY";
inline constexpr std::string_view ID_MODEL = "ID_MODEL";
// The evolution pet that is worn; the furthest one registered has a key of its own below, so
// changing the worn pet leaves that record alone.
inline constexpr std::string_view ID_MODEL_EVOPET = "ID_MODEL_EVOPET";
inline constexpr std::string_view ID_MODEL_JUMPEVO_LEGS = "ID_MODEL_JUMPEVO_LEGS";
inline constexpr std::string_view JUMPEVO_LEGS_MAX_PROGRESS_ID = "JUMPEVO_LEGS_MAX_PROGRESS_ID";
inline constexpr std::string_view JUMPEVO_PET_MAX_PROGRESS_ID = "JUMPEVO_PET_MAX_PROGRESS_ID";
inline constexpr std::string_view ID_MODEL_BABY = "ID_MODEL_BABY";
inline constexpr std::string_view ID_WING = "ID_WING";
inline constexpr std::string_view HEART = "HEART";
inline constexpr std::string_view NO_ADS = "NO_ADS";
inline constexpr std::string_view LIST_BTN = "LIST_BTN";
inline constexpr std::string_view LIST_LOCK = "LIST_LOCK";
// Pref uses this and the next key only with a scene's name added.
inline constexpr std::string_view MAP_MODE_UNLOCKED = "MapModeUnlocked";
inline constexpr std::string_view MAP_COMPLETED = "MapCompleted";
inline constexpr std::string_view JUMP_HEIGHT_MULT_ADD_CURRENT = "JumpHeightMultAddCurrent";
inline constexpr std::string_view JUMP_UPGRADE_LEVEL = "JumpUpgradeLevel";
inline constexpr std::string_view EVO_CUP_COUNT = "EvoCupCount";
// Pref stores coins as a float, but diamonds and cups as whole numbers.
inline constexpr std::string_view GAME_COIN = "GameCoin";
inline constexpr std::string_view GAME_DIAMOND = "GameDiamond";
inline constexpr std::string_view COMPANION_PET_BAG_JSON = "CompanionPetBagJson";
inline constexpr std::string_view MAX_COMPANION_PET_BAG = "MaxCompanionPetBag";
// Pref limits this by the bag size above whenever it reads or writes it, so the two values belong
// together.
inline constexpr std::string_view COMPANION_PET_EQUIP_SLOTS = "CompanionPetEquipSlots";
inline constexpr std::string_view KEY_FINISH_TUTORIAL_UI_GACHA_PET = "KEY_FINISH_TUTORIAL_UI_GACHA_PET";
inline constexpr std::string_view KEY_TUTORIAL_JUMPEVO_LINE_STAGE = "KEY_TUTORIAL_JUMPEVO_LINE_STAGE";
inline constexpr std::string_view KEY_TUTORIAL_JUMPEVO_FIRST_CUP = "KEY_TUTORIAL_JUMPEVO_FIRST_CUP";
inline constexpr std::string_view KEY_TUTORIAL_JUMPEVO_SHOE_SHOP = "KEY_TUTORIAL_JUMPEVO_SHOE_SHOP";
inline constexpr std::string_view KEY_FINISH_TUTORIAL_JUMPEVO_FIRST_GACHA = "KEY_FINISH_TUTORIAL_JUMPEVO_FIRST_GACHA";
inline constexpr std::string_view KEY_FINISH_TUTORIAL_UI_EVO_HAND = "KEY_FINISH_TUTORIAL_UI_EVO_HAND";
inline constexpr std::string_view KEY_FINISH_FIRST_EVOLVE_FOR_STARTER_PACK_BTN =
    "KEY_FINISH_FIRST_EVOLVE_FOR_STARTER_PACK_BTN";
inline constexpr std::string_view AMOUNT_ADS_VIEW_CLAMP_EGG = "AMOUNT_ADS_VIEW_CLAMP_EGG";
inline constexpr std::string_view STARTER_PACK_REMAIN_SECONDS = "StarterPackRemainSeconds";
inline constexpr std::string_view BOOSTER_JETPACK_FREE_USES = "BoosterJetpackFreeUses";
inline constexpr std::string_view BOOSTER_SHIELD_FREE_USES = "BoosterShieldFreeUses";
inline constexpr std::string_view BOOSTER_EVO_JUMP_POWER_DOUBLE_FREE_USES = "BoosterEvoJumpPowerDoubleFreeUses";
inline constexpr std::string_view KEYBOARD_ID = "KeyboardID";
inline constexpr std::string_view KEYBOARD_VIP_SECTION_UNLOCKED = "KeyboardVipSectionUnlocked";

/// Whether the checkpoint, its record and the play time are kept under the scene's name: for Home and the maps.
constexpr bool StoresProgressPerScene(SceneType scene) {
    // Relies on the order of the enumeration: JumpEvolution is 2 and Watermelon 13, so of the
    // named scenes only SecondLoading, at 1, is left out. A scene inserted inside that range is
    // included without a change here, while one added after Watermelon is not.
    return scene == SceneType::Home || (scene >= SceneType::JumpEvolution && scene <= SceneType::Watermelon);
}

/// The key followed by the scene's name.
inline PreferenceKey ForScene(std::string_view key, SceneType scene) { return {key, ToString(scene)}; }
/// The same where the scene stores progress of its own, else the bare key.
inline PreferenceKey ProgressKey(std::string_view key, SceneType scene) {
    // For Obby, CHECK_POINT gets the scene's name added; for SecondLoading it stays bare, so all
    // scenes outside the range share one value.
    return StoresProgressPerScene(scene) ? ForScene(key, scene) : PreferenceKey(key, "");
}

// These helpers add the name for every scene. For SecondLoading this key therefore differs from
// the one that ProgressKey gives, and the two must not be mixed for the same value.
inline PreferenceKey CheckPointForScene(SceneType scene) { return ForScene(CHECK_POINT, scene); }
inline PreferenceKey CheckPointMaxForScene(SceneType scene) { return ForScene(CHECK_POINT_MAX, scene); }
inline PreferenceKey CheckPointCurrentForScene(SceneType scene) { return ForScene(CHECK_POINT_CURRENT, scene); }
inline PreferenceKey TimePlayForScene(SceneType scene) { return ForScene(TIME_PLAY, scene); }
inline PreferenceKey MapUnlockedForScene(SceneType scene) { return ForScene(MAP_MODE_UNLOCKED, scene); }
inline PreferenceKey MapCompletedForScene(SceneType scene) { return ForScene(MAP_COMPLETED, scene); }

}  // namespace KeyPref
