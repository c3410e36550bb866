/*
 * Checks how the accessory catalogue loads: over HTTP from an example server, from a server with
 * faults, from served JSON, and from local data alone. CatalogueTest owns the web server, and
 * LoadOverHttp runs the engine until the catalogue is loaded and returns the success value that
 * was journalled. The ItemAssetTest cases need no server; they parse records directly and check
 * limits, saved keys and progress text.
 */
#include "accessory/as_pref.h"
#include "accessory/catalogue/accessory_manager.h"
#include "accessory/catalogue/data_db.h"
#include "engine/storage/preferences.h"
#include "platform/online/http_server.h"
#include "services/backend_util.h"
#include "support/services_test.h"
#include "support/web_server.h"

namespace {

using namespace AccessorySystem;
using Fault = WebServer::Fault;

// Absent once the character list has fallen back, so finding it shows that the remote list was
// used.
constexpr int kRemoteCharacter = 5;
// Must be found even when the character list fails, which shows that one bad file does not take
// the packs with it.
constexpr int kRemotePack = 14;

AccessoryManager& Catalogue() { return *AccessoryManager::Instance(); }

struct CatalogueTest : ServicesTest {
    // Stored before a test adds the services, so it is already there when they start.
    CatalogueTest() { Preferences::SetInt("IsUseBaseAccessorySystem", 1); }
    // Members are destroyed before the base class. Without this reset the web server would go
    // first, while the engine could still have requests open to it.
    ~CatalogueTest() override { engine.reset(); }

    /// The "success" that the start-up reports.
    int LoadOverHttp(std::chrono::milliseconds timeout = HttpServer::kDefaultTimeout) {
        AddServicesOn(std::make_shared<HttpServer>(web.Url(), timeout));
        EXPECT_TRUE(RunUntilAnswered([] { return Catalogue().IsLoaded(); }));
        RunFrames();
        // The fallback of -1 keeps a missing value apart from a reported failure, which is 0.
        return JournalEvents("remote_load_result").at(0)["success"].AsInt(-1);
    }

