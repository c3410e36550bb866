/*
 * Checks how config.json gets from a server into the values that the game reads: retries, late
 * answers, logging, defaults, saved switches and a change of scene. Most tests serve a document,
 * add the services and run frames until the fetch has come in. HeldServer takes over where the
 * order of the answers matters. Taking a log line also removes it, so each count covers only what
 * was logged since the last one.
 */
#include <limits>
#include <map>

#include "data/price_switches.h"
#include "data/saves/pref.h"
#include "engine/online/folder_server.h"
#include "engine/online/server.h"
#include "engine/storage/preferences.h"
#include "services/ad_config_data.h"
#include "services/ads_util.h"
#include "services/backend_util.h"
#include "support/services_test.h"

namespace {

using RemoteConfigTest = ServicesTest;

/// Holds every request until the test answers it, in whatever order it likes.
class HeldServer final : public Server {
public:
    std::string Location() const override { return "held"; }
    /// Answers the oldest unanswered request for that file, or the newest one.
    void Answer(const std::string& fileName, Reply reply, bool newest = false) {
        // Looking up a file that was never requested makes an empty list, which the assertion then
        // reports. The assertion leaves only this method, not the test that called it.
        std::vector<Callback>& waiting = _held[fileName];
        ASSERT_FALSE(waiting.empty()) << fileName;
        const auto request = newest ? waiting.end() - 1 : waiting.begin();
        // The callback is taken out of the list before it runs: it may fetch again at once, which
        // would add to the same vector and invalidate the iterator.
        const Callback done = std::move(*request);
        waiting.erase(request);
        done(std::move(reply));
    }
    std::size_t Waiting(const std::string& fileName) { return _held[fileName].size(); }

private:
    // Only stores the callback, so no answer ever arrives from within the fetch.
    void Fetch(const std::string& fileName, Callback done) override { _held[fileName].push_back(std::move(done)); }

    std::map<std::string, std::vector<Callback>> _held;
};

BackendUtil& Config() { return BackendUtil::Instance(); }

TEST_F(RemoteConfigTest, DefaultsHoldUntilARetrySucceeds) {
    // Nothing is served yet, so every fetch fails and the values below are those that hold without
    // any record.
    AddServicesOn();
    RunSeconds(3);
    EXPECT_EQ(log.TakeErrors("FetchComplete was unsuccessful"), 1);
    EXPECT_FALSE(Config().FetchSuccess());
    EXPECT_EQ(Config().TimeBetweenShowFull(), -1);
    EXPECT_EQ(Config().ShowRating(), 99);
    EXPECT_EQ(Config().InitPopupCheckPoint(), 2);
    EXPECT_TRUE(Config().IsSkipAOAInFirstTimeLogin());
    EXPECT_TRUE(Config().IsShowPopupWalk());
    // The adverts wait for a configuration and do not start on the defaults.
    EXPECT_FALSE(AdsUtil::Instance().IsInit());

    // The rate is a number written as text, and ad_config is a document packed into a string. Both
    // have to be understood, as well as the plain object that other tests serve.
    Serve("config.json", R"({"use_rate_new": true, "level_show_rate": "7",
                            "ad_config": "{\"ShowRating\": 4, \"IsOneRwAds\": true}"})");
    // Retries come every 2 s. With 3 s gone the next is due about 1 s from here, so 1.2 s is
    // enough.
    RunSeconds(1.2);
    EXPECT_TRUE(Config().FetchSuccess());
    EXPECT_EQ(Config().ShowRating(), 4);
    EXPECT_EQ(Config().LevelShowRate(), 7);
    EXPECT_TRUE(Config().IsUseRateNew());
    EXPECT_TRUE(PriceSwitches::Now().isOneRwAds);

    // Drops the lines gathered so far, so that the count below shows whether fetching goes on
    // after the success.
    log.Take(LogLevel::Info);
    RunSeconds(5);
    EXPECT_EQ(log.Take(LogLevel::Info, "Fetching data"), 0);
}

TEST_F(RemoteConfigTest, AnOlderFetchThatFailsLateDoesNotUndoTheSuccess) {
    const auto server = std::make_shared<HeldServer>();
    AddServicesOn(server);
    RunSeconds(2.5);
    // A retry does not wait for the answer to the one before, so several requests are open at
    // once.
    ASSERT_GE(server->Waiting("config.json"), 3u);
    server->Answer("config.json", {.error = "Timeout was reached"});
    EXPECT_EQ(log.TakeErrors("FetchComplete was unsuccessful"), 1);
    EXPECT_EQ(log.TakeWarnings("Timeout was reached"), 1);

    // Answers the newest request and leaves older ones open; one of those fails further down,
    // after the success.
    server->Answer("config.json", {.body = R"({"ad_config": {"ShowRating": 4}})", .responseCode = 200}, true);
    RunSeconds(2.5);
    // The same fault as before the success is news again once the success came in between.
    server->Answer("config.json", {.error = "Timeout was reached"});
    EXPECT_EQ(log.TakeErrors("FetchComplete was unsuccessful"), 1);
    EXPECT_EQ(log.TakeWarnings("Timeout was reached"), 1);
    EXPECT_TRUE(Config().FetchSuccess());
    EXPECT_EQ(Config().ShowRating(), 4);
}

