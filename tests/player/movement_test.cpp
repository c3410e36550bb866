/*
 * Plays the game through the fixture in simulated time and checks how the player runs, jumps,
 * climbs, slides, rides, flies and falls. A test builds a small scene out of solids and triggers
 * after Start(), presses keys or sets the controls, lets frames pass, and then reads position,
 * vertical velocity, state or animation. Where a test loops over cases, it calls Start() again for
 * each one, before that case's scene is built. Keys stay down until they are released, so several
 * tests depend on a key that an earlier step or helper left held. Many of the expected numbers are
 * tied to the sizes and positions of the solids, so the two have to change together.
 */
#include "course/forces/wind_fly_force.h"
#include "engine/animation/animator.h"
#include "engine/graphics/effects/particle_effect.h"
#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "framework/layers.h"
#include "framework/tag_const.h"
#include "player/body/anim_state.h"
#include "support/player_test.h"

namespace {

using namespace ::Test;

/// Moves and turns its object in the fixed steps, as the course's platforms do.
class Drift final : public Component {
public:
    Drift(Vec3 velocity, float degreesPerSecond) : _velocity(velocity), _degreesPerSecond(degreesPerSecond) {}

private:
    // The velocity is added to the position as it stands and is not turned with the object, so a
    // Drift that both moved and turned would still travel in a straight line.
    void OnFixedStep() override {
        Object().SetPosition(Object().Position() + _velocity * Time::Delta());
        Object().Rotate({0, _degreesPerSecond * Time::Delta(), 0});
    }
    Vec3 _velocity;
    float _degreesPerSecond;
};

class MovementTest : public PlayerTest {
protected:
    // Runs the game for that long and returns the average velocity, not the one at the end. Each
    // call moves time on, so two calls in a row measure two successive stretches. The duration
    // must not be zero, as it is the divisor.
    Vec3 VelocityOver(double seconds) {
        const Vec3 from = Position();
        game->Wait(seconds);
        return (Position() - from) / static_cast<float>(seconds);
    }

    /// A tower 5 m high whose near face is at z = 3, with a ladder on it; ends with the player a little way up.
    void GetOnLadder() {
        // The tower is 4 m deep around z = 5, so it spans z = 3 to 7. The ladder below is 0.1 m
        // thick around z = 2.95, which puts its back flush against the near face.
        AddSolid({0, 2.5f, 5}, {4, 5, 4});
        AddSolid({0, 2.5f, 2.95f}, {1, 5, 0.1f}, TagConst::LADDERS).SetLayer(Layers::kLadder);
        // W is still held when this returns, so the player goes on climbing. A test that wants it
        // to hang still must release the key itself.
        game->Key("W", true);
        // A failed ASSERT returns from this helper only; the test that called it carries on.
        ASSERT_TRUE(game->WaitUntil([] { return Player().IsIn<OnLadderState>() && Position().y > 1; }));
    }

