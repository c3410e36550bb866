/*
 * Checks the item catalogues: how adverts turn into ownership in the saved preferences, how a
 * remote switch changes prices, how faulty files are reported, and how entries are looked up.
 * Price tests build entries directly and read them back through IsBuy or the raw keys. File tests
 * use UseFile to start a fresh engine on a hand-written file and then take the expected errors
 * from the log. The last test follows the scene loader through its catalogue of scenes.
 */
#include "data/catalogues/catalogues.h"

#include "data/catalogues/equid_so.h"
#include "data/catalogues/stair_so.h"
#include "data/data_manager.h"
#include "data/saves/pref.h"
#include "data/splash_scene_manager.h"
#include "engine/core/files.h"
#include "support/engine_test.h"

namespace {

class CatalogueTest : public EngineTest {
protected:
    /// A new run whose only catalogue file is this one.
    void UseFile(const char* name, std::string_view text) {
        // Assigning alone would build the new engine while the old one still exists. The file is
        // written before the catalogues are registered.
        engine.reset();
        engine = std::make_unique<Engine>(Engine::Options{dataFolder.Path(), dataFolder.Path()});
        ASSERT_TRUE(Files::Write(dataFolder.Path() / "catalogues" / name, text));
        RegisterCatalogues();
    }
};

struct OneAdvert final : Component, PriceSwitches {
    Values ReadPriceSwitches() override { return {.isOneRwAds = true}; }
};

template <class Entry>
void ExpectOwnedAtItsPrice(const char* adsKey, const char* ownedKey) {
    const Entry entry{.id = 12, .priceAds = 2};
    // The entry is const because its progress is kept in Preferences, not in the object.
    entry.AddWatchedAd();
    EXPECT_FALSE(entry.IsBuy()) << ownedKey;
    entry.AddWatchedAd();
    EXPECT_EQ(Preferences::GetInt(adsKey), 2) << adsKey;
    entry.SetCurrentAds(0);
    // Ownership has its own key, so setting the count back to 0 does not take the item away.
    EXPECT_EQ(Preferences::GetInt(ownedKey), 1) << ownedKey;
}

TEST_F(CatalogueTest, EachKindOfItemIsOwnedAtItsPriceUnderItsOwnKeys) {
    // These strings are the saved format, uneven spelling included. Changing one would cut players
    // off from what they own.
    ExpectOwnedAtItsPrice<ModelAsset>("CurrentAds12", "IsBuy12");
    ExpectOwnedAtItsPrice<WingAsset>("CurrentAdsWing12", "IsBuyWing12");
    ExpectOwnedAtItsPrice<KeyboardAsset>("CurrentAdsKeyboard12", "IsBuyKeyboard12");
    ExpectOwnedAtItsPrice<StairSO>("CurrentAds_Stair12", "IsBuy_Stair12");
    ExpectOwnedAtItsPrice<EquidData>("CurrentAds_Equip12", "IsBuy_Equid12");
    ExpectOwnedAtItsPrice<ShoeData>("ShoeAds12", "IsBuy_Shoe12");
    EXPECT_EQ(Pref::JumpEvoLegsMaxProgressUnlockedId(), 12);
}

TEST_F(CatalogueTest, TheRemoteSwitchCutsThePriceOfSkinsButNotOfKeyboards) {
    PriceSwitches::Register(AddObject().Add<OneAdvert>());
    const ModelAsset skin{.priceAds = 3};
    const KeyboardAsset keyboard{.priceAds = 3};
    skin.AddWatchedAd();
    keyboard.AddWatchedAd();
    // The same price of 3 and one advert: the switch brings the skin down to one, while the
    // keyboard still needs all three.
    EXPECT_TRUE(skin.IsBuy());
    EXPECT_FALSE(keyboard.IsBuy());
}

TEST_F(CatalogueTest, AdvertsWatchedBeforeTheSwitchCutThePricePayForTheItemForGood) {
    const ModelAsset skin{.id = 1, .priceAds = 3};
    const WingAsset wing{.id = 1, .priceAds = 3};
    const WingAsset unwatched{.id = 2, .priceAds = 3};
    const StairSO freeOfAdverts{.id = 1};
    skin.AddWatchedAd();
    skin.AddWatchedAd();
    wing.AddWatchedAd();

    SceneObject& remote = AddObject();
    PriceSwitches::Register(remote.Add<OneAdvert>());
    EXPECT_TRUE(skin.IsBuy());
    EXPECT_TRUE(wing.IsBuy());
    // A price of one still needs one advert, so items with none watched are not given away.
    EXPECT_FALSE(unwatched.IsBuy());
    EXPECT_FALSE(freeOfAdverts.IsBuy());

    remote.DestroyNow();
    // Two and one adverts are below the restored price of 3, so ownership must have been stored
    // while the price was down.
    EXPECT_TRUE(skin.IsBuy()) << "kept when the price goes back up";
    EXPECT_TRUE(wing.IsBuy());
}

TEST_F(CatalogueTest, ShoesOpenOneAfterAnotherAndCoinShoesIgnoreAdverts) {
    const ShoeData shoes[] = {{.id = 0}, {.id = 1}, {.id = 2}, {.id = 3}, {.id = 4, .priceAds = -1}};
    const std::pair<int, bool> cases[] = {{0, true}, {2, true}, {3, false}, {4, true}, {5, false}};
    // With progress at 1, shoe 2 is next and open while 3 has to wait. Shoe 4, priced -1, is open
    // out of turn, and 5 is not in the list.
    for (const auto& [id, open] : cases) EXPECT_EQ(ShoeData::IsProgressUnlockedInShop(shoes, id, 1), open) << id;
    shoes[1].SetCurrentWalkAds(99);
    EXPECT_FALSE(shoes[1].IsBuy());
}

TEST_F(CatalogueTest, EachMistakeIsReportedOnceWithItsFileAndEntry) {
    UseFile("wings.json", R"([{"id": 3, "icon": "a", "model": "a", "priceAds": "two"}, null,
                              {"id": 3, "icon": "b", "model": "b"}, 7, {"id": 5, "icon": "c", "modle": "c"}])");
    const WingSO& wings = *Resources::Find<WingSO>(WingSO::kResource);
    // A second Init must not report the mistakes again, as the counts of 1 below require.
    Resources::Find<WingSO>(WingSO::kResource)->Init();
    // Entries are numbered from 1, and the null in second place keeps its number without a message
    // expected for it.
    for (const char* mistake : {"1: \"priceAds\" is not a whole number", "3: repeats", "4: not an object",
                                "5: \"model\" is missing", "5: \"modle\" is unknown"}) {
        EXPECT_EQ(log.TakeErrors(fmt::format("wings.json, entry {}", mistake)), 1) << mistake;
    }
    // The first of two entries with one id wins, and its unreadable price falls back to 1.
    EXPECT_EQ(wings.GetWingAssetById(3)->icon.path, "a");
    EXPECT_EQ(wings.GetWingAssetById(3)->priceAds, 1);
    // An entry with a missing field is reported but still kept.
    EXPECT_NE(wings.GetWingAssetById(5), nullptr);

