/*
 * Checks the saved player data behind Pref through its setters, its getters and the raw
 * Preferences keys. The two tests of amounts build their listener before the first setter runs,
 * since it hears only what is sent afterwards. Raw keys are read and written to pin their spelling
 * and the correction made when a stored value is read.
 */
#include "data/saves/pref.h"

#include <limits>

#include "data/counter_events.h"
#include "data/item_events.h"
#include "data/saves/key_pref.h"
#include "data/splash_scene_manager.h"
#include "support/engine_test.h"

namespace {

using ::testing::ElementsAre;
using PrefTest = EngineTest;

// Keeps the amounts in the order heard, so one comparison covers both the values and the silences
// between them.
template <class Record>
struct Amounts final : TovEventListener<Record> {
    Amounts() { EventStartListening(*this); }
    void OnEvent(const Record& event) override { heard.push_back(event.amount); }
    std::vector<double> heard;
};

TEST_F(PrefTest, ACounterStaysInRangeAndAnnouncesOnlyChanges) {
    constexpr int kMost = std::numeric_limits<int>::max();
    Amounts<EventGameDiamondChanged> diamonds;
    // The repeated 3 is silent, and -5 becomes 0, which makes the second -5 no change. Adding the
    // largest int to 7 stops at that int instead of wrapping, so the final 1 changes nothing.
    for (const int value : {3, 3, -5, -5}) Pref::SetGameDiamond(value);
    for (const int amount : {7, kMost, 1}) Pref::AddGameDiamond(amount);
    EXPECT_THAT(diamonds.heard, ElementsAre(3, 0, 7, kMost));
}

TEST_F(PrefTest, CoinsStayFiniteAndTinyChangesAreStoredSilently) {
    using Limits = std::numeric_limits<float>;
    Amounts<EventGameCoinChanged> coins;
    Preferences::SetFloat("GameCoin", -10);
    EXPECT_EQ(Pref::GameCoin(), 0);
    // Only 1 is announced here: 0 is already the value, 1.00005 is stored but too close to 1 to
    // announce, and infinity and NaN leave it alone.
    for (const float value : {0.0f, 1.0f, 1.00005f, Limits::infinity(), Limits::quiet_NaN()}) Pref::SetGameCoin(value);
    EXPECT_EQ(Pref::GameCoin(), 1.00005f);
    Pref::AddGameCoin(Limits::max());
    Pref::AddGameCoin(Limits::max());
    EXPECT_THAT(coins.heard, ElementsAre(1, Limits::max()));
}

TEST_F(PrefTest, CheckpointsAreKeptByMapAndTheRecordOnlyRises) {
    SplashSceneManager::Instance().SetCurrentScene(SceneType::Worm);
    Pref::SetCheckPoint(5);
    Pref::SetCheckPoint(2);
    EXPECT_EQ(Preferences::GetInt("CHECK_POINTWorm"), 2);
    Pref::ResetCheckpointsExceptMaxForScene(SceneType::Worm);
    EXPECT_EQ(Pref::CheckPoint(), 0);
    EXPECT_EQ(Preferences::GetInt("CHECK_POINT_MAXWorm"), 5);

    // This scene uses the key without a map name.
    SplashSceneManager::Instance().SetCurrentScene(SceneType::SecondLoading);
    Pref::SetCheckPoint(7);
    EXPECT_EQ(Preferences::GetInt("CHECK_POINT"), 7);

    Pref::SetMapCompleted(SceneType::Worm, true);
    Pref::SetIDModel(4);
    Pref::ClearData();
    for (const char* key : {"CHECK_POINT", "CHECK_POINT_MAXWorm", "MapCompletedWorm"}) {
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
    }
    EXPECT_EQ(Pref::IDModel(), 4);
}

TEST_F(PrefTest, PetSlotsFitTheBag) {
    const struct {
        int bag;
        std::optional<int> stored;
        int slots;
    } cases[] = {{50, {}, 3}, {2, {}, 2}, {-4, {}, 1}, {50, 0, 1}, {5, 7, 5}};
    // Rows without a stored value come first, since the loop never removes the key. With nothing
    // stored the count is 3, lowered to 2 by a bag of 2 and kept at 1 by a bag of -4.
    for (const auto& [bag, stored, slots] : cases) {
        Pref::SetMaxSlotPetBag(bag);
        if (stored) Preferences::SetInt(KeyPref::COMPANION_PET_EQUIP_SLOTS, *stored);
        EXPECT_EQ(Pref::CompanionPetEquipSlots(), slots) << bag;
    }
}

TEST_F(PrefTest, TheVipSectionIsAnnouncedOnce) {
    int announcements = 0;
    KeyboardSkinShopEvents::VipSectionUnlockChanged().Connect(AddObject(), [&] { ++announcements; });
    KeyboardSkinShopEvents::MarkVipKeyboardSectionUnlocked();
    KeyboardSkinShopEvents::MarkVipKeyboardSectionUnlocked();
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(Preferences::GetInt("KeyboardVipSectionUnlocked"), 1);
}

}  // namespace