    /// A chute whose top face runs from (0, 10, 10) down to (0, 4, 40).
    static void AddChute() {
        const Vec3 slope{0, -6, 30};
        // The centre (0, 7, 25) is the midpoint of the two ends of the top face, so that face has
        // to pass through it. The collision box is therefore moved down by 0.25 m, half its
        // thickness; left centred, its top would lie 0.25 m above the line that the slide tests
        // compute.
        AddSolid({0, 7, 25}, {4, 0.5f, glm::length(slope)}, TagConst::SLIDE)
            .SetLayer(Layers::kSlide)
            .SetRotation(LookRotation(slope))
            .Require<Collider>()
            .SetShape(Shape::Box({4, 0.5f, glm::length(slope)}, kUp * -0.25f));
    }
};

TEST_F(MovementTest, JumpsAsHighAsTunedAtAnyFrameRate) {
    struct Case {
        int fps;
        bool high;
        bool super;
        float height;
    };
    for (const auto& [fps, high, super, height] :
         {Case{20, false, false, 1.9f}, Case{30, false, false, 1.9f}, Case{60, false, false, 1.9f},
          Case{144, false, false, 1.9f}, Case{240, false, false, 1.9f}, Case{60, true, false, 5.7f},
          Case{60, true, true, 9.5f}}) {
        // The frame length runs from 50 ms at 20 fps to about 4.2 ms at 240 fps, while the
        // expected height stays the same.
        Start({.frameSeconds = 1.0 / fps});
        Player().SetIsHighJump(high);
        Player().SetSuperHighJump(super);
        Jump();
        // The jump's own step rises without gravity, however many steps the frame holds.
        const float apex = RunToApex();
        EXPECT_GE(apex, height) << fps;
        // The slack is measured in fixed steps and not in frames, so it is no wider at 20 fps than
        // at 240. It grows with the root of the height: for 1.9 m the root is about 9.75, for 9.5
        // m about 21.8.
        EXPECT_LE(apex, height + 2 * std::sqrt(50 * height) * Time::kFixedStep) << fps;
        RunUntilLanded();
        EXPECT_NEAR(Position().y, 0, 0.03f);
        // Standing on the ground shows as a vertical velocity of exactly -3, not 0. Other tests
        // rely on the same value to recognise a player at rest.
        EXPECT_EQ(Player().VerticalVelocity(), -3);
    }
}

TEST_F(MovementTest, AHitchAsTheJumpStartsDoesNotRaiseIt) {
    Start();
    // The machine stalls for the longest frame the game takes just as the key goes down.
    Input::PushKey("Space", true);
    // The frame is run directly on the engine so that this single one has the longest length, with
    // the key down throughout. The limits below are those of an ordinary jump, so the additional
    // steps in the frame may not add height.
    Engine::Current().RunFrame(Clock::kLongestFrame);
    game->Key("Space", false);
    const float apex = RunToApex();
    EXPECT_GE(apex, 1.9f);
    EXPECT_LE(apex, 1.9f + 2 * std::sqrt(50 * 1.9f) * Time::kFixedStep);
}

TEST_F(MovementTest, RunsAtFullSpeedTheWayTheCameraLooks) {
    Start();
    Controls().look = {90, 0};
    // The look input needs a frame to take effect before it is cleared on the next line. From then
    // on forward means +x, which is why speed is read from x and z must stay at 0.
    game->Frame();
    Controls().look = {};
    // The stick is pushed only a fifth of the way, yet the full 5.5 m/s is expected: how far it is
    // pushed does not scale the speed.
    Controls().move = {0, 0.2f};
    EXPECT_NEAR(VelocityOver(1).x, 5.5f, 0.15f);
    EXPECT_NEAR(Position().z, 0, 0.01f);
    EXPECT_NEAR(YawOf(Player().ModelParentObject().Forward()), 90, 1);
    EXPECT_EQ(Player().Anim()->State(), PlayerAnimState::Run);

    // The move input is still set, so this measures the same run at one and a half times the
    // speed: 5.5 * 1.5 = 8.25.
    Controls().highSpeed = true;
    EXPECT_NEAR(VelocityOver(1).x, 8.25f, 0.2f);
}

TEST_F(MovementTest, WalkingOffAnEdgeKeepsOneJump) {
    Start();
    AddSolid({0, 20, 0}, {2, 1, 2});
    game->Place({0, 20.5f, 0});
    game->Key("W", true);
    // The block's top is at 20.5, so below 19 the player has clearly left it and is falling when
    // the first jump is asked for.
    game->WaitUntil([] { return Position().y < 19; });
    Jump();
    EXPECT_GT(Player().VerticalVelocity(), 5);
    RunToApex();
    // The one jump has been spent, so this press must change nothing: the player keeps falling,
    // and the request does not stay set in the controls to go off later.
    Jump();
    EXPECT_LT(Player().VerticalVelocity(), 0);
    EXPECT_FALSE(Controls().jump);
}

TEST_F(MovementTest, TheVeryEdgeOfAPlatformIsGroundAndAWallIsNot) {
    Start();
    AddSolid({0, 5, 0}, {2, 10, 2});
    for (const float overhang : {0.1f, 0.2f, 0.27f}) {
        // The block ends at x = 1 and its top is at y = 10, so the player's centre is 0.1 to 0.27
        // m past the edge.
        game->Place({1 + overhang, 10.1f, 0});
        game->Wait(0.5);
        // Either outcome will do, standing on the edge or having dropped past it. What fails is a
        // player caught at the edge without being grounded, who could neither fall nor count as
        // standing.
        EXPECT_TRUE(Player().IsGrounded() || Position().y < 9.5f) << overhang;
    }
    // Half a metre from the face at x = 1 and 2 m below the top, with A pushing towards the wall:
    // touching its side during the fall must not count as ground.
    game->Place({1.5f, 8, 0});
    game->Key("A", true);
    game->Wait(0.3);
    EXPECT_FALSE(Player().IsGrounded());
}

TEST_F(MovementTest, ACeilingEndsTheJump) {
    Start();
    // The underside is at 2.7 - 0.5 = 2.2 m, too low for the full jump. The upward speed has to be
    // gone at the bump, or the player would stay pressed against the ceiling until gravity had
    // used it up.
    AddSolid({0, 2.7f, 0}, {4, 1, 4});
    Jump();
    game->Wait(0.1);
    EXPECT_LT(Player().VerticalVelocity(), 0);
}

TEST_F(MovementTest, ClimbsALadderAndHopsOntoTheTop) {
    Start();
    GetOnLadder();
    // W is still held from GetOnLadder(), so this is the climbing speed.
    EXPECT_NEAR(VelocityOver(0.5).y, 3.5f, 0.2f);
    // OnGroundState also covers being in the air: it begins here as the ladder is left, while the
    // hop is still rising.
    game->WaitUntil([] { return Player().IsIn<OnGroundState>(); });
    // The hop over the top is for 1.2 m.
    const float leftAt = Position().y;
    EXPECT_NEAR(RunToApex() - leftAt, 1.2f, 0.1f);
    // W stays down long enough to carry the player over the edge, then is released so that it
    // lands on the 4 m deep top instead of running on across it.
    game->Wait(0.3);
    game->Key("W", false);
    RunUntilLanded();
    EXPECT_NEAR(Position().y, 5, 0.05f);
}

TEST_F(MovementTest, HangsOnALadderAndClimbsDown) {
    Start();
    GetOnLadder();
    game->Key("W", false);
    game->Key("D", true);
    // Compared exactly: a sideways key on a ladder may not shift the player at all, nor let it
    // slip down.
    EXPECT_EQ(VelocityOver(0.5), Vec3(0));
    game->Key("D", false);
    game->Key("S", true);
    EXPECT_TRUE(game->WaitUntil([] { return Player().IsIn<OnGroundState>(); }));
    EXPECT_LT(Position().y, 0.2f);
    // Reaching the foot must not set off the hop that belongs to the top, which would show as an
    // upward velocity.
    EXPECT_LE(Player().VerticalVelocity(), 0);
}

TEST_F(MovementTest, WhateverSolidIsStoodOnIsGroundToJumpFrom) {
    struct Case {
        const char* what;
        std::function<void()> build;
        Vec3 drop;
    };
    const Case cases[] = {
        // Too far out for the tower's edge to be felt, the feet rest on the ladder's outer top edge.
        {"a ladder's top",
         [] {
             AddSolid({0, 2.5f, 5}, {4, 5, 4});
             // The ladder spans z = 2.8 to 3.0. The drop at z = 2.68 is therefore 0.12 m outside
             // its outer face but 0.32 m away from the tower's.
             AddSolid({0, 2.5f, 2.9f}, {1.5f, 5, 0.2f}, TagConst::LADDERS).SetLayer(Layers::kLadder);
         },
         {0, 5.5f, 2.68f}},
        {"a prop among the scenery",
         [] {
             AddSolid({0, 1.5f, 8}, {2, 3, 2}).SetLayer(Layers::kDefault);
         },
         {0, 3.5f, 8}},
    };
    for (const auto& [what, build, drop] : cases) {
        Start();
        build();
        game->Place(drop);
        // The 1.5 s wait covers the first drop, and on the second pass the fall back from the jump
        // made at the end of the first.
        for (int landing = 0; landing < 2; ++landing) {
            game->Wait(1.5);
            // Both surfaces are 0.5 m below the drop, so 0.6 leaves 0.1 m of tolerance. Having
            // slipped off, the player would be standing on something else and the checks below
            // would mean nothing.
            ASSERT_GT(Position().y, drop.y - 0.6f) << what;
            EXPECT_TRUE(Player().IsGrounded()) << what;
            EXPECT_EQ(Player().VerticalVelocity(), -3) << what;
            // The second jump is owed to the landing alone.
            Jump();
            EXPECT_GT(Player().VerticalVelocity(), 5) << what << " " << landing;
        }
    }
}

TEST_F(MovementTest, JumpsOffALadderBackwards) {
    Start();
    GetOnLadder();
    game->Key("W", false);
    // Taken before the jump, since both the height and the backward distance are measured from the
    // place on the ladder.
    const Vec3 from = Position();
    Jump();
    EXPECT_TRUE(Player().IsIn<OnGroundState>());
    // The hop is for 1.2 m, but gravity acts on it for two steps before it first moves the player.
    EXPECT_NEAR(RunToApex() - from.y, 0.98f, 0.02f);
    RunUntilLanded();
    // No key is held, so the whole 0.96 m towards -z comes from the push of the jump itself.
    EXPECT_NEAR(from.z - Position().z, 0.96f, 0.05f);
}

TEST_F(MovementTest, DyingJustAfterALadderJumpComesBackWithoutItsPush) {
    // The two ways back to life: doing nothing, which leads to the checkpoint, and being revived
    // on the spot.
    const std::function<void()> comeBack[] = {[] {}, [] { Player().Revive(); }};
    for (const auto& standUp : comeBack) {
        Start();
        GetOnLadder();
        game->Key("W", false);
        Jump();
        Player().Die();
        game->Wait(0.5);
        standUp();
        // Without screens, a death that is not revived ends at the checkpoint after 2 s.
        game->WaitUntil([] { return !Player().IsDie(); });
        const Vec3 from = Position();
        game->Wait(0.5);
        // No key is held, so a push that had outlived the death would show up here as drift.
        EXPECT_LT(glm::length(Flat(Position() - from)), 0.01f);
    }
}

TEST_F(MovementTest, RidesPlatformsThatMoveAndTurn) {
    struct Case {
        Vec3 velocity;
        float turn;
    };
    // Sideways, up, down, and turning on the spot at 40 degrees a second.
    for (const auto& [velocity, turn] : {Case{{2, 0, 0}, 0}, Case{{0, 2, 0}, 0}, Case{{0, -2, 0}, 0}, Case{{}, 40}}) {
        Start();
        SceneObject& platform = AddSolid({10, 20, 0}, {6, 1, 6}, TagConst::MOVING_PLATFORM);
        platform.Add<Drift>(velocity, turn);
        // Placed 1.5 m from the platform's centre, so that turning has to carry the player round
        // in a circle; at the centre a missing carry would hardly show.
        game->Place({11.5f, 20.8f, 0});
        game->Wait(0.7);
        // Taken after the landing and in the platform's own frame, where a rider stays put. Over
        // the 3 s that follow, the platform moves 6 m or turns by 120 degrees.
        const Vec3 spot = platform.ToLocal(Position());
        game->Wait(3);
        EXPECT_LT(glm::distance(platform.ToLocal(Position()), spot), 0.15f) << velocity.y << " " << turn;
        EXPECT_TRUE(Player().IsGrounded());
        Jump();
        EXPECT_GT(Player().VerticalVelocity(), 5);
    }
}

TEST_F(MovementTest, SteppingAcrossToTheNextPlatformKeepsRiding) {
    Start();
    // The platforms cover z = -2 to 2 and 2 to 6, so they meet without a gap. Waiting for z > 3.5
    // puts the player well onto the second, and both drift at 1 m/s along x.
    for (const float z : {0.0f, 4.0f})
        AddSolid({10, 20, z}, {6, 1, 4}, TagConst::MOVING_PLATFORM).Add<Drift>(kRight, 0);
    game->Place({10, 20.6f, 0});
    game->Key("W", true);
    game->WaitUntil([] { return Position().z > 3.5f; });
    game->Key("W", false);
    game->Wait(1);
    EXPECT_NEAR(VelocityOver(1).x, 1, 0.05f);
}

TEST_F(MovementTest, WindLiftsAtItsOwnSpeedAndLetsGoAboveTheDraught) {
    Start();
    // The wind column reaches up to 30 m, but the part that lifts ends at 8 m. The player starts
    // inside both.
    AddTrigger({0, 15, 0}, {4, 30, 4}, TagConst::WIND);
    AddTrigger({0, 4, 0}, {4, 8, 4}, TagConst::WIND_FORCE).Add<WindFlyForce>({.verticalVelocityFly = 6});
    game->Wait(0.2);
    EXPECT_EQ(Player().Anim()->State(), PlayerAnimState::Fly);
    EXPECT_NEAR(VelocityOver(0.5).y, 6, 0.3f);
    game->Wait(4);
    // At 6 m/s the player would have risen some 27 m by now. It is instead held near the top of
    // the lifting part, although the wind column goes on far above it.
    EXPECT_NEAR(Position().y, 8.6f, 1);

    game->Key("W", true);
    game->Wait(0.7);
    EXPECT_TRUE(Player().IsIn<OnGroundState>());
}

TEST_F(MovementTest, LeavingTheWindStartsAFreshFall) {
    // Caught by the draught after a long fall, the player bobs above it; stepping out is a fall of its own.
    Start();
    AddTrigger({0, 15, 0}, {4, 30, 4}, TagConst::WIND);
    AddTrigger({0, 4, 0}, {4, 8, 4}, TagConst::WIND_FORCE).Add<WindFlyForce>({.verticalVelocityFly = 6});
    // A fall from 80 m builds up a long fall time before the draught catches the player, so a
    // count carried through the wind would be easy to see.
    game->Place({0, 80, 0});
    ASSERT_TRUE(game->WaitUntil([] { return Player().IsIn<OnWindState>(); }, 5));
    game->Wait(3);
    game->Key("W", true);
    ASSERT_TRUE(game->WaitUntil([] { return Player().IsIn<OnGroundState>(); }, 2));
    game->Key("W", false);
    game->Wait(0.3);
    EXPECT_FALSE(Player().IsGrounded());
    // The limit is the 0.3 s waited since the wind was left, plus a small margin.
    EXPECT_LE(Player().Motion().timeFallDelta, 0.35f);
}

TEST_F(MovementTest, AVeryLongFallThatIsCaughtNoLongerOffersTheWayBack) {
    // Each of these holds up a player who has fallen long enough for the way back to be offered on landing; the
    // offer is for a fall that ends on the ground, and this one ended before.
    struct Case {
        const char* what;
        Vec3 drop;
        std::function<void()> build;
        // These have to return void, because ASSERT macros return from the function they stand in.
        // A failure inside one ends that step only, and the check after it still runs.
        std::function<void()> leave;  ///< Ends with the player just out of the state that held it.
    };
    const Case cases[] = {
        {"a jetpack",
         {0, 200, 0},
         [] {},
         [this] {
             // ForceJetpack() starts the flight and ButtonChange() ends it early, so the case need
             // not wait for the flight to run out.
             Session().ForceJetpack();
             game->Wait(0.5);
             Session().ButtonChange();
         }},
        {"a draught",
         {10, 200, 0},
         [] {
             AddTrigger({10, 15, 0}, {4, 30, 4}, TagConst::WIND);
             AddTrigger({10, 4, 0}, {4, 8, 4}, TagConst::WIND_FORCE).Add<WindFlyForce>({.verticalVelocityFly = 6});
         },
         [this] {
             ASSERT_TRUE(game->WaitUntil([] { return Player().IsIn<OnWindState>(); }, 5));
             game->Key("W", true);
             ASSERT_TRUE(game->WaitUntil([] { return Player().IsIn<OnGroundState>(); }, 5));
         }},
        {"a slide",
         {0, 200, 14},
         [] { AddChute(); },
         [this] {
             ASSERT_TRUE(game->WaitUntil([] { return Player().IsIn<OnSlideState>(); }, 5));
             ASSERT_TRUE(game->WaitUntil([] { return Player().IsIn<OnGroundState>(); }, 6));
         }},
    };
    for (const auto& [what, drop, build, leave] : cases) {
        Start();
        build();
        game->Place(drop);
        // The offer must have been made first; otherwise finding it gone after leave() would prove
        // nothing.
        ASSERT_TRUE(game->WaitUntil([] { return Player().Motion().canShowCheckPointBack; }, 5)) << what;
        leave();
        EXPECT_FALSE(Player().Motion().canShowCheckPointBack) << what;
    }
}

TEST_F(MovementTest, SlidesDownTheSlopeWithoutSteering) {
    Start();
    AddSolid({20, 8, 0}, {3, 0.4f, 20}, TagConst::SLIDE).SetLayer(Layers::kSlide).SetLocalEuler({25, 0, 0});
    // At z = -8 the tilted top is about 11.95 m high (8 + 8 * tan 25° + 0.22), so the player
    // starts roughly 0.25 m above it.
    game->Place({20, 12.2f, -8});
    ASSERT_TRUE(game->WaitUntil([] { return Player().IsIn<OnSlideState>(); }));
    game->Key("D", true);
    const Vec3 velocity = VelocityOver(1);
    // The 10 m/s is measured along the slope, height included, and D, held all the while, may not
    // add anything across it.
    EXPECT_NEAR(glm::length(velocity), 10, 0.3f);
    EXPECT_NEAR(velocity.x, 0, 0.01f);
    EXPECT_EQ(Player().Anim()->State(), PlayerAnimState::Slide);
    EXPECT_TRUE(game->WaitUntil([] { return Player().IsIn<OnGroundState>(); }, 2));
}

TEST_F(MovementTest, ADropOntoASlideRidesItsSurfaceAndNotTheAirAboveIt) {
    // The chute, and a deck at its foot.
    const auto surfaceAt = [](float z) { return 10 - 6 * (z - 10) / 30; };
    for (const float drop : {0.0f, 0.7f, 2.0f, 12.0f}) {
        Start();
        AddChute();
        // The deck's top is at y = 4, level with the chute's foot, and it begins at z = 41, one
        // metre beyond it.
        AddSolid({0, 3.5f, 48}, {6, 1, 14});
        // At z = 12 the surface is at 10 - 6 * 2 / 30 = 9.6 m, so the drops start between 9.6 and
        // 21.6 m.
        game->Place({0, surfaceAt(12) + drop, 12});
        ASSERT_TRUE(game->WaitUntil([] { return Player().IsIn<OnSlideState>(); })) << drop;
        float highest = 0;
        // Stops 2 m before the foot at z = 40, as the formula for the surface holds only along the
        // chute.
        while (Position().z < 38 && Player().IsIn<OnSlideState>()) {
            game->Frame();
            // The largest gap is kept from every frame, so that even a brief bounce or glide above
            // the surface is caught.
            highest = std::max(highest, Position().y - surfaceAt(Position().z));
        }
        EXPECT_LT(highest, 0.05f) << "dropped from " << drop << " m";
        EXPECT_TRUE(game->WaitUntil([] { return Player().IsIn<OnGroundState>(); }, 1)) << drop;
    }
}

TEST_F(MovementTest, LeavingASlideStartsAFreshFall) {
    // The chute, with a deck at its top; below its foot is the floor, 4 m down. The slide holds the character to the
    // slope, so the fall that brought it there is over.
    struct Case {
        const char* what;
        std::function<void()> enter;
    };
    const Case cases[] = {
        {"jumped down onto from the deck",
         [this] {
             game->Place({0, 10.1f, 8});
             game->Wait(0.3);
             game->Key("W", true);
             // Half a metre before the deck's edge, so the jump starts from solid ground and comes
             // down on the chute.
             game->WaitUntil([] { return Position().z > 9.5f; });
             Jump();
         }},
        {"dropped onto from high up",
         [this] {
             game->Place({0, 40, 14});
         }},
    };
    for (const auto& [what, enter] : cases) {
        Start();
        AddChute();
        // The deck's top is at y = 10 and ends at z = 10, exactly where the chute begins.
        AddSolid({0, 9.5f, 6}, {4, 1, 8});
        enter();
        ASSERT_TRUE(game->WaitUntil([] { return Player().IsIn<OnSlideState>(); })) << what;
        game->Key("W", false);
        ASSERT_TRUE(game->WaitUntil([] { return !Player().IsIn<OnSlideState>(); }, 6)) << what;
        EXPECT_LE(Player().VerticalVelocity(), 0) << what;
        // -3 is the velocity of standing still, so nothing of the earlier fall's speed, about 31 m
        // of it in the second case, may be left when the slide ends.
        EXPECT_GE(Player().VerticalVelocity(), -3) << what;
        EXPECT_LT(Player().Motion().timeFallDelta, 0.1f) << what;
    }
}

TEST_F(MovementTest, TheRunningDustStaysOnTheGround) {
    Start();
    game->Key("W", true);
    game->Key("Left Shift", true);
    game->Wait(0.5);
    ASSERT_TRUE(Player().settings.normalRunFx->IsPlaying());
    Session().ForceJetpack();
    game->Key("Space", true);
    // W and Left Shift are still held from the run, so the dust can only have stopped because the
    // player is flying.
    game->Wait(1);
    EXPECT_GT(Position().y, 3);
    EXPECT_FALSE(Player().settings.normalRunFx->IsPlaying());
    EXPECT_FALSE(Player().settings.highSpeedRunFx->IsPlaying());
}

TEST_F(MovementTest, TheJetpackHoversAndEndsInTheStateAskedForMeanwhile) {
    Start();
    Session().ForceJetpack();
    game->Key("Space", true);
    game->Key("W", true);
    const Vec3 velocity = VelocityOver(1);
    EXPECT_NEAR(velocity.y, 6, 0.2f);
    EXPECT_NEAR(velocity.z, 8, 0.2f);
    game->Key("Space", false);
    game->Key("W", false);
    // A push from outside has no effect on a hovering player; the exact zero below covers all
    // three axes.
    Player().AddForceEnv({50, 0, 0});
    EXPECT_EQ(VelocityOver(1), Vec3(0));

    // Entering the wind during the flight does not end it. The wind state is kept for later and
    // takes over when the jetpack runs out.
    AddTrigger(Position(), {4, 4, 4}, TagConst::WIND);
    // With the two seconds measured above, this makes about 14.5 s of flight, and the next wait
    // about 15.1 s: the flight has to end between the two.
    game->Wait(12.5);
    EXPECT_TRUE(Player().IsIn<OnJetPackState>());
    game->Wait(0.6);
    EXPECT_TRUE(Player().IsIn<OnWindState>());
}

TEST_F(MovementTest, AFlightThatEndsInTheAirFallsFromAHover) {
    // Whatever the body was doing when the jetpack was taken, it hovered for the whole flight.
    struct Case {
        const char* what;
        std::function<void()> before;
        bool climbing;  ///< On the key that also jumps, held to the end.
    };
    const Case cases[] = {
        {"thrown upwards", [] { Player().SetVelocity(20); }, false},
        {"falling fast", [this] { game->WaitUntil([] { return Player().VerticalVelocity() < -20; }); }, false},
        {"climbing", [] {}, true},
    };
    for (const auto& [what, before, climbing] : cases) {
        Start();
        game->Place({0, 60, 0});
        game->Wait(0.1);
        before();
        game->Wait(0.1);
        Session().ForceJetpack();
        // Space stays down past the end of the flight, where it could otherwise be taken for a
        // jump.
        if (climbing) game->Key("Space", true);
        ASSERT_TRUE(game->WaitUntil([] { return !Player().IsIn<OnJetPackState>(); }, 16)) << what;
        const float hover = Position().y;
        game->Wait(0.3);
        // Distance fallen from rest, g / 2 * t². Gravity is negative, hence the minus sign. A
        // velocity left over from before the flight, such as 20 m/s upwards, would put the result
        // off by metres.
        const float fromRest = -Player().settings.movement.gravity / 2 * 0.3f * 0.3f;
        EXPECT_NEAR(hover - Position().y, fromRest, 0.15f) << what;
    }
}

TEST_F(MovementTest, APoseTakenFromAStillHoldOnALadderMoves) {
    // Hanging still holds the climbing pose; what the player does next must not inherit that stop.
    struct Case {
        const char* what;
        float height;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"the jetpack", 1, [] { Session().ForceJetpack(); }},
        {"a jump off halfway", 1, [this] { Jump(); }},
        {"a jump off at the foot", 0, [this] { Jump(); }},
    };
    for (const auto& [what, height, leave] : cases) {
        Start();
        // Built here and not with GetOnLadder(), which waits until the player is above 1 m and so
        // could not serve the case at the foot.
        AddSolid({0, 2.5f, 5}, {4, 5, 4});
        AddSolid({0, 2.5f, 2.95f}, {1, 5, 0.1f}, TagConst::LADDERS).SetLayer(Layers::kLadder);
        game->Key("W", true);
        ASSERT_TRUE(game->WaitUntil([&] { return Player().IsIn<OnLadderState>() && Position().y >= height; }));
        game->Key("W", false);
        game->Wait(0.2);
        const Animator& animator = *Player().Anim()->Animator();
        // The pose must really be stopped first, or its moving afterwards would show nothing.
        ASSERT_EQ(animator.Speed(), 0) << what;
        leave();
        // Read after leave(), so that a jump in phase caused by changing the pose is not mistaken
        // for playback.
        const float from = animator.Phase();
        game->Wait(0.1);
        EXPECT_FALSE(Player().IsIn<OnLadderState>()) << what;
        EXPECT_GT(animator.Phase(), from + 0.05f) << what;
    }
}