// The retries every 2 s would otherwise write five lines each, for as long as the server stays down.
TEST_F(RemoteConfigTest, AServerThatKeepsFailingIsLoggedOnceAndAgainWhenItsFaultChanges) {
    AddServicesOn();
    RunSeconds(60);
    EXPECT_EQ(log.TakeErrors("FetchComplete was unsuccessful"), 1);
    EXPECT_EQ(log.TakeWarnings("config.json"), 1);
    EXPECT_EQ(log.Take(LogLevel::Info, "the retries are not logged"), 1);
    EXPECT_LE(log.Take(LogLevel::Info, "Fetching data"), 2);
    EXPECT_LE(log.Take(LogLevel::Info, "Retrying Remote Config fetch"), 1);

    // A document that is cut off is another fault than a missing one, so it earns one new warning,
    // while the retries themselves stay out of the log.
    Serve("config.json", "[1, 2");
    RunSeconds(3);
    EXPECT_EQ(log.TakeWarnings("config.json"), 1);
    EXPECT_EQ(log.Take(LogLevel::Info, "Fetching data") + log.Take(LogLevel::Info, "Retrying"), 0);

    Serve("config.json", R"({"ad_config": {"ShowRating": 4}})");
    RunSeconds(3);
    EXPECT_TRUE(Config().FetchSuccess());
    EXPECT_EQ(log.Take(LogLevel::Info, "Remote data loaded and ready for use"), 1);
}

TEST_F(RemoteConfigTest, MissingAndMistypedMembersKeepTheRecordsDefaults) {
    // Saved before the start, so that the empty ListLock below has something to fall back on. An
    // empty ListBtn has no such fallback and stays empty.
    Pref::SetListLock("1,0");
    Start(R"({"ShowRating": "often", "IsShowInter": [], "JetPackTime": -5, "ListBtn": "", "ListLock": ""})");
    // The mistyped rating gives 0, the default within a record, and not the 99 that holds when
    // there is no record.
    EXPECT_EQ(Config().ShowRating(), 0);
    EXPECT_FALSE(Config().IsShowInter());
    EXPECT_TRUE(Config().IsShowPopupWalk());
    // A negative time is a number but is not accepted, so the default of 15 holds.
    EXPECT_EQ(Config().JetPackTime(), 15);
    EXPECT_EQ(Config().ListBtn(), "");
    EXPECT_EQ(Config().ListLock(), "1,0");
}

TEST(AdConfigDataTest, AWholeNumberBeyondAnIntMeansTheNearestOneThatFits) {
    // An operator who writes ten billion seconds between interstitials means never, not no wait at all.
    const Result<Json> document = Json::Parse(R"({"TimeBetweenShowFull": 99999999999, "MaxClickVideo": 1e12,
        "MaxTimeLoadAOAInStart": -3000000000, "ShowRating": 2147483647.9, "InitPopupCheckPoint": -7.9})");
    ASSERT_TRUE(document);
    const AdConfigData config = AdConfigData::FromJson(*document);
    // Converting a floating-point value outside the range of an int is undefined in C++, so such
    // values have to be limited first.
    EXPECT_EQ(config.timeBetweenShowFull, std::numeric_limits<int>::max());
    EXPECT_EQ(config.maxClickVideo, std::numeric_limits<int>::max());
    EXPECT_EQ(config.maxTimeLoadAOAInStart, std::numeric_limits<int>::min());
    EXPECT_EQ(config.showRating, std::numeric_limits<int>::max());
    // The fraction is cut off toward zero: -7.9 becomes -7, not -8.
    EXPECT_EQ(config.initPopupCheckPoint, -7);
}

TEST_F(RemoteConfigTest, ABrokenDocumentIsNoRecordAndIsReportedOnce) {
    // The inner document lacks its closing brace, while the outer one is sound. The fetch
    // therefore completes, but there is no record and the rating stays at 99.
    Serve("config.json", R"({"level_show_rate": "soon", "ad_config": "{\"ShowRating\": 4"})");
    AddServicesOn();
    RunSeconds(3);
    EXPECT_TRUE(Config().IsFetchComplete());
    EXPECT_FALSE(Config().IsAdConfigHaveData());
    EXPECT_EQ(Config().ShowRating(), 99);
    EXPECT_EQ(Config().LevelShowRate(), -1);
    EXPECT_EQ(log.TakeErrors("ad_config"), 1);
}

TEST_F(RemoteConfigTest, CachedSwitchesAreSavedOnActivationAndServeUntilThen) {
    // Left over from an earlier run, as it were. It answers until the fetched record takes effect
    // a few frames later.
    Preferences::SetInt("IsChangeBGAccessoryItem", 1);
    Serve("config.json", R"({"ad_config": {"IsABJetpack": true, "IsShowPopupWalk": false}})");
    AddServicesOn();
    EXPECT_TRUE(Config().IsChangeBGAccessoryItem());

    RunFrames(3);
    EXPECT_EQ(Preferences::GetInt("IsABJetpack", -1), 1);
    EXPECT_EQ(Preferences::GetInt("IsShowPopupWalk", -1), 0);
    // The served document does not mention this switch, so the record's default replaces the saved
    // 1. Reading with -1 as the fallback tells a saved 0 from a value that was never saved.
    EXPECT_EQ(Preferences::GetInt("IsChangeBGAccessoryItem", -1), 0);
}

TEST_F(RemoteConfigTest, TheFirstServicesOutliveScenesAndLaterCopies) {
    Start(R"({"ShowRating": 4})");
    // The new scene brings its own copy of the services. The copy has to go and the first one has
    // to stay, with its fetched values and without a second login event.
    LoadScene([](Scene& scene) { scene.Add("Copy").Add<BackendUtil>(); });
    RunFrames();
    EXPECT_EQ(Scenes::FindAll<BackendUtil>().size(), 1u);
    EXPECT_EQ(Config().ShowRating(), 4);
    EXPECT_EQ(JournalEvents("login").size(), 1u);
}

}  // namespace
