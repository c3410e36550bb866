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
    EXPECT_EQ(Last("Squid_popup_evolve_pet_cup"), R"({"id":2})");
}

TEST_F(AnalyticsTest, AnAdvertIsReportedWithItsLevelAndItsRevenue) {
    network->ScriptOf(AdFormat::Rewarded).revenue = 0.25;
    AdsUtil::Instance().ShowRewardAd(Event::btn_booster_shield, {});
    EXPECT_EQ(Last("show_rewarded_ads"),
              R"({"placement":"btn_booster_shield","placement_lv":"btn_booster_shield_lv0"})");

    SessionInfo::Register(AddObject().Add<SessionAtCheckpointFive>());
    RunFrames();
    for (const char* event : {"show_rewarded_ads_sucess", "Squid_show_rewarded_ads_sucess"}) {
        EXPECT_EQ(Last(event), R"({"placement":"btn_booster_shield","placement_lv":"btn_booster_shield_lv5"})");
    }
    const SDKConfig& accounts = AdsUtil::Instance().settings;
    EXPECT_EQ(Last("ad_impression"),
              fmt::format(R"({{"ad_unit_id":"{0}","ad_platform":"Scripted","ad_source":"Script","ad_unit_name":"{0}",)"
                          R"("currency":"USD","value":0.25,"placement":"btn_booster_shield","country_code":"VN",)"
                          R"("ad_format":"rewarded"}})",
                          accounts.rewardAdUnitId));
    EXPECT_THAT(Last("attribution_ad_revenue"), testing::HasSubstr(R"("revenue":0.25,"currency":"USD")"));

    EXPECT_THAT(*Files::Read(dataFolder.Path() / "events.jsonl"),
                testing::Not(testing::HasSubstr(accounts.attributionToken)));
    EXPECT_EQ(log.Take(LogLevel::Info, accounts.attributionToken), 0);
}

// Unlocking a map by an advert opens that map straight from the reward.
TEST_F(AnalyticsTest, ARewardIsReportedWhereItsAdvertWasWatchedWhereverTheRewardLeads) {
    SplashSceneManager::Instance().SetCurrentScene(SceneType::Home);
    AdsUtil::Instance().ShowRewardAd(Event::btn_map_reward_unlock, [](const AdResult& result) {
        if (result.IsSuccess()) SplashSceneManager::Instance().SetCurrentScene(SceneType::Worm);
    });
    RunFrames();
    ASSERT_EQ(SplashSceneManager::Instance().CurrentScene(), SceneType::Worm);
    EXPECT_EQ(JournalEvents("Home_show_rewarded_ads").size(), 1u);
    EXPECT_EQ(JournalEvents("Home_show_rewarded_ads_sucess").size(), 1u);
    EXPECT_EQ(JournalEvents("Worm_show_rewarded_ads_sucess").size(), 0u);
}

}  // namespace
