/*
 * Launches the game against a temporary folder acting as its server and follows it from loading to
 * the home menu and into maps. LaunchWith writes the remote values first, since the game fetches
 * them while starting, and puts in a scripted advert network whose outcomes a test can change as
 * it goes. Maps are replaced by empty scenes, so the timings measure the menu and loaders rather
 * than map content. Tests that restart the game check what was saved.
 */
#include <algorithm>
#include <span>

#include "data/saves/pref.h"
#include "engine/canvas/button.h"
#include "engine/core/files.h"
#include "engine/graphics/graphics_device.h"
#include "engine/storage/preferences.h"
#include "flow/home/button_ads_map.h"
#include "flow/home/button_map.h"
#include "flow/loading/named_scene_loaders.h"
#include "playtest/scripted_ad_network.h"
#include "support/game_test.h"

namespace {

class MenuScenesTest : public GameTest {
protected:
    /// Starts against a server with those remote values, with an empty scene in place of every map.
    void LaunchWith(const Json::Object& adConfig) {
        Json config = Json(adConfig);
        // Lists twelve cards unless the test brings its own list, so a test about something else
        // still finds its card.
        if (!config.Has("ListBtn")) config.Set("ListBtn", "1,2,3,4,5,6,7,8,9,10,11,12");
        ASSERT_TRUE(Files::Write(server.Path() / "config.json", Json().Set("ad_config", config).Dump()));
        Launch({.server = server.Path().string(), .prepare = [this] {
                    // The fixture keeps a share of the network it hands to the engine, so tests
                    // can script and close adverts while the game uses them.
                    Engine::Current().Provide<AdNetwork>(adverts = std::make_shared<ScriptedAdNetwork>());
                    // A start-up advert stays up until the test closes it, which makes the wait it
                    // causes measurable.
                    adverts->ScriptOf(AdFormat::AppOpen).outcome = ScriptedAdNetwork::Outcome::StaysOpen;
                    // The first two scene names are passed over and keep their own scenes.
                    for (std::string_view map : std::span(kSceneTypeNames).subspan(2)) {
                        Scenes::Register(std::string(map), [](Scene&) {});
                    }
                }});
    }

    bool Reaches(std::string_view scene, double seconds) {
        const bool reached = game->WaitUntil([&] { return game->SceneName() == scene; }, seconds);
        // The extra tenth of a second lets a new scene settle before it is read. It passes after a
        // failed wait too, so add it when chaining time limits.
        game->Wait(0.1);
        return reached;
    }

    /// The cards in the order shown, with '*' after a locked one and each badge's initial.
    static std::vector<std::string> Cards() {
        std::vector<std::string> cards;
        for (const ButtonMap* card : Scenes::FindAll<ButtonMap>()) {
            // Both the lock and the badges are children that get switched on or off, so the active
            // state is what the player sees.
            const auto mark = [&](const char* child, const char* sign) {
                return card->Object().Find(child)->IsActive() ? sign : "";
            };
            cards.push_back(ToString(card->SceneType()) + mark("LockParent", "*") + mark("MostPlayer", " M") +
                            mark("NewMode", " N"));
        }
        return cards;
    }

