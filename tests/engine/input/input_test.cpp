/*
 * Pushes raw finger, mouse and key events, then runs frames and reads what Input reports for each.
 * Pushed events wait in order, and a change that would hide an earlier one is held over to the
 * next frame. KeyActions builds on this and calls back when the combined direction changes.
 */
#include "engine/input/input.h"

#include "engine/input/key_actions.h"
#include "support/engine_test.h"

namespace {

using ::testing::ElementsAre;
using InputTest = EngineTest;

TEST_F(InputTest, APressAndReleaseBetweenTwoFramesAreEachSeen) {
    Input::PushFingerDown(4, {10, 10});
    Input::PushFingerUp(4, {30, 10});
    RunFrames();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(Input::Touches()[0].position, Vec2(10, 10));
    // The release came in before the first frame but shows up in the second, with the 20 pixels
    // moved since the press.
    RunFrames();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(20, 0));

    Input::PushKey("Space", true);
    Input::PushKey("Space", false);
    RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_TRUE(Input::WasKeyPressed("Space"));
    RunFrames();
    EXPECT_TRUE(Input::WasKeyReleased("Space"));
    EXPECT_FALSE(Input::IsKeyDown("Space"));
}

TEST_F(InputTest, EachMouseButtonIsSeenWhereItWasPressedAndReleased) {
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        Input::PushMouseButton(button, true, {10, 10});
        Input::PushMouseMove({40, 10});
        Input::PushMouseButton(button, false, {40, 10});
        // The moves must not overtake the button: the position stays at 10 until the press has
        // been seen, at 40 with the release, and reaches 90 in the third frame. That empties the
        // queue for the next button.
        Input::PushMouseMove({90, 10});
        RunFrames();
        EXPECT_TRUE(Input::WasMousePressed(button));
        EXPECT_EQ(Input::MousePosition(), Vec2(10, 10)) << static_cast<int>(button);
        RunFrames();
        EXPECT_TRUE(Input::WasMouseReleased(button));
        EXPECT_EQ(Input::MousePosition(), Vec2(40, 10)) << static_cast<int>(button);
        RunFrames();
        EXPECT_EQ(Input::MousePosition(), Vec2(90, 10)) << static_cast<int>(button);
    }
}

TEST_F(InputTest, ActionsReportChangesOnlyAndLetGoWhenTheFocusIsLost) {
    std::vector<Vec2> moves;
    auto& actions = AddObject().Add<KeyActions>();
    actions.BindVector({{"W", "Up"}, {"S"}, {"A"}, {"D"}}, [&](Vec2 move) { moves.push_back(move); });

    // The second W is a repeat and Up means the same as W, so neither reports anything. D makes
    // the move diagonal, shortened to length 1.
    for (const char* key : {"W", "W", "Up", "D"}) {
        Input::PushKey(key, true);
        RunFrames(2);
    }
    Input::PushFocusLost();
    RunFrames(2);
    EXPECT_THAT(moves, ElementsAre(Vec2(0, 1), Normalized(Vec2(1, 1)), Vec2(0, 0)));
}

}  // namespace