    EXPECT_EQ(Resources::Find<ShoeSO>(ShoeSO::kResource)->Count(), 0);
    EXPECT_EQ(log.TakeErrors("shoes.json"), 1);
}

TEST_F(CatalogueTest, AnEmptySlotWhereEntriesAreFoundByPlaceIsReportedAndEndsTheList) {
    constexpr const char* kTier = R"({"jumpPowerUnlock": 1, "heightScale": 1, "cupRequiredUnlock": 0})";
    // The braces in kTier need no doubling, because it is passed as an argument and not parsed as
    // a format.
    UseFile("jump_tiers.json", fmt::format("[{0}, null, {0}]", kTier));
    // A tier is found by its place, so skipping the gap would shift the later ones. The list stops
    // before it.
    EXPECT_EQ(Resources::Find<JumpPowerUpgradeSO>(JumpPowerUpgradeSO::kResource)->Entries().size(), 1);
    EXPECT_EQ(log.TakeErrors("jump_tiers.json, entry 2: is empty"), 1);

    UseFile("pickups.json", R"([{"type": "Coin", "model": "a"}, null, {"type": "Cup", "model": "b"}])");
    // Cup comes after the gap and is lost with it, which makes it one of the types reported as
    // having no entry.
    EXPECT_EQ(Resources::Find<CollectSO>(CollectSO::kResource)->GetCollectData(CollectInMapType::Cup), nullptr);
    EXPECT_EQ(log.TakeErrors("pickups.json, entry 2: is empty"), 1);
    EXPECT_EQ(log.TakeErrors("pickups.json: no entry for"), 2);
}

TEST_F(CatalogueTest, ARepeatedShoeStopsTheIndexAndTiersFallBackToTheirPlace) {
    ShoeSO shoes({{.id = 0}, {.id = 0}, {.id = 1}});
    shoes.Init();
    EXPECT_EQ(shoes.TryGetShoeData(0), &shoes.Entries()[0]);
    // Indexing stops at the repeated id, so shoe 1 is not found although it is in the list.
    EXPECT_EQ(shoes.TryGetShoeData(1), nullptr);

    const JumpPowerUpgradeSO tiers(std::vector<JumpPowerUpgradeData>(4));
    // Tiers count from 1: tier 4 is the entry at index 3, and 0 and 5 lie outside.
    EXPECT_EQ(tiers.GetJumpPowerUpgradeData(4), &tiers.Entries()[3]);
    for (const int tier : {-1, 0, 5}) EXPECT_EQ(tiers.GetJumpPowerUpgradeData(tier), nullptr);
}

TEST_F(CatalogueTest, TheLoaderOpensAMapByWayOfTheLoadingSceneAndStaysPutForAMissingOne) {
    UseFile("scenes.json", R"([{"type": "SecondLoading", "sceneName": "Wait"}, {"type": "Obby", "sceneName": "Run"},
                               {"type": "Worm", "sceneName": "Unbuilt"}])");
    for (const char* name : {"Wait", "Run"}) Scenes::Register(name, [](Scene&) {});
    auto& loader = SplashSceneManager::Instance();

    EXPECT_FALSE(loader.LoadSence(SceneType::Kpop));
    // Kpop has no entry, while Worm has one whose scene was not registered. Both fail with the
    // same error and leave the current scene alone.
    EXPECT_FALSE(loader.OpenMap(SceneType::Worm));
    EXPECT_EQ(log.TakeErrors("There is no scene for"), 2);
    EXPECT_EQ(loader.CurrentScene(), SceneType::Home);

    loader.OpenMap(SceneType::Obby);
    RunFrames();
    EXPECT_EQ(Scenes::Current().Name(), "Wait");
    // OpenMap has led to the loading scene and remembered the map; this call goes on to it.
    loader.ReloadSence();
    RunFrames();
    EXPECT_EQ(Scenes::Current().Name(), "Run");
}

}  // namespace
