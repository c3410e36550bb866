/*
 * Checks the names and the exact JSON of the analytics events by reading them back from the
 * journal after the services have written them. The current scene supplies the prefix of some
 * event names, and the registered session supplies the checkpoint that ends an advert's
 * placement_lv. The tests therefore set the scene and the session first, or change them midway, to
 * see at which moment each of them is read.
 */
#include "data/session_info.h"
#include "data/splash_scene_manager.h"
#include "engine/core/files.h"
#include "services/ads_util.h"
#include "services/backend_util.h"
#include "support/services_test.h"

namespace {

using Event = AnalyticsEventMKTEnum;

struct AnalyticsTest : ServicesTest {
    AnalyticsTest() {
        Start(R"({"MaxClickVideo": 5})");
        SplashSceneManager::Instance().SetCurrentScene(SceneType::Squid);
    }

    // Gives the newest event of that name as text, so the order of its members counts in a
    // comparison. An event that was never logged gives "none", which fails the comparison instead
    // of reading from an empty list.
    static std::string Last(std::string_view event) {
        const std::vector<Json> events = JournalEvents(event);
        return events.empty() ? "none" : events.back().Dump();
    }
};

struct SessionAtCheckpointFive final : Component, SessionInfo {
    SceneType ProgressSceneType() const override { return SceneType::Squid; }
    GamePlayRoomMode RoomMode() const override { return GamePlayRoomMode::Default; }
    int CheckPointCurrent() const override { return 5; }
};

TEST_F(AnalyticsTest, LevelEventsCarryTheSceneAndThreeTexts) {
    // The arguments below are play count 3, level 7, time 01:05 and new level 8. The new level
    // appears only when a level is passed. A restart is still logged, but with three empty texts.
    const std::tuple<Event, const char*, const char*, const char*> cases[] = {
        {Event::level_start, "startlevel_7", "countplay_3_startlevel_7", "countplay_3_startlevel_7_at_01:05"},
        {Event::level_failed, "faillevel_7", "countplay_3_faillevel_7", "countplay_3_faillevel_7_at_01:05"},
        {Event::level_passed, "passlevel_7", "countplay_3_passlevel_7_newlevel_8",
         "countplay_3_passlevel_7_newlevel_8_with_01:05"},
        {Event::level_restart, "", "", ""},
    };
    for (const auto& [event, level, count, time] : cases) {
        BackendUtil::Instance().LogEventLevel(event, 3, 7, "01:05", 8);
        EXPECT_EQ(Last(std::string("Squid_") + ToString(event)),
                  fmt::format(R"({{"level":"{}","level_count_play":"{}","time_played":"{}"}})", level, count, time));
    }
}

TEST_F(AnalyticsTest, ItemEventsNameTheItem) {
    BackendUtil::Instance().LogEventBuySkin(Event::skin, 12);
    BackendUtil::Instance().LogEventEquip(Event::keyboard, 3);
    BackendUtil::Instance().LogEvolvePetSuccess(Event::popup_evolve_pet_cup, 2);
    EXPECT_EQ(Last("skin"), R"({"buy":"buy_12"})");
    EXPECT_EQ(Last("keyboard"), R"({"equip":"equip_3"})");
    // Unlike the two item events above, this one carries the scene's prefix, and its id is a
    // number and not a text.
    EXPECT_EQ(Last("Squid_popup_evolve_pet_cup"), R"({"id":2})");
}

TEST_F(AnalyticsTest, AnAdvertIsReportedWithItsLevelAndItsRevenue) {
    network->ScriptOf(AdFormat::Rewarded).revenue = 0.25;
    // The callback is empty: an advert is reported whether or not the caller wants its result.
    AdsUtil::Instance().ShowRewardAd(Event::btn_booster_shield, {});
    // No session is registered yet, so the level falls back to 0.
    EXPECT_EQ(Last("show_rewarded_ads"),
              R"({"placement":"btn_booster_shield","placement_lv":"btn_booster_shield_lv0"})");

    // The session arrives after the request but before the frames that play the advert. The
    // request above was logged with lv0, while the outcome gets lv5, so the level is read anew
    // when the advert ends.
    SessionInfo::Register(AddObject().Add<SessionAtCheckpointFive>());
    RunFrames();
    // The outcome is logged twice, once under its plain name and once with the scene's prefix.
    for (const char* event : {"show_rewarded_ads_sucess", "Squid_show_rewarded_ads_sucess"}) {
        EXPECT_EQ(Last(event), R"({"placement":"btn_booster_shield","placement_lv":"btn_booster_shield_lv5"})");
    }
    const SDKConfig& accounts = AdsUtil::Instance().settings;
    // The ad unit's id fills both the id and the name, and the value is the revenue scripted at
    // the top.
    EXPECT_EQ(Last("ad_impression"),
              fmt::format(R"({{"ad_unit_id":"{0}","ad_platform":"Scripted","ad_source":"Script","ad_unit_name":"{0}",)"
                          R"("currency":"USD","value":0.25,"placement":"btn_booster_shield","country_code":"VN",)"
                          R"("ad_format":"rewarded"}})",
                          accounts.rewardAdUnitId));
    EXPECT_THAT(Last("attribution_ad_revenue"), testing::HasSubstr(R"("revenue":0.25,"currency":"USD")"));

    // The attribution token may appear neither in the journal on disk nor, as checked next, in the
    // log.
    EXPECT_THAT(*Files::Read(dataFolder.Path() / "events.jsonl"),
                testing::Not(testing::HasSubstr(accounts.attributionToken)));
    EXPECT_EQ(log.Take(LogLevel::Info, accounts.attributionToken), 0);
}

// The checkpoint can be changed from outside, so that an advert's callback can move the player
// while the outcome is being handled.
struct SessionAtCheckpointNine final : Component, SessionInfo {
    SceneType ProgressSceneType() const override { return SceneType::Worm; }
    GamePlayRoomMode RoomMode() const override { return GamePlayRoomMode::Default; }
    int CheckPointCurrent() const override { return checkPoint; }
    int checkPoint = 9;
};

// What an advert brings may move the player (starting over from the first checkpoint) or open another scene (a map
// unlocked by the advert); its outcome is still reported where it was watched.
TEST_F(AnalyticsTest, AnAdvertsOutcomeIsReportedWhereItWasWatchedWhereverItLeads) {
    for (const bool rewarded : {true, false}) {
        // The round before left its session at checkpoint 0 and the scene at Kpop, so each round
        // registers a new session at 9 and goes back to Worm.
        auto& session = AddObject().Add<SessionAtCheckpointNine>();
        SessionInfo::Register(session);
        SplashSceneManager::Instance().SetCurrentScene(SceneType::Worm);
        // Plays the part of a reward that leads elsewhere: it resets the checkpoint and changes
        // the scene from inside the callback.
        const auto leave = [&session](const AdResult& result) {
            if (!result.IsSuccess()) return;
            session.checkPoint = 0;
            SplashSceneManager::Instance().SetCurrentScene(SceneType::Kpop);
        };
        if (rewarded) {
            AdsUtil::Instance().ShowRewardAd(Event::btn_map_reward_unlock, leave);
        } else {
            AdsUtil::Instance().ShowInterAd(Event::popup_backCp_Die, leave);
        }
        RunFrames();
        // Shows that the callback did run; without it the checks below would hold even if nothing
        // had moved.
        ASSERT_EQ(SplashSceneManager::Instance().CurrentScene(), SceneType::Kpop);
        const std::string outcome = rewarded ? "show_rewarded_ads_sucess" : "show_interstitial_ads_suscces";
        const std::string placement = rewarded ? "btn_map_reward_unlock" : "popup_backCp_Die";
        // It has to be lv9 under Worm. Reading the session or the scene only after the callback
        // would give lv0 under Kpop.
        EXPECT_EQ(Last("Worm_" + outcome), fmt::format(R"({{"placement":"{0}","placement_lv":"{0}_lv9"}})", placement));
        EXPECT_EQ(JournalEvents("Kpop_" + outcome).size(), 0u) << outcome;
    }
}

}  // namespace