    WebServer web{ExampleServerFolder()};
};

TEST_F(CatalogueTest, TheExampleServerDeliversEverythingOverHttp) {
    EXPECT_EQ(LoadOverHttp(), 1);
    // Waited for separately, since a loaded catalogue does not imply that this answer is in.
    EXPECT_TRUE(RunUntilAnswered([] { return BackendUtil::Instance().IsShowAccessorySystem(); }));
    EXPECT_TRUE(Catalogue().GetCharacterById(kRemoteCharacter));
    EXPECT_EQ(log.Take(LogLevel::Info, "Remote atlas loaded"), 1);

    for (const auto& item : Catalogue().EquipItemListAsset().items) {
        EXPECT_NE(DataDB::Get(item->IconName()), DataDB::FallbackIcon()) << item->avatarPath;
        const auto model =
            Catalogue().LoadAssetAsync(item->localPrefab, item->itemId, AccessoryManager::AssetType::EquipItemPrefab);
        // The value is read only after the load is done; a load that finishes without a model
        // fails here too.
        EXPECT_TRUE(RunUntilAnswered([&] { return model.IsDone(); }) && model.Value()) << item->localPrefab;
    }
    // Each handle went out of scope with its turn of the loop, so no load may still be held.
    EXPECT_EQ(HeldLoad::Count(), 0);
}

// One way for the server to fail, with a piece of the log message that it must lead to.
struct FaultCase {
    const char* name;
    Fault fault;
    const char* logged;
};

struct FaultyServerTest : CatalogueTest, testing::WithParamInterface<FaultCase> {};

TEST_P(FaultyServerTest, WhatFailsFallsBackAndTheRestStillLoads) {
    web.SetFault("config.json", GetParam().fault);
    web.SetFault("Character.json", GetParam().fault);
    // Only the stall is meant to run into the time limit, so it gets a short 2 seconds. The others
    // get 10, so that their own fault is reported and not a timeout.
    EXPECT_EQ(LoadOverHttp(std::chrono::seconds(GetParam().fault == Fault::Stall ? 2 : 10)), 0);

    EXPECT_FALSE(Catalogue().GetCharacterById(kRemoteCharacter));
    // Character 1 is still there after the fallback, unlike the remote one above.
    EXPECT_TRUE(Catalogue().GetCharacterById(1));
    EXPECT_TRUE(Catalogue().GetAccessoryPackById(kRemotePack));
    // A missing file is logged as a warning, and the other faults as errors.
    EXPECT_GT(log.Take(GetParam().fault == Fault::NotFound ? LogLevel::Warning : LogLevel::Error, GetParam().logged),
              0);

    // The error may be logged in any frame, so what each poll takes is added up until the total is
    // exactly one.
    int failedFetches = 0;
    EXPECT_TRUE(
        RunUntilAnswered([&] { return (failedFetches += log.TakeErrors("FetchComplete was unsuccessful")) == 1; }));
    EXPECT_FALSE(BackendUtil::Instance().IsFetchComplete());
    log.TakeErrors("Character.json");
}

// The lambda at the end names each run after its fault, so a failure reads as .../Stall and not as
// .../2.
INSTANTIATE_TEST_SUITE_P(Faults, FaultyServerTest,
                         testing::Values(FaultCase{"NotFound", Fault::NotFound, "[Character.json] ⚠️ HTTP 404"},
                                         FaultCase{"ServerError", Fault::ServerError, "HTTP 500"},
                                         FaultCase{"Stall", Fault::Stall, "Timeout"},
                                         FaultCase{"CutConnection", Fault::CutConnection, "partial"},
                                         FaultCase{"Garbage", Fault::Garbage, "LoadCharacterListFromJson Exception"},
                                         FaultCase{"Endless", Fault::Endless, "too large"},
                                         FaultCase{"Redirect", Fault::RedirectToLocalFile, "Unsupported protocol"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CatalogueTest, QuittingDoesNotWaitForAStalledServer) {
    web.SetFault("", Fault::Stall);
    // With a limit of an hour, no timeout can end the requests during the test.
    AddServicesOn(std::make_shared<HttpServer>(web.Url(), std::chrono::hours(1)));
    RunSeconds(1);
    EXPECT_FALSE(Catalogue().IsLoaded());
    // The check is that this returns: a shutdown that waited for the open requests would hang
    // here.
    Restart();
}

TEST_F(CatalogueTest, AnEmptyListFallsBackAndRecordsAreReadDefensively) {
    Serve("config.json", R"({"ad_config": {"IsUseBaseAccessorySystem": true}})");
    // The catalog maps each asset path to the file on the server that holds it.
    Serve("catalog.json", R"({"Assets/_Accessory System/Samples/Prefabs/EquipItems.json": "items.json",
                              "Assets/_Accessory System/Samples/Configs/Character.json": "characters.json",
                              "Assets/_Accessory System/Samples/Configs/AccessoryPacks.json": "packs.json"})");
    Serve("items.json", R"({"Items": []})");
    // The list is under a key that is not the expected one, which counts as having no characters
    // and brings the warning below.
    Serve("characters.json", R"({"people": []})");
    // The 7 is no record and is dropped, and the cost of -5 becomes 0. Of the slots 2, 2, 9, "x"
    // and 5, the repeat, the unknown number and the text go, which leaves 2 and 5: the left and
    // the right hand.
    Serve("packs.json",
          R"({"packs": [7, {"itemId": 3, "Cost": -5, "packName": 1, "items": [{"slots": [2, 2, 9, "x", 5]}]}]})");
    AddServicesOn();
    ASSERT_TRUE(RunUntil([] { return Catalogue().IsLoaded(); }));

    EXPECT_EQ(log.Take(LogLevel::Info, "Loaded 0 equip items"), 1);
    EXPECT_EQ(log.TakeWarnings("Character.json loaded but no characters found."), 1);
    // An assertion and not an expectation, because the lines below read the pack.
    ASSERT_EQ(Catalogue().AccessoryPackListAsset().packs.size(), 1u);
    const auto pack = Catalogue().GetAccessoryPackById(3);
    EXPECT_EQ(pack->cost, 0);
    EXPECT_THAT(pack->items.at(0)->slots, testing::ElementsAre(EquipSlot::LeftHand, EquipSlot::RightHand));
}

TEST_F(CatalogueTest, TheLocalWardrobeIsWhole) {
    Start("{}");
    ASSERT_TRUE(RunUntil([] { return Catalogue().IsLoaded(); }));
    // The local data must do without a single asset request.
    EXPECT_EQ(log.Take(LogLevel::Info, "Requesting asset"), 0);

    // Shared by the three checks below, so an id must be unique across items, characters and packs
    // together, not just within its list.
    std::set<int> ids;
    const auto check = [&](const auto& records) {
        for (const auto& record : records) {
            EXPECT_TRUE(ids.insert(record->itemId).second) << record->itemId;
            EXPECT_NE(DataDB::Get(record->IconName()), DataDB::FallbackIcon()) << record->avatarPath;
            // Holds both ways: a reward record needs a price above zero, and no other record may
            // have one.
            EXPECT_EQ(record->cost > 0, record->unlockType == EquipItemUnlockType::Reward) << record->itemId;
        }
    };
    check(Catalogue().EquipItemListAsset().items);
    check(Catalogue().CharacterListAsset().characters);
    check(Catalogue().AccessoryPackListAsset().packs);
    // A pack unlocks its items under the unlock type that it repeats.
    for (const auto& pack : Catalogue().AccessoryPackListAsset().packs) {
        for (const auto& item : pack->items) {
            EXPECT_EQ(item->unlockType, FindById(Catalogue().EquipItemListAsset().items, item->itemId)->unlockType);
        }
    }
    // An unknown path and id must end in an empty value and one error, after both sources have
    // been tried.
    EXPECT_FALSE(Catalogue().LoadAssetAsync("nowhere", 999, AccessoryManager::AssetType::CharacterModel).Value());
    EXPECT_EQ(log.TakeErrors("from both remote and base"), 1);
}

using ItemAssetTest = EngineTest;

TEST_F(ItemAssetTest, APackCannotAskForThousandsOfLoads) {
    // A thousand empty records in one pack, of which the parser keeps the first 32.
    const Json pack = Json().Set("items", Json::Array(1000, Json::Object{}));
    const auto list = AccessoryPackListAsset::FromJson(Json().Set("packs", Json().Append(pack)));
    if (!list) FAIL() << "the list was refused";
    EXPECT_EQ(list->packs.at(0)->items.size(), 32u);
}

TEST_F(ItemAssetTest, APriceTooLargeForAFloatIsTheDearestAndNotFree) {
    // 1e99 is beyond the range of a float, which ends near 3.4e38; it must come out as the cap of
    // 1e9, while 40 stays as it is.
    const Result<Json> document = Json::Parse(R"({"packs": [{"itemId": 1, "Cost": 1e99}, {"itemId": 2, "Cost": 40}]})");
    ASSERT_TRUE(document);
    const auto list = AccessoryPackListAsset::FromJson(*document);
    if (!list) FAIL() << "the list was refused";
    EXPECT_EQ(list->packs.at(0)->cost, 1e9f);
    EXPECT_EQ(list->packs.at(1)->cost, 40);
}

TEST_F(ItemAssetTest, ProgressIsSavedUnderItsKeysAndShownAsText) {
    using enum EquipItemUnlockType;
    // Both records have id 12 but differ in unlock type, which shows that their progress is kept
    // under separate keys.
    const ItemAsset advert{.itemId = 12, .unlockType = Reward, .cost = 5};
    const ItemAsset gems{.itemId = 12, .unlockType = Gem, .cost = 30};
    advert.SetCurrentAds(3);
    gems.SetIsUnlock(true);
    ASPref::SetAccessoryEquip(EquipType::Hand, 12);
    EXPECT_EQ(Preferences::GetInt("ItemCurrentAds12"), 3);
    EXPECT_EQ(Preferences::GetInt("ItemUnlockGem12"), 1);
    EXPECT_EQ(Preferences::GetInt("AccessoryEquip_Hand"), 12);

    EXPECT_EQ(advert.TxtProcess(), "3/5");
    advert.SetIsUnlock(true);
    // Once unlocked, the text shows the full price, although only 3 adverts were counted.
    EXPECT_EQ(advert.TxtProcess(), "5/5");
    EXPECT_EQ(gems.TxtProcess(), "30");
    // A fraction of an advert is one more to watch: after two of 2.4 the item is still locked, and must not read 2/2.
    const ItemAsset partAdvert{.itemId = 13, .unlockType = Reward, .cost = 2.4f};
    partAdvert.SetCurrentAds(2);
    // The price of 2.4 is rounded up to 3 for display.
    EXPECT_EQ(partAdvert.TxtProcess(), "2/3");
    EXPECT_EQ((ItemAsset{.unlockType = IAP, .cost = 2}).TxtProcess(), "2$");
    EXPECT_EQ(ItemAsset{}.TxtProcess(), "Free");
    // The empty record has no text at all, whereas a default one reads as free.
    EXPECT_EQ(ItemAsset{.itemId = kNoItem}.TxtProcess(), "");
}

}  // namespace