    TemporaryFolder server;
    std::shared_ptr<ScriptedAdNetwork> adverts;
};

TEST_F(MenuScenesTest, BundledGameIsHomeWithinTwoAndAHalfSecondsOnEveryLaunch) {
    Launch();
    EXPECT_TRUE(Reaches("Home", 2.5));
    EXPECT_FALSE(game->HasButton("Wifi/Close"));
    EXPECT_FALSE(game->HasButton("Home/Wardrobe"));
    game->Restart();
    EXPECT_TRUE(Reaches("Home", 2.5));
}

TEST_F(MenuScenesTest, WithoutAServerHomeComesAfterEightSecondsWithTheWifiHint) {
    Launch({.server = (server.Path() / "missing").string()});
    // Fails at 7.8 seconds with the bar held at 99%; the next limit of 0.7 then brackets the
    // eight-second mark.
    EXPECT_FALSE(Reaches("Home", 7.8));
    EXPECT_TRUE(game->ShowsText("99%"));
    ASSERT_TRUE(Reaches("Home", 0.7));
    game->TapWhenShown("Wifi/Close");
    EXPECT_TRUE(game->HasButton("Home/Settings"));
    // The missing server makes the fetch log an error, which is expected here and taken out of the
    // log.
    log.TakeErrors("FetchComplete");
}

TEST_F(MenuScenesTest, AStartUpAdvertHoldsTheBarUntilItIsClosed) {
    LaunchWith({{"IsShowAOA", true}, {"SkipAOAInFirstTimeLogin", true}});
    ASSERT_TRUE(Reaches("Home", 2.5)) << "the first launch is spared";
    game->Restart();
    // Twice the usual 2.5 seconds pass without Home, so it is the advert that holds loading back.
    EXPECT_FALSE(Reaches("Home", 5));
    adverts->Close(AdFormat::AppOpen);
    EXPECT_TRUE(Reaches("Home", 0.6));
}

TEST_F(MenuScenesTest, TheRemoteListsOrderHideAndLockTheCards) {
    // An entry in ListBtn is the place of the card at that position, and 0 in ListLock locks.
    // "3,1,2" puts Obby third, JumpEvolution first and Guess second. In the next row 0 hides
    // JumpEvolution despite its spaces, while the unreadable x puts Guess first. In "2,2,1" the
    // cards sharing place 2 keep their list order and both stay open, although the first of them
    // has a 0. Badges go by the order shown: one M, then two N.
    const struct {
        const char* buttons;
        const char* locks;
        std::vector<std::string> shown;
    } cases[] = {
        {"3,1,2", "1,0", {"JumpEvolution* M", "Guess N", "Obby N"}},
        {"4, 0 ,x,3,2", "0,0,?", {"Guess M", "Kpop N", "Worm N", "Obby*"}},
        {"2,2,1", "0,1,0", {"Guess* M", "Obby N", "JumpEvolution N"}},
        {"", "", {}},
    };
    for (const auto& entry : cases) {
        LaunchWith({{"ListBtn", entry.buttons}, {"ListLock", entry.locks}});
        ASSERT_TRUE(Reaches("Home", 3));
        EXPECT_EQ(Cards(), entry.shown) << entry.buttons;
    }
}

TEST_F(MenuScenesTest, CardsShowProgressAndOpenTheirMapAfterTwoSeconds) {
    LaunchWith({});
    // Saved before Home is built, so the cards read it: 3 of 7 checkpoints is 42.86 %, and a
    // completed map reads 100 without any checkpoints.
    Preferences::SetInt("CHECK_POINT_CURRENTWorm", 3);
    Preferences::SetInt("CHECK_POINT_MAXWorm", 7);
    Pref::SetMapCompleted(SceneType::Math, true);
    ASSERT_TRUE(Reaches("Home", 3));
    EXPECT_TRUE(game->ShowsText("Progress: 42.86 %"));
    EXPECT_TRUE(game->ShowsText("Progress: 100.00 %"));

    game->Tap("Maps/Chirstmas");
    // The scene name and the card's title are spelled differently, so the test goes by one and
    // reads the other.
    EXPECT_FALSE(Reaches("Chirstmas", 1.7));
    EXPECT_TRUE(game->ShowsText("Christmas"));
    EXPECT_TRUE(Reaches("Chirstmas", 0.4));
}

TEST_F(MenuScenesTest, ALockedMapOpensForGoodOnlyAfterAWatchedAdvert) {
    LaunchWith({{"ListLock", "0"}, {"MaxClickVideo", 100}});
    ASSERT_TRUE(Reaches("Home", 3));
    EXPECT_FALSE(game->HasButton("Maps/Obby"));
    adverts->ScriptOf(AdFormat::Rewarded).outcome = ScriptedAdNetwork::Outcome::Abandoned;
    game->Tap("Maps/Obby/LockParent/ButtonUnlock");
    // Three seconds is longer than an open card takes to load its map, so an abandoned advert has
    // started nothing.
    EXPECT_FALSE(Reaches("Obby", 3));

    adverts->ScriptOf(AdFormat::Rewarded).outcome = ScriptedAdNetwork::Outcome::Watched;
    game->Open("Obby");
    game->Restart();
    // The server still lists this card as locked, so finding it open shows that the unlock was
    // saved and outweighs the list.
    ASSERT_TRUE(Reaches("Home", 3));
    EXPECT_TRUE(game->HasButton("Maps/Obby"));
}

TEST_F(MenuScenesTest, TheCoveredMapOpensForGoodAfterOneWatchedAdvertWhateverTheLockList) {
    LaunchWith({{"ListLock", ""}, {"MaxClickVideo", 100}});
    ASSERT_TRUE(Reaches("Home", 3));
    // The lock list is empty; what covers this card is its own advert overlay, with a separate
    // unlock button.
    EXPECT_FALSE(game->HasButton("Maps/Worm"));
    adverts->ScriptOf(AdFormat::Rewarded).outcome = ScriptedAdNetwork::Outcome::Abandoned;
    game->Tap("Maps/Worm/AdsLock/Unlock");
    game->Wait(3);
    EXPECT_TRUE(game->HasButton("Maps/Worm/AdsLock/Unlock"));

    adverts->ScriptOf(AdFormat::Rewarded).outcome = ScriptedAdNetwork::Outcome::Watched;
    game->Open("Worm");
    game->Restart();
    ASSERT_TRUE(Reaches("Home", 3));
    EXPECT_FALSE(game->HasButton("Maps/Worm/AdsLock/Unlock"));
    EXPECT_TRUE(game->HasButton("Maps/Worm"));
}

TEST_F(MenuScenesTest, ACardShutUntilAnAdvertIsDrawnLikeTheOpenOnes) {
    Launch();
    ASSERT_TRUE(Reaches("Home", 2.5));
    game->Wait(1);
    const Result<Bitmap> shot = Engine::Current().BackEnd<GraphicsDevice>()->Capture();
    ASSERT_TRUE(shot) << shot.Error();
    // The card's plate beside its title, in bytes; the points of a button start at the bottom left.
    const auto plate = [&](std::string_view card) {
        const std::vector<Pressable> buttons = game->Buttons();
        // Matches by prefix because a covered card may offer just a button deeper inside it, such
        // as its unlock button.
        const auto found = std::ranges::find_if(
            buttons, [&](const Pressable& button) { return button.name.starts_with(fmt::format("Maps/{}", card)); });
        if (found == buttons.end()) {
            ADD_FAILURE() << "no card " << card;
            // Far from any byte value, so a missing card also fails the colour comparison.
            return glm::ivec3(-1000);
        }
        const Vec2 spot = found->rect.min + Vec2(14, found->rect.size.y - 200);
        // Bitmap rows count from the top while button points count from the bottom, so y is
        // flipped: in an image 100 high, y 30 is row 69.
        const Color color = shot->At(RoundToInt(spot.x), shot->height - 1 - RoundToInt(spot.y));
        return glm::ivec3(glm::round(Vec3(color.r, color.g, color.b) * 255.0f));
    };
    const glm::ivec3 open = plate("Kpop");
    // The one covered by its own advert overlay, and one locked by the remote list.
    for (const std::string_view card : {"Worm", "Honey"}) {
        const glm::ivec3 difference = glm::abs(plate(card) - open);
        // Two steps out of 255 leave room for rounding, while a dimmed or tinted plate would
        // differ by more.
        EXPECT_LE(std::max({difference.r, difference.g, difference.b}), 2) << card;
    }
}

TEST_F(MenuScenesTest, AnAdvertOverlayStaysAwayOnceUnlocked) {
    LaunchWith({{"MaxClickVideo", 100}});
    ASSERT_TRUE(Reaches("Home", 3));
    Button& covered = Scenes::Current().Add("Covered").Add<Button>();
    const auto cover = [&]() -> ButtonAdsMap& {
        auto& overlay = Scenes::Current().Add("Overlay").Add<ButtonAdsMap>({.buttonBg = covered});
        // Runs one frame so that the new overlay can set itself up before the test looks at it.
        game->Frame();
        return overlay;
    };
    ButtonAdsMap& first = cover();
    EXPECT_FALSE(covered.IsInteractable());
    first.Unlock();
    game->Wait(0.5);
    EXPECT_FALSE(first.Object().IsActive());
    // A second overlay on the same button hides itself at once, so the unlock is remembered beyond
    // the first overlay.
    EXPECT_FALSE(cover().Object().IsActive());
    EXPECT_TRUE(covered.IsInteractable());
    // And it is drawn, and shrinks under a press, as any open button.
    EXPECT_TRUE(covered.settings.feedback);
}

TEST_F(MenuScenesTest, ALoaderByNameBuildsItsOwnPanelAndTakesItsMinimumTime) {
    LaunchWith({});
    ASSERT_TRUE(Reaches("Home", 3));
    Scenes::Current().Add("Loader").Add<LoadingTest>({.sceneName = "Worm", .minLoadingTime = 2});
    // The map is empty, so the two seconds come from the minimum time alone, with the bar waiting
    // at 90%.
    EXPECT_FALSE(Reaches("Worm", 2));
    EXPECT_TRUE(game->ShowsText("Loading scene..."));
    EXPECT_TRUE(game->ShowsText("90%"));
    EXPECT_TRUE(Reaches("Worm", 0.5));
}

}  // namespace
