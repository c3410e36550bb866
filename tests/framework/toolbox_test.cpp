/*
 * Tests the service locator, state machine, timer, list helpers and saved records. Many checks
 * join several results in one value, such as a story string or a sum, so that one comparison
 * covers the order or the completeness of all of them. The tests that save and load share one data
 * folder and the preferences, and files written early in a test are used again further down.
 */
#include "engine/canvas/label.h"
#include "engine/core/files.h"
#include "engine/storage/preferences.h"
#include "framework/toolbox/list_extension.h"
#include "framework/toolbox/save_helpers.h"
#include "framework/toolbox/service_locator.h"
#include "framework/toolbox/state_machine.h"
#include "framework/toolbox/timer.h"
#include "support/engine_test.h"

namespace {

using ToolboxTest = EngineTest;

class Postman final : public QorExtension::Common::Service {};

// Entering and leaving a state write its letter to the owner with a sign, so the owner's text
// lists the transitions in order.
template <char Letter>
class Spelling final : public BaseState<std::string> {
    void Enter() override { *owner += {'+', Letter}; }
    void Exit() override { *owner += {'-', Letter}; }
};

struct Score {
    // A record that could not be read is told from a saved one by this -1.
    int points = -1;

    Json ToJson() const { return Json::Object{{"points", points}}; }
    static Score FromJson(const Json& json) { return {json["points"].AsInt()}; }
};

TEST_F(ToolboxTest, AServiceIsFoundOnlyWhileItExists) {
    auto& locator = QorExtension::Common::ServiceLocator::Instance();
    auto& postman = AddObject().Add<Postman>();
    EXPECT_EQ(locator.GetService<Postman>(true), &postman);

    postman.Object().DestroyNow();
    // The argument decides how a missing service is reported: false gives null, true throws.
    EXPECT_EQ(locator.GetService<Postman>(false), nullptr);
    EXPECT_THAT(
        [&] { locator.GetService<Postman>(true); },
        ::testing::ThrowsMessage<std::runtime_error>(::testing::StrEq("Not yet registered for Postman service")));
}

TEST(StateMachine, ReentersTheSameStateAndGoesBackOneStep) {
    std::string story;
    StateMachine machine(story);
    machine.ChangeState<Spelling<'a'>>();
    machine.ChangeState<Spelling<'a'>>();
    machine.ChangeState<Spelling<'b'>>();
    machine.BackToPrevState();
    // Changing to the current state still leaves and enters it, which gives the -a+a in the
    // middle.
    EXPECT_EQ(story, "+a-a+a-a+b-b+a");
    // Going back does not make b the previous state; both ends now refer to a.
    EXPECT_EQ(&machine.CurrentState(), &machine.PrevState());
}

TEST_F(ToolboxTest, TheTimerCountsHoldsAndStops) {
    auto& text = AddObject().Add<Label>();
    auto& timer = text.Object().Add<Timer>({.type = TimerType::minute});
    int finishes = 0;
    // The timer has to count real time, as the game's time stands still.
    Time::SetScale(0);
    timer.CountDown(3, [&] { ++finishes; });
    RunSeconds(1.5);
    EXPECT_EQ(text.Text(), "00:02");

    // False holds the count so that it can go on later; the 5 seconds that follow are not counted.
    timer.StopCountDown(false);
    RunSeconds(5);
    EXPECT_EQ(text.Text(), "00:02");
    timer.ContinueCountDown();
    RunSeconds(1.5);
    EXPECT_EQ(text.Text(), "00:01");
    // Twice 1.5 seconds add up to the 3 asked for. The count has finished although the text still
    // reads 00:01.
    EXPECT_EQ(finishes, 1);

    timer.CountDown(2, [&] { ++finishes; });
    // True gives the count up for good, so its callback must not run.
    timer.StopCountDown(true);
    RunSeconds(5);
    EXPECT_EQ(finishes, 1);

    EXPECT_EQ(Timer::GetCountDownFormat(3661, TimerType::hour), "01:01:01");
    // Minutes are not carried into hours in this format: 6000 / 60 = 100.
    EXPECT_EQ(Timer::GetCountDownFormat(6000, TimerType::minute), "100:00");
    EXPECT_EQ(Timer::GetCountDownFormat(5, TimerType::second), "5");
}

TEST_F(ToolboxTest, PoppingEmptiesAListAndThenGivesTheDefault) {
    using namespace QorExtension::ListExtension;
    std::vector<int> list{1, 2, 4, 8};
    EXPECT_EQ(PopLastElement(list), 8);
    // 1, 2 and 4 add up to 7 in whatever order they are drawn, and drawing one of them twice could
    // not give 7.
    EXPECT_EQ(PopRandomElement(list) + PopRandomElement(list) + PopRandomElement(list), 7);
    // The list is empty by now, so each of the four calls returns the default int, 0.
    EXPECT_EQ(PopLastElement(list) + PopRandomElement(list) + FirstElement(list) + RandomElement(list), 0);
}

TEST_F(ToolboxTest, SavedRecordsComeBackAndBadOnesGiveTheDefault) {
    using namespace PimEx::Helper;
    EXPECT_TRUE(SaveData(Score{7}, "scores/best"));
    EXPECT_EQ(LoadData<Score>("scores/best").points, 7);
    // A save that cannot be finished, here because its draft has no room, leaves the record before it whole.
    std::filesystem::create_directories(dataFolder.Path() / "scores/best.json.new/taken");
    // The draft's path is now a directory with something in it, which cannot be opened as a file.
    EXPECT_FALSE(SaveData(Score{8}, "scores/best"));
    EXPECT_EQ(log.TakeErrors("Could not save"), 1);
    EXPECT_EQ(LoadData<Score>("scores/best").points, 7);
    SaveDataPlayerPrefs(Score{9}, "best");
    EXPECT_EQ(LoadDataPlayerPrefs<Score>("best").points, 9);

    EXPECT_EQ(LoadData<Score>("missing").points, -1);
    EXPECT_EQ(log.TakeWarnings("File not found: "), 1);
    ASSERT_TRUE(Files::Write(dataFolder.Path() / "torn.json", "{\"poi"));
    Preferences::SetString("torn", "{");
    // The sum is -2 only if both the file and the preference fall back to the default of -1.
    EXPECT_EQ(LoadData<Score>("torn").points + LoadDataPlayerPrefs<Score>("torn").points, -2);
    EXPECT_EQ(log.TakeWarnings("Could not read"), 2);

    // The names climb out of the data folder, ignore it, or use torn.json, a plain file written
    // above, as a directory.
    for (const char* name : {"../outside", "/absolute", "torn.json/below-a-file"}) {
        EXPECT_FALSE(SaveData(Score{}, name)) << name;
        // Taking the errors also clears them, so each name has to log exactly one of its own.
        EXPECT_EQ(log.TakeErrors(), 1) << name;
    }
}

}  // namespace
