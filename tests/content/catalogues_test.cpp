/*
 * Loads the shipped catalogues through DataManager and checks rules that a single entry cannot
 * show: the save's first model and keyboard count as bought, and ids and jump goals follow in
 * order.
 */
#include "content/content.h"
#include "data/catalogues/stair_so.h"
#include "data/data_manager.h"
#include "data/saves/pref.h"
#include "engine/audio/audio_clip.h"
#include "support/engine_test.h"

namespace {

/// The shipped catalogues. Any mistake in their files is a logged error, which fails the test.
class ShippedCataloguesTest : public EngineTest {
protected:
    ShippedCataloguesTest() { RegisterContent(); }
};

TEST_F(ShippedCataloguesTest, ANewPlayerOwnsWhatTheSaveStartsWithAndEveryKeyboardHasItsSound) {
    const DataManager& data = DataManager::Instance();
    EXPECT_TRUE(data.Model()->GetModelAssetById(Pref::IDModel())->IsBuy());
    EXPECT_TRUE(data.Keyboard()->GetKeyboardAssetById(Pref::KeyboardID())->IsBuy());
    for (const KeyboardAsset& keyboard : data.Keyboard()->Entries()) EXPECT_TRUE(keyboard.sound) << keyboard.name;
    EXPECT_GT(Resources::Find<StairList>(StairList::kResource)->Count(), 0);
}

TEST_F(ShippedCataloguesTest, ShoesAndEvolutionsFollowOneAnotherAtRisingJumpPower) {
    const DataManager& data = DataManager::Instance();
    int place = 0;
    // An id must equal the entry's place counted from 0, so the third shoe has id 2.
    for (const ShoeData& shoe : data.Shoe()->Entries()) EXPECT_EQ(shoe.id, place++);

    place = 0;
    int powerBefore = 0;
    for (const EvoPetAsset& pet : data.EvoPet()->Entries()) {
        EXPECT_EQ(pet.id, place++);
        // Looks up the goal one past the pet's own jump count. A pet without such a goal is passed
        // over and leaves powerBefore as it was.
        const JumpPowerUpgradeData* goal = data.JumpPowerUpgrade()->GetJumpPowerUpgradeData(pet.jumpCount + 1);
        if (!goal) continue;
        // Compares with the goal before and stores the new one in the same step. Goals of 10 and
        // 25 pass; a second 25 would fail, as would a first goal of 0.
        EXPECT_GT(goal->jumpPowerUnlock, std::exchange(powerBefore, goal->jumpPowerUnlock)) << pet.id;
    }
}

}  // namespace
