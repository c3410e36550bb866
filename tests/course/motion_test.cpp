// The parts of a course that move by themselves, with no player about.
#include "course/decor/add_rot_loop.h"
#include "course/decor/book_move.h"
#include "course/decor/float_swing.h"
#include "course/decor/move_tween.h"
#include "course/decor/rotate_auto.h"
#include "course/decor/rotate_tween.h"
#include "course/decor/spin_y_fast_then_slow.h"
#include "course/doors/door.h"
#include "course/doors/trgger_open_door.h"
#include "course/hazards/fire_thorn.h"
#include "course/looks/random_color_materials.h"
#include "course/looks/texture_scrolling.h"
#include "course/platforms/bright_break.h"
#include "course/platforms/move_loop.h"
#include "course/platforms/trap_movement.h"
#include "course/platforms/trap_rotation.h"
#include "engine/graphics/model/model_renderer.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace {

using CourseMotion = EngineTest;

// What a mover should read at a time counted from the restart of the engine.
struct Sample {
    double seconds;
    float value;
};

// One row of the timetable: how to add the mover, which quantity to read, and when it should have
// which value. A tolerance of 0 demands an exact match.
struct Motion {
    const char* name;
    void (*add)(SceneObject& object);
    float (*read)(const SceneObject& object);
    float tolerance;
    // In rising order of time, because the test only ever runs forward from one sample to the
    // next.
    std::vector<Sample> samples;
};

float Height(const SceneObject& object) { return object.Position().y; }
// Measured as a signed difference from zero, so a turn to the left reads as -40 and not as 320.
float Yaw(const SceneObject& object) { return DeltaAngle(0, YawOf(object.Forward())); }
float Roll(const SceneObject& object) { return DeltaAngle(0, object.LocalEuler().z); }
// Adds the target to the current scene when called. The table calls it inside its functions, so
// each restarted scene gets a target of its own.
SceneObject& Above(float height) { return Scenes::Current().Add("Target", kUp * height); }

// The values follow from the settings. TrapMovement with distance 2 and speed 2 runs from -2 to 2
// in two seconds, so it passes 0 at one second and again near three. MoveLoop covers 4 units in
// two seconds and rests for half a second at each end: it is still at 4 at 2.3 seconds, halfway
// back at 3.5, at 0 at 4.8 and halfway up again at 6.
const Motion kMotions[] = {
    {"TrapMovement from its lower end",
     [](SceneObject& o) { o.Add<TrapMovement>({.distance = 2, .speed = 2}); },
     Height,
     0.25f,
     {{0.04, -2}, {1, 0}, {1.95, 1.9f}, {2.95, 0}}},
    {"TrapMovement from its upper end",
     [](SceneObject& o) { o.Add<TrapMovement>({.distance = 2, .speed = 2, .isStartPos = true}); },
     Height,
     0.1f,
     {{0.5, 1}}},
    {"TrapRotation", [](SceneObject& o) { o.Add<TrapRotation>({.speed = 40, .rotY = true}); }, Yaw, 2, {{2, 80}}},
    {"MoveLoop",
     [](SceneObject& o) { o.Add<MoveLoop>({.target = Above(4), .speed = 2}); },
     Height,
     0.15f,
     {{1, 2}, {2.3, 4}, {3.5, 2}, {4.8, 0}, {6, 2}}},
    {"MoveLoop without a speed",
     [](SceneObject& o) { o.Add<MoveLoop>({.target = Above(4), .speed = 0}); },
     Height,
     0,
     {{2, 0}}},
    {"MoveLoop with a speed below zero",
     [](SceneObject& o) { o.Add<MoveLoop>({.target = Above(4), .speed = -2}); },
     Height,
     0,
     {{0.25, 0}, {0.75, 0}, {1.25, 0}}},
    {"MoveTween",
     [](SceneObject& o) { o.Add<MoveTween>({.addPos = kUp, .ease = Ease::Linear, .waitForStart = 1}); },
     Height,
     0.1f,
     {{1.4, 0}, {2, 0.5f}, {2.8, 1}, {3.5, 0.5f}, {4.3, 0}, {5, 0.45f}}},
    {"RotateTween", [](SceneObject& o) { o.Add<RotateTween>(); }, Roll, 3, {{0, -30}, {1, 30}, {1.5, 0}, {2, -30}}},
    {"AddRotLoop",
     [](SceneObject& o) { o.Add<AddRotLoop>({.timeWait = 1, .addRotation = kUp * 40.0f}); },
     Yaw,
     2,
     {{0.9, 0}, {2, -40}, {3, 0}}},
    {"FloatSwing",
     [](SceneObject& o) { o.Add<FloatSwing>({.swingDirection = kUp * 9.0f, .frequency = 0.25f}); },
     Height,
     0.05f,
     {{1, 0.5f}, {3, -0.5f}}},
    {"SpinYFastThenSlow",
     [](SceneObject& o) { o.Add<SpinYFastThenSlow>({.slowDegreesPerSecond = 30}); },
     Yaw,
     2,
     {{3, 30}, {6, 90}}},
};

