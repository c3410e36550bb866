/*
 * Drives the player with simulated fingers and keys and checks what comes out: the move and sprint
 * values, the turn and place of the camera, and the opacity of the body. Some tests read the
 * controls straight after the input, others let frames pass and then measure. The camera tests
 * place solid boxes by centre and full size, which is how the distances below are worked out.
 */
#include "data/saves/pref.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/model/model_renderer.h"
#include "engine/graphics/screen.h"
#include "player/body/model_manager.h"
#include "support/player_test.h"

namespace {

using Finger = GameDriver::Finger;

// Places in pixels for a window of 1280 by 720, with y growing downwards. An offset of -80 from
// the stick therefore means forward.
constexpr Vec2 kStick{156, 586};
constexpr Vec2 kJumpButton{1162, 604};
constexpr Vec2 kFreeScreen{640, 300};

class ControlsTest : public PlayerTest {
protected:
    static SceneObject& Lens() { return Camera::Main()->Object(); }
    static float CameraYaw() { return DeltaAngle(0, YawOf(Lens().Forward())); }
};

TEST_F(ControlsTest, ThreeFingersMoveLookAndJumpAtOnce) {
    Start();
    game->Touch(0, Finger::Down, kStick);
    game->Touch(0, Finger::Move, kStick + Vec2(0, -80));
    game->Touch(1, Finger::Down, kFreeScreen);
    game->Touch(2, Finger::Down, kJumpButton);
    game->Touch(1, Finger::Move, kFreeScreen + Vec2(120, 0));
    game->Wait(0.3);
    // A drag of 120 pixels turns the camera by 30 degrees, a quarter of a degree for each pixel.
    EXPECT_NEAR(CameraYaw(), 30, 0.1f);
    EXPECT_GT(Position().y, 1.5f);
    EXPECT_GT(Position().z, 1.4f);
    EXPECT_GT(Position().x, 0.6f);
}

TEST_F(ControlsTest, ADragTurnsTheCameraByItsLengthAtAnyFrameRate) {
    // The drag is 200 pixels long in all, so the turn must be 50 degrees whether it comes as 4
    // moves of 50 pixels or 1000 moves of 0.2.
    for (const auto& [fps, moves] : {std::pair{30, 4}, {60, 20}, {144, 1000}}) {
        Start({.frameSeconds = 1.0 / fps});
        game->Touch(0, Finger::Down, kFreeScreen);
        for (int i = 1; i <= moves; ++i) {
            game->Touch(0, Finger::Move, kFreeScreen + Vec2(200.0f * i / moves, 0));
            game->Frame();
        }
        game->Wait(0.5);
        EXPECT_NEAR(CameraYaw(), 50, 0.15f) << fps;
    }
}

TEST_F(ControlsTest, AFingerHeldWhileTheWindowIsResizedTurnsTheCameraOnlyAsItMoves) {
    Start();
    game->Touch(0, Finger::Down, {640, 300});
    Screen::SetSize(640, 360);
    game->Frame();
    const float before = CameraYaw();
    // The same place on the window, which now has other pixels.
    game->Touch(0, Finger::Move, {320, 150});
    game->Wait(0.5);
    EXPECT_NEAR(CameraYaw(), before, 0.01f);
    // 100 pixels give 25 degrees, the same quarter degree a pixel as at the larger size.
    game->Touch(0, Finger::Move, {420, 150});
    game->Touch(0, Finger::Up, {420, 150});
    game->Wait(0.5);
    EXPECT_NEAR(DeltaAngle(before, CameraYaw()), 25, 0.15f);
}

TEST_F(ControlsTest, ATapBetweenTwoFixedStepsStillJumps) {
    Start({.frameSeconds = 1.0 / 240});
    // The extra frame in each round shifts the tap against the fixed steps, so that the test does
    // not pass by one lucky timing. Press and release both arrive before the next frame.
    for (int offset = 0; offset < 5; ++offset) {
        game->Frame();
        game->Touch(0, Finger::Down, kJumpButton);
        game->Touch(0, Finger::Up, kJumpButton);
        game->Wait(0.1);
        EXPECT_GT(Position().y, 0.5f) << offset;
        RunUntilLanded();
    }
}

TEST_F(ControlsTest, LettingGoOfTheStickKeepsTheHeldKeyAndTheOtherWayRound) {
    Start();
    game->Key("W", true);
    game->Touch(0, Finger::Down, kStick + Vec2(80, 0));
    game->Touch(0, Finger::Up, kStick + Vec2(80, 0));
    EXPECT_EQ(Controls().move, Vec2(0, 1));
    game->Touch(0, Finger::Down, kStick + Vec2(80, 0));
    game->Key("W", false);
    EXPECT_GT(Controls().move.x, 0.5f);
}

TEST_F(ControlsTest, AFingerLeftOnTheStickTakesOverWhenTheFirstLifts) {
    Start();
    game->Touch(0, Finger::Down, kStick);
    game->Touch(1, Finger::Down, kStick + Vec2(20, 0));
    game->Touch(0, Finger::Up, kStick);
    // The second finger stands 20 pixels beside the middle but gives no movement until it moves;
    // it is not taken for a push to the right.
    EXPECT_EQ(Controls().move, Vec2(0));
    game->Touch(1, Finger::Move, kStick + Vec2(20, -80));
    EXPECT_GT(Controls().move.y, 0.5f);
    game->Touch(1, Finger::Up, kStick + Vec2(20, -80));
    EXPECT_EQ(Controls().move, Vec2(0));
}

TEST_F(ControlsTest, KeysRestWhileTheGameStandsStill) {
    Start();
    game->Key("W", true);
    Session().SetIsPlaying(false);
    game->Frame();
    Jump();
    EXPECT_EQ(Controls().move, Vec2(0));
    EXPECT_LT(Position().y, 0.1f);
    Session().SetIsPlaying(true);
    game->Wait(0.1);
    EXPECT_EQ(Controls().move, Vec2(0, 1));

    // A pause stills the keys too.
    Time::SetScale(0);
    game->Frame();
    EXPECT_EQ(Controls().move, Vec2(0));
    Time::SetScale(1);
    game->Wait(0.1);
    EXPECT_EQ(Controls().move, Vec2(0, 1));
}

TEST_F(ControlsTest, AThumbLeftOnTheStickRestsWhileTheGameStandsStill) {
    // A shop opened with the other hand stops play, as it does for a held key; the thumb still on the stick must not
    // walk the player on behind it, and takes over again once play goes on.
    Start();
    game->Touch(0, Finger::Down, kStick);
    game->Touch(0, Finger::Move, kStick + Vec2(0, -80));
    Session().SetIsPlaying(false);
    game->Frame();
    const Vec3 stoppedAt = Position();
    game->Wait(0.5);
    EXPECT_EQ(Controls().move, Vec2(0));
    // The player may slide on a little after the stop, but half a second of running would go far
    // beyond 0.2 m.
    EXPECT_LT(glm::distance(Position(), stoppedAt), 0.2f);
    Session().SetIsPlaying(true);
    game->Wait(0.1);
    EXPECT_GT(Controls().move.y, 0.5f);
    game->Touch(0, Finger::Up, kStick + Vec2(0, -80));
    EXPECT_EQ(Controls().move, Vec2(0));
}

TEST_F(ControlsTest, TheSprintOverheatsAndCoolsDown) {
    Start();
    game->Key("Left Shift", true);
    // From cold the sprint lasts between 2.3 and 2.7 s. One second of rest gives back only part of
    // that: the second sprint ends between 0.8 and 1.2 s.
    game->Wait(2.3);
    EXPECT_TRUE(Controls().highSpeed);
    game->Wait(0.4);
    EXPECT_FALSE(Controls().highSpeed);
    game->Key("Left Shift", false);
    game->Wait(1);
    game->Key("Left Shift", true);
    game->Wait(0.8);
    EXPECT_TRUE(Controls().highSpeed);
    game->Wait(0.4);
    EXPECT_FALSE(Controls().highSpeed);
}

TEST_F(ControlsTest, AHintStaysUntilItsControlIsUsed) {
    Start();
    game->Key("W", true);
    Relaunch();
    EXPECT_FALSE(game->ShowsText("to move"));
    EXPECT_TRUE(game->ShowsText("to jump"));
}

TEST_F(ControlsTest, RunningLooksEvenAtAnyFrameRate) {
    for (const int fps : {30, 60, 144}) {
        Start({.frameSeconds = 1.0 / fps});
        game->Key("W", true);
        game->Wait(0.2);
        for (int frame = 0; frame < 30; ++frame) {
            const float lens = Lens().DrawPosition().z;
            const float body = Player().Object().DrawPosition().z;
            game->Frame();
            // The player runs 5.5 m a second, so at 60 frames a second the camera and the body
            // must each be drawn about 0.092 m further on. Uneven steps would be seen as jitter.
            EXPECT_NEAR(Lens().DrawPosition().z - lens, 5.5f / fps, 1e-3f);
            EXPECT_NEAR(Player().Object().DrawPosition().z - body, 5.5f / fps, 1e-3f);
        }
    }
}

TEST_F(ControlsTest, TheCameraStaysOutOfWallsAndAboveTheFloorWithThePlayerInView) {
    Start();
    // The wall is 2 m deep around z = -3, so its near face is at -2 and the camera must stay in
    // front of that.
    AddSolid({0, 10, -3}, {40, 20, 2});
    game->Frame();
    EXPECT_GT(Lens().Position().z, -2);
    EXPECT_GT(Camera::Main()->WorldToViewport(Position() + kUp * 1.3f).y, 0.2f);
    game->Touch(0, Finger::Down, {100, 400});
    // The drag goes 720 pixels across, which is half a turn away from the wall, and 400 up, which
    // brings the camera down towards the floor and makes it look upwards.
    game->Touch(0, Finger::Move, {820, 0});
    game->Wait(1);
    EXPECT_GT(Lens().Position().y, 0.1f);
    EXPECT_GT(Lens().Forward().y, 0.3f);
}

TEST_F(ControlsTest, TheBodyFadesWhileTheCameraIsPressedUpToIt) {
    Start();
    const auto& body = *Player().Model()->Object().GetInChildren<ModelRenderer>();
    SceneObject& ceiling = AddSolid({0, 2.3f, 0}, {40, 1, 40});
    game->Wait(0.1);
    EXPECT_EQ(body.Opacity(), 0);
    ceiling.Destroy();
    game->Wait(1);
    EXPECT_EQ(body.Opacity(), 1);
}

TEST_F(ControlsTest, TheBodyFadesInTheVeryFrameThatTheCameraIsPulledIn) {
    Start();
    const auto& body = *Player().Model()->Object().GetInChildren<ModelRenderer>();
    // The expected opacity falls from 1 at 2.2 m to 0 at 1.1 m, measured from a point 1.3 m above
    // the player's position; at 1.65 m it is 0.5.
    const auto opacityForLens = [] {
        const float distance = glm::distance(Lens().Position(), Position() + kUp * 1.3f);
        return InverseLerp(1.1f, 2.2f, distance);
    };
    game->Wait(0.5);
    // A wall that comes up behind the player pulls the camera in at once; the body must not fill that frame.
    AddSolid({0, 5, -1.6f}, {40, 10, 1});
    game->Frame();
    // Makes sure that the wall has already pulled the camera in; otherwise the comparison would
    // prove nothing.
    ASSERT_LT(opacityForLens(), 0.5f);
    EXPECT_NEAR(body.Opacity(), opacityForLens(), 0.01f);
}

TEST_F(ControlsTest, TheBodyFadesSteadilyWhileItRunsWithTheCameraPressedUpToIt) {
    // Pressed half way, and barely: the body must neither shimmer nor flip between solid and see-through.
    for (const float ceilingHeight : {2.6f, 3.0f}) {
        Start();
        const auto& body = *Player().Model()->Object().GetInChildren<ModelRenderer>();
        // The undersides are at 2.1 and 2.5 m. The ceiling reaches from z = -20 to 140, so the
        // player stays below it for the whole run.
        AddSolid({0, ceilingHeight, 60}, {40, 1, 160});
        game->Key("W", true);
        game->Wait(1.5);
        float least = 1;
        float most = 0;
        for (int frame = 0; frame < 12; ++frame) {
            game->Frame();
            least = std::min(least, body.Opacity());
            most = std::max(most, body.Opacity());
        }
        game->Key("W", false);
        EXPECT_LT(most, 1) << "under a ceiling at " << ceilingHeight << " m";
        EXPECT_LT(most - least, 0.01f) << "under a ceiling at " << ceilingHeight << " m";
    }
}

}  // namespace
