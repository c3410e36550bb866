// Whatever the save holds, every kind of map can be played.
#include <limits>

#include "accessory/as_pref.h"
#include "data/saves/key_pref.h"
#include "engine/graphics/camera.h"
#include "flow/session/game_manager.h"
#include "platform/preference_database.h"
#include "player/player_controller.h"
#include "playtest/random_player.h"
#include "support/game_test.h"

namespace {

using Whole = std::int64_t;

// Lists the keys to be damaged: fixed names, then prefixes completed by a scene, an item number or
// an equipment type. The list is kept by hand, so a newly saved key is spared until it is added
// here. A key that came up twice would do no harm, because LaunchDamaged gathers them by key.
std::vector<std::string> AllKeys() {
    using namespace KeyPref;
    using namespace AccessorySystem;
    constexpr int kHighestId = 20;
    // clang-format off
    const std::initializer_list<std::string_view> plain{
        CHECK_POINT, CHECK_POINT_MAX, TIME_PLAY, FIRST_SHOW_CHECK_POINT, REMOVE_ADS_UI_PROMPT_ALLOWED_THIS_ENTRY,
        IS_EQUIP_WEAPON, IS_EQUIP_KEY, SOUND_VFX, SOUND_BG, VIBARATE, IS_RATE, COUNT_PLAY, ID_MODEL, ID_MODEL_EVOPET,
        ID_MODEL_JUMPEVO_LEGS, JUMPEVO_LEGS_MAX_PROGRESS_ID, JUMPEVO_PET_MAX_PROGRESS_ID, ID_MODEL_BABY, ID_WING, HEART, NO_ADS,
        LIST_BTN, LIST_LOCK, JUMP_HEIGHT_MULT_ADD_CURRENT, JUMP_UPGRADE_LEVEL, EVO_CUP_COUNT, GAME_COIN, GAME_DIAMOND,
        COMPANION_PET_BAG_JSON, MAX_COMPANION_PET_BAG, COMPANION_PET_EQUIP_SLOTS, KEY_FINISH_TUTORIAL_UI_GACHA_PET,
        KEY_TUTORIAL_JUMPEVO_LINE_STAGE, KEY_TUTORIAL_JUMPEVO_FIRST_CUP, KEY_TUTORIAL_JUMPEVO_SHOE_SHOP, KEY_FINISH_TUTORIAL_JUMPEVO_FIRST_GACHA,
        KEY_FINISH_TUTORIAL_UI_EVO_HAND, KEY_FINISH_FIRST_EVOLVE_FOR_STARTER_PACK_BTN, STARTER_PACK_REMAIN_SECONDS,
        BOOSTER_JETPACK_FREE_USES, BOOSTER_SHIELD_FREE_USES, BOOSTER_EVO_JUMP_POWER_DOUBLE_FREE_USES, KEYBOARD_ID,
        KEYBOARD_VIP_SECTION_UNLOCKED, ASPrefKey::CHARACTER_PREF_KEY, ASPrefKey::ACCESSORY_PACK_KEY, ASPrefKey::CURRENCY_KEY,
        "InitialSpeedX", "InitialSpeedY", "_initialSliderSpeedValue", "InitialViewValue", "InitialSliderValue",
        "GoldBrick_FreeClaimed", "IS_FIRST_TIME_LOGIN", "ControlHintsMap", "IsABJetpack", "IsShowPopupWalk",
        "IsChangeBGAccessoryItem", "IsShowAccessorySystem", "IsUseBaseAccessorySystem", "TestBabyBack"};
    // Some of these prefixes are also saved on their own, and so stand in the plain list as well.
    const std::initializer_list<std::string_view> perScene{
        CHECK_POINT, CHECK_POINT_MAX, CHECK_POINT_CURRENT, TIME_PLAY, MAP_MODE_UNLOCKED, MAP_COMPLETED};
    const std::initializer_list<std::string_view> perItem{
        "IsBuy", "CurrentAds", "IsBuyWing", "CurrentAdsWing", "IsBuy_Shoe", "ShoeAds", "IsBuyKeyboard",
        "CurrentAdsKeyboard", "IsBuy_Stair", "CurrentAds_Stair", "IsBuy_EvoPet", "EvoPetAds", "CompanionPetWalkAds",
        "AMOUNT_ADS_VIEW_CLAMP_EGG_", "ItemUnlockGem", "ItemUnlockReward", ASPrefKey::ITEM_CURRENT_ADS};
    // clang-format on

    std::vector<std::string> keys(plain.begin(), plain.end());
    for (const std::string_view prefix : perScene) {
        for (const std::string_view scene : kSceneTypeNames) keys.push_back(fmt::format("{}{}", prefix, scene));
    }
    for (const std::string_view prefix : perItem) {
        // The number follows the prefix directly: IsBuy gives IsBuy0 to IsBuy20, 21 keys for each
        // prefix.
        for (int id = 0; id <= kHighestId; ++id) keys.push_back(fmt::format("{}{}", prefix, id));
    }
    for (const EquipType type : kEquipTypes) {
        // Only these keys have an underscore between prefix and name.
        keys.push_back(fmt::format("{}_{}", ASPrefKey::ACCESSORY_PREF_KEY, ToString(type)));
    }
    return keys;
}

// Repeats the pet text with commas between: BagOf("{}", 3) gives {"ListPetType":[{},{},{}]}. The
// text goes in as it is and may hold several pets; a count below 1 still gives one copy.
std::string BagOf(std::string_view pet, int count) {
    std::string pets(pet);
    for (int i = 1; i < count; ++i) pets.append(",").append(pet);
    return R"({"ListPetType":[)" + pets + "]}";
}

/// One value in place of every saved value.
struct Damage {
    // Ends up in the test's name, so it must be unique and made of letters and digits.
    const char* name;
    PreferenceValue value;
};

// Covers each kind of stored value: text, whole number and fraction. Wide fits 64 bits but not 32,
// and 3e38 is just below the largest float. StrangePets repeats a pair of pets three times, which
// makes six. The 300 bonuses of -1e300 add up to -3e302, which a double still holds and a float
// does not.
std::vector<Damage> Damages() {
    return {
        {"Text", "\xff{%s,,-1"},
        {"Zero", Whole{0}},
        {"Negative", Whole{-7}},
        {"Unknown", Whole{9999}},
        {"Highest", Whole{std::numeric_limits<int>::max()}},
        {"Lowest", Whole{std::numeric_limits<int>::min()}},
        {"Wide", std::numeric_limits<Whole>::max()},
        {"Huge", 3e38},
        {"HugeNegative", -3e38},
        {"Infinite", std::numeric_limits<double>::infinity()},
        {"StrangePets", BagOf(R"({"ID":-5,"GoldBonus":1e300,"IsUse":true},{"ID":"x","GoldBonus":[],"IsUse":7})", 3)},
        {"TooManyPets", BagOf(R"({"ID":1,"GoldBonus":-1e300,"IsUse":true})", 300)},
    };
}

class DamagedSave : public GameTest, public testing::WithParamInterface<Damage> {
protected:
    void LaunchDamaged(std::uint64_t seed) {
        // The last game has to be gone before emplace below deletes the folder it was using.
        game.reset();
        PreferenceChanges damage;
        for (const std::string& key : AllKeys()) damage[key] = GetParam().value;
        // Committed before the launch, so the game finds the damage at its very first read.
        ASSERT_TRUE((*OpenPreferenceDatabase(_data.emplace().Path()))->Commit(damage));
        GameDriver::Options options = RandomPlayer::OptionsFor(seed);
        // Set after OptionsFor, so that the game opens the damaged folder whatever the seed chose.
        options.dataFolder = _data->Path();
        Launch(options);
    }