TEST_F(CourseMotion, EachMoverKeepsItsTimetableAtAnyFrameRate) {
    for (const Motion& motion : kMotions) {
        // A slow and a fast rate against the same numbers, so a mover that counts frames instead
        // of time fails at one of them.
        for (const int framesPerSecond : {30, 144}) {
            SCOPED_TRACE(fmt::format("{} at {} fps", motion.name, framesPerSecond));
            Restart();
            SceneObject& object = AddObject();
            motion.add(object);
            for (const Sample& sample : motion.samples) {
                // Runs only the time still missing, so what one sample overshoots by whole frames
                // is not added to the next.
                RunSeconds(sample.seconds - Time::Now(), 1.0 / framesPerSecond);
                EXPECT_NEAR(motion.read(object), sample.value, motion.tolerance) << "at " << sample.seconds << " s";
            }
        }
    }
}

TEST_F(CourseMotion, HiddenMoversStartAgainFromWhereTheyWereBuilt) {
    SceneObject& group = AddObject();
    SceneObject& tween = group.AddChild("Tween");
    SceneObject& loop = group.AddChild("Loop");
    SceneObject& book = group.AddChild("Book");
    tween.Add<MoveTween>({.addPos = kUp, .waitForStart = 1});
    loop.Add<MoveLoop>({.target = Above(4)});
    book.Add<BookMove>({.addPos = kUp}).Move();
    RunSeconds(2.5);

    // By now all three are under way, so going on from where they were would give other values
    // than starting afresh.
    group.SetActive(false);
    RunSeconds(1);
    group.SetActive(true);
    RunSeconds(1);
    // One second after being shown, the tween is still in its one second of waiting, and the loop
    // has risen one unit from the height it was built at.
    EXPECT_EQ(Height(tween), 0);
    EXPECT_NEAR(Height(loop), 1, 0.05f);
    EXPECT_NEAR(Height(book), -1, 0.001f);
}

TEST_F(CourseMotion, SpikesWarnRiseAndSinkEverySixPointTwoSeconds) {
    SceneObject& trap = AddObject();
    SceneObject& warning = trap.AddChild("Warning");
    SceneObject& spikes = trap.AddChild("Spikes");
    trap.Add<FireThorn>({.warningFx = warning, .throne = spikes});
    // Time, whether the warning shows, whether the spikes are up. The warning begins at about 2
    // seconds and the spikes are up from before 2.8 until after 4.1. The next warning falls due at
    // 2 + 6.2 = 8.2, so it is still off at 8.1 and on at 8.4.
    const std::tuple<double, bool, bool> timetable[] = {{1.9, false, false}, {2.1, true, false}, {2.62, false, false},
                                                        {2.8, false, true},  {4.1, false, true}, {4.35, false, false},
                                                        {8.1, false, false}, {8.4, true, false}};
    for (const auto& [seconds, warns, raised] : timetable) {
        RunSeconds(seconds - Time::Now());
        // Compared as a pair, so a failure shows both states at once.
        EXPECT_EQ(std::pair(warning.IsActive(), spikes.IsActive()), std::pair(warns, raised)) << seconds;
    }
}

