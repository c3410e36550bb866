// What the parts of a course do to the real player.
#include "course/forces/bomber_force.h"
#include "course/forces/bombers.h"
#include "course/hazards/trap_trigger.h"
#include "course/platforms/glass_break.h"
#include "course/platforms/move_loop.h"
#include "course/platforms/stair_transparent.h"
#include "course/platforms/trap_rotation.h"
#include "engine/scene/clock.h"
#include "framework/tag_const.h"
#include "support/player_test.h"

namespace {

// The tests put a part at one fixed spot, set the player on it with StepOn and measure what
// becomes of them.
class CourseContact : public PlayerTest {
protected:
    /// Away from the checkpoint, and under the player once `StepOn` has put them there.
    static constexpr Vec3 kSpot{20, 0, 20};

    // Every test begins in a running game. Those that try several frame rates or parts call Start
    // again, so that no push or zone is left over from the round before.
    CourseContact() { Start(); }
    static SceneObject& AddZone(float size = 60) { return AddTrigger(kSpot, {size, 1, size}); }
    // The centre is 2.5 above the spot and the slab is 1 thick, so its top is at 3, the height at
    // which tests set the player down.
    static SceneObject& AddLedge(std::string_view tag = {}) { return AddSolid(kSpot + kUp * 2.5f, {6, 1, 6}, tag); }
    void StepOn(Vec3 offset = {}) {
        game->Place(kSpot + offset);
        // A few frames, enough for the contact to be noticed before the test goes on.
        game->Wait(0.07);
    }
};

TEST_F(CourseContact, ATrapWaitsOutTheShieldAndNeedsNoEffects) {
    AddZone(4).Add<TrapTrigger>();
    Player().SetIsShield(true);
    StepOn();
    game->Wait(0.5);
    EXPECT_FALSE(Player().IsDie());
    // The player has not moved, so the trap must act on someone already standing in it and not
    // only on the moment of entering.
    Player().SetIsShield(false);
    game->Wait(0.05);
    EXPECT_TRUE(Player().IsDie());
}

TEST_F(CourseContact, WindsAddUpAndLetGoForGoodOnceTheGameIsNotPlayed) {
    AddZone(30).Add<WindForce>({.force = 2});
    AddZone(30).Add<WinForceNew>({.force = 3});
    StepOn();
    const Vec3 from = Position();
    game->Wait(1);
    // In one second the force of 3 carries the player 3 along x and the force of 2 carries them 2
    // against z; neither replaces the other.
    EXPECT_LT(glm::distance(Position() - from, Vec3(3, 0, -2)), 0.15f);

    Session().SetIsPlaying(false);
    game->Wait(0.1);
    Session().SetIsPlaying(true);
    // The player still stands in both zones and the game is being played again, yet neither wind
    // may take hold anew.
    const Vec3 released = Position();
    game->Wait(0.5);
    EXPECT_LT(glm::distance(Position(), released), 0.01f);
}

TEST_F(CourseContact, ASpringThrowsThePlayerToTheHeightOfItsSpeed) {
    AddZone(2).Add<Bombers>({.force = 20});
    StepOn();
    // Speed squared over twice the gravity: 400 / 50 = 8 units.
    EXPECT_NEAR(RunToApex(), 20 * 20 / (2 * 25.0f), 0.5f);
}

TEST_F(CourseContact, ASpringThrowsAsHighAtAnyFrameRateAndThroughAStall) {
    struct Case {
        int fps;
        bool stalls;  ///< The frame in which the spring is touched lasts the longest the game takes.
    };
    for (const auto& [fps, stalls] : {Case{20, false}, Case{240, false}, Case{60, true}}) {
        SCOPED_TRACE(fps);
        Start({.frameSeconds = 1.0 / fps});
        AddZone(2).Add<Bombers>({.force = 20});
        game->Place(kSpot);
        // One frame of the greatest length right after the placing, so the spring is touched
        // within it.
        if (stalls) Engine::Current().RunFrame(Clock::kLongestFrame);
        // Waits for the rise itself instead of a fixed time, because at 20 frames a second the
        // 0.07 seconds of StepOn are little more than one frame.
        ASSERT_TRUE(game->WaitUntil([] { return Player().VerticalVelocity() > 0; }, 1));
        EXPECT_NEAR(RunToApex(), 20 * 20 / (2 * 25.0f), 0.5f);
    }
}

TEST_F(CourseContact, ALauncherPushesForItsTimeButNotAgainAfterBeingHidden) {
    SceneObject& launcher = AddZone(1);
    launcher.Add<BomberForce>();
    StepOn();
    game->Wait(2);
    EXPECT_NEAR(Position().z - kSpot.z, 10, 0.5f);

    StepOn();
    game->Wait(0.3);
    // Hidden and shown again without a frame in between, while the push is under way. The position
    // taken next is the one the player must keep.
    launcher.SetActive(false).SetActive(true);
    const float z = Position().z;
    game->Wait(1);
    EXPECT_NEAR(Position().z, z, 0.01f);
}

TEST_F(CourseContact, APushEndsWhenThePlayerIsPutBackOnTheirPad) {
    // The way-back offer moves a living player, whom a launcher or a belt may be pushing just then.
    const struct {
        const char* push;
        // The launcher needs only a small pad, while the belt at 30 reaches from 5 to 35 on x and
        // z and so keeps pushing for as long as the player is near the spot.
        float size;
        void (*add)(SceneObject& zone);
    } kCases[] = {
        {"launcher", 1, [](SceneObject& zone) { zone.Add<BomberForce>(); }},
        {"belt", 30, [](SceneObject& zone) { zone.Add<WindForce>(); }},
    };
    for (const auto& [push, size, add] : kCases) {
        SCOPED_TRACE(push);
        Start();
        add(AddZone(size));
        StepOn();
        game->Wait(0.1);
        Session().Respawn();
        // Read straight after the respawn, so any push that outlived it shows as drift over the
        // next second.
        const Vec3 pad = Position();
        game->Wait(1);
        EXPECT_LT(glm::distance(Position(), pad), 0.05f);
        EXPECT_FALSE(Player().IsDie());
    }
}

TEST_F(CourseContact, WeakGlassShattersAndTakesTheJumpWhichSoundGlassGivesBack) {
    SceneObject& weak = AddLedge();
    weak.Add<GlassBreak>({.canBreak = true});
    // Sound glass on the floor below the weak ledge. The fall of 3 units takes about half a
    // second, so within the second waited the player has landed on it and may jump again.
    AddZone(4).Add<GlassBreak>();
    StepOn(kUp * 3.0f);
    EXPECT_TRUE(Player().JumpBreak());
    game->Wait(0.1);
    EXPECT_FALSE(weak.IsActive());
    game->Wait(1);
    EXPECT_FALSE(Player().JumpBreak());
}

TEST_F(CourseContact, AFadingStepDropsThePlayerAndIsSolidAgainAfterItsTime) {
    SceneObject& step = AddLedge();
    step.Add<StairTransparent>();
    // The second visit repeats the same checks, which can only pass if the step was solid again
    // 2.97 seconds after it was first stepped on.
    for (int visit = 0; visit < 2; ++visit) {
        StepOn(kUp * 3.0f);
        game->Wait(0.6);
        EXPECT_NEAR(Position().y, 3, 0.1f);
        game->Wait(2);
        EXPECT_LT(Position().y, 0.1f);
        EXPECT_FALSE(step.Require<Collider>().IsEnabled());
        game->Wait(0.3);
    }
}

TEST_F(CourseContact, ThePlayerRidesWhatSlides) {
    SceneObject& raft = AddLedge(TagConst::MOVING_PLATFORM);
    raft.Add<MoveLoop>({.target = Scenes::Current().Add("Dock", raft.Position() + Vec3(20, 5, 0)), .speed = 2});
    StepOn(kUp * 3.05f);
    game->Wait(0.3);
    // The seat is taken in the raft's own space after a moment to settle, so later changes show
    // slipping and not the ride.
    const Vec3 seat = raft.ToLocal(Position());
    game->Wait(4);
    // At speed 2 the raft covers roughly 8.5 along x in this time, so more than 7 shows that the
    // player really was carried.
    EXPECT_GT(Position().x - kSpot.x, 7);
    EXPECT_LT(glm::distance(raft.ToLocal(Position()), seat), 0.1f);
}

TEST_F(CourseContact, ThePlayerRidesWhatTurns) {
    SceneObject& disc = AddLedge(TagConst::MOVING_PLATFORM);
    disc.Add<TrapRotation>({.speed = 45, .rotY = true});
    StepOn({0, 3, 2});
    game->Wait(2);
    // Two seconds at 45 degrees a second make a quarter turn, which takes the player from 2 along
    // z to 2 along x. The tolerance covers the few degrees turned during StepOn.
    EXPECT_LT(glm::distance(Position(), kSpot + Vec3(2, 3, 0)), 0.2f);
}

}  // namespace