    // Checks jump, run and look in a map just opened. The player must still be at the start, where
    // holding W leads towards greater z.
    void ExpectControlsToAnswer() {
        const SceneObject& player = GameManager::Instance()->Player()->Object();
        const Vec3 start = player.Position();
        game->Key("Space", true);
        EXPECT_TRUE(game->WaitUntil([&] { return player.Position().y > start.y + 0.5f; }, 1)) << "no jump";
        game->Key("Space", false);
        game->Key("W", true);
        EXPECT_TRUE(game->WaitUntil([&] { return player.Position().z > start.z + 0.5f; }, 1)) << "no run";
        game->Key("W", false);

        const Camera& camera = *Camera::Main();
        const Vec3 heading = camera.Object().Forward();
        game->Touch(0, GameDriver::Finger::Down, {600, 300});
        for (const float x : {620, 640}) game->Touch(0, GameDriver::Finger::Move, {x, 300});
        game->Touch(0, GameDriver::Finger::Up, {640, 300});
        // The drag covers 40 pixels. The sliders allow 5 to 45 degrees for 100 pixels, so any
        // valid speed turns the camera by 2 to 18 degrees, which is 10 give or take 8. An angle
        // that is not a number fails as well.
        EXPECT_THAT(YawOf(camera.Object().Forward()) - YawOf(heading), testing::FloatNear(10, 8));
        EXPECT_THAT(camera.settings.fieldOfView, testing::FloatNear(55, 10));
    }

    // The folder belongs to this class and would be destroyed before the game, which belongs to
    // the base; closing the game here keeps its files in place until it is done.
    void TearDown() override { game.reset(); }

private:
    std::optional<TemporaryFolder> _data;
};

TEST_P(DamagedSave, NeverStopsAMapFromBeingPlayed) {
    constexpr const char* kUnknownBody = "Asset missing for id";
    constexpr std::uint64_t kBundledServer = 0;
    constexpr std::uint64_t kExampleServer = 1;
    const std::pair<const char*, std::uint64_t> visits[] = {
        {"Obby", kBundledServer}, {"JumpEvolution", kBundledServer}, {"Guess", kExampleServer}};
    for (const auto& [map, seed] : visits) {
        SCOPED_TRACE(map);
        // Every visit gets a new damaged folder, because playing the map before may have written
        // good values over the bad ones.
        LaunchDamaged(seed);
        game->Open(map);
        game->Wait(1);
        // Comes before the random play, which would leave the player anywhere and the sliders
        // changed.
        ExpectControlsToAnswer();
        RandomPlayer(*game, seed, kUnknownBody).Play(map, 30);
        // Once for the skin and once for the pet, should it stray into the other mode; then the first is taken.
        EXPECT_LE(log.TakeErrors(kUnknownBody), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, DamagedSave, testing::ValuesIn(Damages()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
