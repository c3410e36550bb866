// The stage kinds, and the forms of them, that the first map does not have; and the pilot's own ways of failing.
#include "content/courses/maps/kpop/kpop_stages.h"
#include "content/courses/maps/math/math_stages.h"
#include "content/courses/maps/obby/obby_theme.h"
#include "content/courses/maps/teamwork/crew_stages.h"
#include "content/courses/stages/stages.h"
#include "content/scenes/map_scene.h"
#include "content/sounds/sounds.h"
#include "course/forces/push_zone.h"
#include "course/turrets/bullet.h"
#include "data/scene_type.h"
#include "engine/audio/playback.h"
#include "engine/graphics/paint/world_text.h"
#include "flow/rooms/red_green.h"
#include "flow/triggers/bot_event_trigger.h"
#include "player/player_controller.h"
#include "playtest/pilot.h"
#include "support/game_test.h"
#include "ui/shops/keyboard_shop.h"

namespace {

using namespace Stages;

// Each test builds a short course of just the stages it is about, and either lets the pilot cross
// it or places the player by hand.
class StageKinds : public GameTest {
protected:
    /// Opens that course in place of the first map.
    void Enter(void (*build)(Course&), Theme (*theme)() = ObbyTheme) {
        // Kept in a member because the scene's builder reads it when the scene is opened, after
        // the registering function has returned. It has to be filled before the launch.
        _map = {.scene = SceneType::Obby, .theme = theme, .build = build};
        // Registering under the first map's name, as part of the launch, lets the ordinary way of
        // opening that map build this course.
        const auto prepare = [this] { Scenes::Register("Obby", [this](Scene& scene) { BuildMapScene(scene, _map); }); };
        Launch({.terminalLevel = LogLevel::Error, .prepare = prepare}).Open("Obby");
    }