TEST_F(CourseMotion, APlankTipsOnceHoweverOftenItIsTouchedAndRightsItself) {
    SceneObject& plank = AddObject();
    auto& collider = plank.Add<Collider>();
    auto& tip = plank.Add<BrightBreak>({.addRoation = {0, 0, 80}});
    tip.Break();
    RunSeconds(0.8);
    // A touch on a plank that has already tipped. If it began the timing anew, the plank would be
    // only 1.1 seconds into its second tip at the last check, an age at which it is still tipped.
    tip.Break();
    RunSeconds(0.4);
    EXPECT_NEAR(Roll(plank), 80, 0.1f);
    // A tipped plank must not hold anyone up, and its collider has to come back together with the
    // plank.
    EXPECT_FALSE(collider.IsEnabled());
    RunSeconds(0.7);
    EXPECT_NEAR(Roll(plank), 0, 0.1f);
    EXPECT_TRUE(collider.IsEnabled());
}

TEST_F(CourseMotion, DoorsEndUpShutEvenWhenShutWhileOpening) {
    SceneObject& left = AddObject();
    SceneObject& hinged = AddObject();
    auto& sliding = AddObject().Add<TrggerOpenDoor>({.door1 = left, .door2 = AddObject(), .door1Pos = kUp});
    auto& door = hinged.Add<Door>({.addRotation = kUp * 90.0f});
    int raised = 0;
    sliding.onOpenDoor.Connect(sliding, [&] { ++raised; });

    sliding.OpenDoor();
    // The repeated call must not add the offset again: the door ends at 1, not at 2.
    sliding.OpenDoor();
    RunSeconds(1.1);
    EXPECT_NEAR(Height(left), 1, 0.001f);
    // The hinged door has not been opened yet, so -90 is its shut pose, and the one it must return
    // to below.
    EXPECT_NEAR(Yaw(hinged), -90, 0.1f);

    sliding.CloseDoor();
    sliding.OpenDoor();
    door.Open();
    // Short of the time an opening takes, so both doors are told to shut while still on their way.
    RunSeconds(0.2);
    sliding.CloseDoor();
    door.CLose();
    RunSeconds(1.1);
    EXPECT_NEAR(Height(left), 0, 0.001f);
    EXPECT_NEAR(Yaw(hinged), -90, 0.1f);
    // Five calls on the sliding door raise the event four times, which fits the repeated opening
    // raising nothing and each of the others raising it once.
    EXPECT_EQ(raised, 4);
}

TEST_F(CourseMotion, OnlyTheAutomaticSpinGoesOnInAPause) {
    SceneObject& spinner = AddObject();
    spinner.Add<RotateAuto>({.offset = kUp});
    auto& belt = AddObject().Add<ModelRenderer>();
    belt.Object().Add<TextureScrolling>({.speedScroll = {0, 2}, .tilling = {3, 1}});
    RunSeconds(1);
    // From here on game time stands still while frames go on, so only what runs on real time keeps
    // moving.
    Time::SetScale(0);
    RunSeconds(1);
    // Two seconds of turning, the paused one included. The belt below has moved by 2, which is its
    // speed times the single second before the pause.
    EXPECT_NEAR(Yaw(spinner), 20, 0.5f);
    EXPECT_NEAR(belt.settings.patternOffset.y, 2, 0.1f);
    EXPECT_EQ(belt.settings.patternTiling, Vec2(3, 1));
}

TEST_F(CourseMotion, ARandomColourIsOneOfTheListAndNeedsOne) {
    auto& painted = AddObject().Add<ModelRenderer>();
    // With one colour in the list the random choice has only one outcome, so the test can name it.
    painted.Object().Add<RandomColorMaterials>({.colors = {kBlack}});
    auto& untouched = AddObject().Add<ModelRenderer>();
    untouched.Object().Add<RandomColorMaterials>({.colors = {}});
    EXPECT_EQ(painted.settings.color, kBlack);
    // An empty list leaves the colour unset, which is not the same as setting it to some default.
    EXPECT_FALSE(untouched.settings.color);
}

}  // namespace