TEST_F(MovementTest, AFlightTakenFromALadderEndsWithoutAHopInTheAir) {
    // The flight returns to the ladder only where the player still faces it; elsewhere the climb would take the
    // missing ladder for its top.
    struct Case {
        const char* what;
        bool flyAway;
    };
    for (const auto& [what, flyAway] : {Case{"ended far from it", true}, Case{"ended hovering at it", false}}) {
        Start();
        GetOnLadder();
        game->Key("W", false);
        Session().ForceJetpack();
        // The flight moves up and back, away from the ladder. Without it the player hovers where
        // it let go, still facing the rungs.
        if (flyAway) {
            game->Key("Space", true);
            game->Key("S", true);
            game->Wait(1.5);
            game->Key("Space", false);
            game->Key("S", false);
        }
        game->Wait(0.2);
        const float hover = Position().y;
        Session().ButtonChange();
        float highest = hover;
        // The highest point of these frames is kept, since a hop could be over again by the last
        // one.
        for (int i = 0; i < 30; ++i) {
            game->Frame();
            highest = std::max(highest, Position().y);
        }
        EXPECT_LT(highest, hover + 0.01f) << what;
        EXPECT_EQ(Player().IsIn<OnLadderState>(), !flyAway) << what;
        if (!flyAway) {
            // Back on the ladder with no key held, the player hangs at the height where the flight
            // ended.
            EXPECT_NEAR(Position().y, hover, 0.01f) << what;
        }
    }
}

TEST_F(MovementTest, ReturningToNoPreviousStateGoesToTheGround) {
    Start();
    // Called straight after the start, when no other state has been entered that it could return
    // to.
    Player().ChangeBeforeState();
    EXPECT_TRUE(Player().IsIn<OnGroundState>());
}

}  // namespace