    void ExpectPilotToGiveUp(const char* why) {
        // The matcher calls the lambda itself. It fails if nothing is thrown, if the exception is
        // of another type, or if the message lacks the text.
        EXPECT_THAT([&] { Pilot(*game).Play(); }, testing::ThrowsMessage<DriverError>(testing::HasSubstr(why)));
    }

private:
    MapDefinition _map;
};

// Shared by the two tests of giving up: the same gap ends in deaths over a deadly floor and in
// lost time over a harmless one.
void BuildUnjumpableGap(Course& course) { course.Stage(Gaps{.count = 1, .gap = 7}); }

TEST_F(StageKinds, AreCrossedWithoutADeath) {
    Enter([](Course& course) {
        course.Stage(SlidingSteps{});
        course.Stage(Doorway{Doorway::Kind::Hinged}, Doorway{Doorway::Kind::Vanishing});
        course.Turn(-30).Stage(GlassBridge{.made = TypeBreak::Wood}, JetpackZone{.asksFirst = true});
        course.Stage(Turrets{});
        course.Stage(Guard{});
        course.Turn(30).Stage(Spinner{.speed = 45}, Spinner{.speed = 100});
        course.Stage(Ferries{.count = 2, .speed = 3.5f}, Lifts{.count = 2, .speed = 3}, Shuttles{.speed = 3.5f});
    });
    // A pilot that cannot finish throws, so this fails on a stage that cannot be crossed as well
    // as on a death.
    EXPECT_EQ(Pilot(*game).Play().deaths, 0);
}

TEST_F(StageKinds, TheCannonSilencesTheGuardForAMoment) {
    Enter([](Course& course) { course.Stage(Guard{}); });
    game->Place({0, 0.1f, 7});
    const auto shots = [] { return Scenes::FindAll<Bullet>().size(); };
    game->TapWhenShown("Stage/Fire");
    // The count right after the cannon is fired is the baseline, as bullets may be in the scene
    // already.
    const std::size_t fired = shots();
    // Stepping out of the arena and back in does not wake a silenced guard.
    game->Place({0, 0.1f, 0});
    game->Wait(0.3);
    game->Place({0, 0.1f, 7});
    game->Wait(1.5);
    // About 1.8 seconds after the cannon the count has not moved. By 3.3 seconds more than three
    // bullets must have been added, so the silence has to end in between.
    EXPECT_EQ(shots(), fired);
    EXPECT_FALSE(game->HasButton("Stage/Fire"));
    game->Wait(1.5);
    EXPECT_GT(shots(), fired + 3);
}

bool IsPlayerDead() { return ::Test::PlayerController::Instance().IsDie(); }

TEST_F(StageKinds, OnlyTheRightAnswersHold) {
    Enter([](Course& course) {
        using enum Sum::Sign;
        // The answers are 5, 0, 56 and 6, and the table of seven adds 7, 14 and 21, which makes
        // the seven sound tiles expected below.
        course.Stage(Sum{2, Plus, 3}, Sum{3, Minus, 3}, Sum{8, Times, 7}, Sum{24, Over, 4}, TimesTable{7, 3});
    });
    std::vector<std::string> sound;
    std::vector<Vec3> weak;
    std::optional<Vec3> five;
    for (const GlassBreak* tile : Scenes::FindAll<GlassBreak>()) {
        const auto* number = tile->Object().GetInChildren<WorldText>();
        // Only tiles with a spawn position are sorted into answers; other breakable glass in the
        // scene is left out.
        if (!tile->settings.posSpawn) continue;
        tile->settings.canBreak ? weak.push_back(tile->Object().Position()) : sound.push_back(number->Text());
        if (!tile->settings.canBreak && number->Text() == "5") five = tile->Object().Position();
    }
    // Compared without order, so the test does not depend on the sequence in which the scene lists
    // its tiles.
    EXPECT_THAT(sound, testing::UnorderedElementsAre("5", "0", "56", "6", "7", "14", "21"));

    // Found, the answer takes the place of the question mark on the board.
    const auto boardSays = [](const std::string& text) {
        return std::ranges::any_of(Scenes::FindAll<WorldText>(),
                                   [&](const WorldText* shown) { return shown->Text() == text; });
    };
    // Fatal, because the next step reads the tile's position. The board must also still show the
    // question mark, or the change waited for would prove nothing.
    ASSERT_TRUE(five && boardSays("2 + 3 = ?"));
    game->Place(*five + kUp * 0.1f);
    EXPECT_TRUE(game->WaitUntil([&] { return boardSays("2 + 3 = 5"); }, 1));

    ASSERT_EQ(weak.size(), 11);
    // The wrong answer comes last because it kills the player, who is needed alive for the right
    // one.
    game->Place(weak.front() + kUp * 0.1f);
    EXPECT_TRUE(game->WaitUntil(IsPlayerDead, 2));
}

TEST_F(StageKinds, APaneIsHeardBreakingInWhatItWasMadeOf) {
    Enter(
        [](Course& course) { course.Stage(GlassBridge{.rows = 1}, GlassBridge{.rows = 1, .made = TypeBreak::Wood}); });
    const auto playing = [](std::string_view path) {
        // Counts the sounds that playback holds for a clip, so a test can tell one break from
        // several.
        return std::ranges::count_if(RunState<Playback>().Sounds(),
                                     [&](const Playback::Sound& sound) { return sound.clip == Sounds::Clip(path); });
    };
    for (const auto& [made, sound] :
         {std::pair{TypeBreak::Glass, Sounds::kGlassBreak}, {TypeBreak::Wood, Sounds::kWoodBreak}}) {
        // Looked up anew for each material, since the pane of the round before has been broken by
        // then.
        const auto panes = Scenes::FindAll<GlassBreak>();
        const auto weak = std::ranges::find_if(panes, [made](const GlassBreak* pane) {
            return pane->settings.canBreak && pane->settings.typeBreak == made;
        });
        ASSERT_NE(weak, panes.end());
        // The sound must be absent before the step, so that the one counted afterwards comes from
        // this pane.
        EXPECT_EQ(playing(sound), 0) << sound;
        game->Place((*weak)->Object().Position() + kUp * 0.1f);
        EXPECT_TRUE(game->WaitUntil([&] { return playing(sound) == 1; }, 1)) << sound;
        // Takes the player away from the broken pane and lets that break pass before the next
        // material is tried.
        game->Place({});
        game->Wait(2);
    }
}

TEST_F(StageKinds, ASpeakerBlowsWhoeverLingersOffTheCatwalk) {
    Enter([](Course& course) { course.Stage(SpeakerBlasts{.count = 1}); });
    // The search includes inactive objects, so the wind is found even if it is switched off
    // between blasts. The player then stands in the middle at its depth and gives no input, so
    // only the blast can move them.
    game->Place({0, 0.1f, Scenes::FindFirst<WindForce>(Inactive::Include)->Object().Position().z});
    EXPECT_TRUE(game->WaitUntil(IsPlayerDead, 6));
}

TEST_F(StageKinds, TheKeyboardStandOpensItsShop) {
    Enter([](Course& course) { course.Stage(Gaps{.count = 1}, KeyboardStand{}); });
    const Vec3 pad = Scenes::FindFirst<CourseRoute>()->stages[1].points.front().position;
    // The spot lies 2.8 to the side of the pad where the second stage's route begins, slightly
    // raised so that the player comes down onto it.
    game->Place(pad + Vec3(2.8f, 0.1f, 0));
    EXPECT_TRUE(game->WaitUntil([] { return Scenes::FindFirst<ShopKeyboardGUI>() != nullptr; }, 1));
    game->TapWhenShown("Shop/Close");
}

TEST_F(StageKinds, AWorkmateThrowsItsSwitchOnlyOnceThePlayerHasThrownTheirs) {
    Enter([](Course& course) { course.Stage(BridgeSwap{}); });
    const SceneObject& theirs = Scenes::FindFirst<BotEventTrigger>()->Object();
    const auto isThrown = [&] { return theirs.Require<RedGreenSwitch>().settings.green->IsActive(); };
    // Eight seconds without the player doing anything must not throw the workmate's switch. Only
    // then does the pilot cross and throw the player's own.
    EXPECT_FALSE(game->WaitUntil(isThrown, 8));
    EXPECT_EQ(Pilot(*game).Play().deaths, 0);
    EXPECT_TRUE(isThrown());
}

TEST_F(StageKinds, ThePilotGivesUpAfterFiveDeaths) {
    Enter(BuildUnjumpableGap);
    ExpectPilotToGiveUp("died five times in stage 0: Gaps");
}

TEST_F(StageKinds, OverASafeFloorThePilotClimbsBackUntilItsPatienceEnds) {
    // The same theme with a harmless floor: a fall no longer kills, so the limit on deaths is not
    // reached and the limit on time has to end the attempt.
    Enter(BuildUnjumpableGap, [] {
        Theme theme = ObbyTheme();
        theme.deadlyFloor = false;
        return theme;
    });
    ExpectPilotToGiveUp("no progress for two minutes in stage 0: Gaps");
}

}  // namespace
