/*
 * Checks the adverts that the game draws itself: full-screen ones that stop time, the quiet before
 * the first interstitial, and the banner and rectangle that take turns. The tests call AdsUtil or
 * tap through the screens, then read the scene, the clock and the journal. Settings come from a
 * config.json in a folder passed as the server, which has to be written before Launch.
 */
#include <set>

#include "engine/canvas/label.h"
#include "engine/core/files.h"

#include "playtest/temporary_folder.h"
#include "services/ads_util.h"
#include "support/game_test.h"
#include "support/services_test.h"

namespace {

using HouseAdvertsTest = GameTest;

TEST_F(HouseAdvertsTest, AFullScreenAdvertFreezesTheGameUntilItsTimeIsUpAndItIsClosed) {
    Launch();
    ASSERT_TRUE(game->WaitUntil([] { return AdsUtil::Instance().CanShowInter(); }, 100));
    EXPECT_GT(game->SecondsRun(), 60) << "a new player's first minute is free of interstitials";
    // The seconds say how long the advert holds back its close button. They also choose the call
    // below, as only the rewarded advert's 3 is above 1.
    for (const auto& [format, seconds] : {std::pair("rewarded", 3.0), std::pair("interstitial", 1.0)}) {
        int successes = 0;
        const AdCallback count = [&](const AdResult& result) { successes += result.IsSuccess(); };
        seconds > 1 ? AdsUtil::Instance().ShowRewardAd("here", count) : AdsUtil::Instance().ShowInterAd("here", count);
        const float shownAt = Time::UnscaledNow();

        // Stops just short of the time, when there must be no button yet. The 0.2 seconds that
        // follow go just past it.
        game->Wait(seconds - 0.1);
        EXPECT_EQ(game->Advert(), format);
        EXPECT_TRUE(game->ShowsText("Advert"));
        EXPECT_THAT(game->Buttons(), testing::IsEmpty());
        game->Wait(0.2);
        // Even the unscaled clock must stand still while the advert is up, so the advert cannot
        // time itself by that clock. After closing, the clock has to move again.
        EXPECT_EQ(Time::UnscaledNow(), shownAt);

        game->Tap("Advert/Close");
        game->Wait(0.1);
        // The callback must have come once, and with success; a second call would make this 2.
        EXPECT_EQ(successes, 1);
        EXPECT_FALSE(game->Advert());
        EXPECT_GT(Time::UnscaledNow(), shownAt);
        EXPECT_EQ(JournalEvents("ad_impression").back()["ad_format"].AsString(), format);
    }
}

TEST_F(HouseAdvertsTest, TheQuietStartHoldsHoweverItsSecondsAreWritten) {
    const Json adConfig = Json()
                              .Set("IsShowInter", true)
                              .Set("MaxClickFull", 5)
                              .Set("TimeBetweenShowFull", 180)
                              .Set("ListBtn", "1,2,3,4,5,6,7,8,9,10,11,12");
    // The same 90 as a whole number, a fraction and a string, all of which have to be understood.
    for (const Json& seconds : {Json(90), Json(90.0), Json("90")}) {
        SCOPED_TRACE(seconds.Dump());
        const TemporaryFolder server;
        const Json config = Json().Set("first_interstitial_after", seconds).Set("ad_config", adConfig);
        ASSERT_TRUE(Files::Write(server.Path() / "config.json", config.Dump()));
        Launch({.server = server.Path().string()});
        ASSERT_TRUE(game->WaitUntil([] { return AdsUtil::Instance().CanShowInter(); }, 100));
        // A second of slack under the 90, yet well clear of the first minute that holds without a
        // config.
        EXPECT_GT(game->SecondsRun(), 89);
        // Ends the game while its server folder still exists, for the folder goes at the end of
        // this turn.
        game.reset();
    }
    // Seconds beyond any float hold the quiet for good, not for none at all.
    const TemporaryFolder server;
    const Json config = Json().Set("first_interstitial_after", 1e99).Set("ad_config", adConfig);
    ASSERT_TRUE(Files::Write(server.Path() / "config.json", config.Dump()));
    Launch({.server = server.Path().string()});
    EXPECT_FALSE(game->WaitUntil([] { return AdsUtil::Instance().CanShowInter(); }, 100));
}

TEST_F(HouseAdvertsTest, TheBannerGivesWayToTheRectangleAndComesBackWithAllItsPictures) {
    Launch({.server = ExampleServerFolder(), .terminalLevel = LogLevel::Error});
    game->TapWhenShown("Advert/Close");
    game->TapWhenShown("Wardrobe/Close");
    // Being shown means having a node under Adverts, so a view that gives way has to be removed
    // and not just made invisible.
    const auto shows = [](std::string_view view) {
        return Scenes::Persistent().Root().Find("Adverts")->Find(view) != nullptr;
    };
    game->TapWhenShown("Home/Settings");
    EXPECT_TRUE(shows("Rectangle") && !shows("Banner"));
    game->TapWhenShown("Settings/Close");
    EXPECT_TRUE(!shows("Rectangle") && shows("Banner"));

    // Each showing pitches the next map.
    for (int turn = 0; turn < 12; ++turn) {
        AdsUtil::Instance().HideBannerAd();
        AdsUtil::Instance().ShowBannerAd();
    }
    EXPECT_EQ(log.TakeWarnings("No sprite"), 0);
}

TEST_F(HouseAdvertsTest, NoAdvertPitchesTheMapBeingPlayed) {
    Launch({.server = ExampleServerFolder(), .terminalLevel = LogLevel::Error});
    game->TapWhenShown("Advert/Close");
    game->TapWhenShown("Wardrobe/Close");
    // Reads the map's name from the label, the part before the first colon and space. Without a
    // banner or such a label it is empty.
    const auto bannerPitch = [] {
        const SceneObject* banner = Scenes::Persistent().Root().Find("Adverts/Banner");
        for (const Label* label : banner ? banner->GetAllInChildren<Label>() : std::vector<Label*>()) {
            if (const std::size_t colon = label->Text().find(": "); colon != std::string::npos)
                return label->Text().substr(0, colon);
        }
        return std::string();
    };
    // The banner stays up from Home into the map, so it turns away from the map that it pitched there.
    for (int turn = 0; turn < 8 && bannerPitch() != "Kpop"; ++turn) {
        AdsUtil::Instance().HideBannerAd();
        AdsUtil::Instance().ShowBannerAd();
    }
    ASSERT_EQ(bannerPitch(), "Kpop");
    game->Open("Kpop");
    // Checked first, since a banner that had merely vanished would also differ from "Kpop".
    EXPECT_NE(bannerPitch(), "");
    EXPECT_NE(bannerPitch(), "Kpop");

    std::set<std::string> pitched;
    // Sixteen showings give each of the seven other maps at least two turns. Any text on screen
    // with a colon and a space is counted, so the map itself must not show one.
    for (int turn = 0; turn < 16; ++turn) {
        AdsUtil::Instance().HideBannerAd();
        AdsUtil::Instance().ShowBannerAd();
        game->Wait(0.1);
        for (const std::string& text : game->Texts()) {
            if (text.find(": ") != std::string::npos) pitched.insert(text.substr(0, text.find(": ")));
        }
    }
    EXPECT_EQ(pitched.size(), 7U) << "every other map takes its turn";
    EXPECT_FALSE(pitched.contains("Kpop"));
}

}  // namespace
