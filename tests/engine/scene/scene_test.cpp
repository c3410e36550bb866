/*
 * Checks the life of scene objects: the order of their callbacks, time and freezing, routines,
 * scene loads, templates and background work. Most tests attach a `Witness`, which writes each
 * callback to the fixture's `diary`, then run frames and compare the diary with the expected
 * order. A `Witness` can also act from inside a callback through `react`, which is how destruction
 * and exceptions in the middle of a frame are tested. The diary is shared by all witnesses of a
 * test, so tests empty it between stages.
 */
#include "engine/core/signal.h"
#include "engine/online/next_frame.h"
#include "engine/scene/background.h"
#include "support/engine_test.h"

namespace {

using ::testing::ElementsAre;
using Diary = std::vector<std::string>;

/// Writes down its callbacks, and lets a test act from inside them.
class Witness final : public Component {
public:
    explicit Witness(Diary& diary) : _diary(diary) {}
    std::function<void(std::string_view)> react;

private:
    void Note(const char* callback) {
        _diary.push_back(Object().Name() + "." + callback);
        // The entry is written first, so a callback that throws or destroys its object has still
        // been recorded.
        if (react) react(callback);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFixedStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnAfterFrame() override { Note("after"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Diary& _diary;
};

class Runner final : public Component {
public:
    int progress = 0;

    // The stages wait on scaled time, then unscaled time in the nested routine, then a condition;
    // `progress` shows which one has been reached.
    Routine Count() {
        ++progress;
        co_await Seconds{0.5f};
        ++progress;
        co_await Nested();
        co_await Until([this] { return progress > 10; });
        progress = 100;
    }
    Routine DestroyOwnObject() {
        // The string lives in the routine's frame and is read after the owner is destroyed, so the
        // frame has to last until the next suspension.
        const std::string survivor(100, 'x');
        co_await NextFrame{};
        Object().DestroyNow();
        progress = static_cast<int>(survivor.size());
        co_await NextFrame{};
        ADD_FAILURE() << "resumed after its owner was destroyed";
    }

private:
    Routine Nested() {
        co_await RealSeconds{0.5f};
        ++progress;
    }
};

class Walker final : public Component {
    void OnFixedStep() override { Object().SetPosition(Object().Position() + kForward * Time::Delta()); }
};

/// Writes down what the engine tells its systems about scene changes.
class SceneChangeWitness final : public FrameSystem {
public:
    Diary* diary = nullptr;

private:
    void OnSceneBuild() override { diary->emplace_back("build"); }
    void OnSceneChange() override { diary->emplace_back("change"); }
};

class SceneTest : public EngineTest {
protected:
    // The diary would be destroyed before the base class's engine, while objects being torn down
    // still write to it.
    ~SceneTest() override { engine.reset(); }
    Diary diary;
};

TEST_F(SceneTest, WakesInHierarchyOrderAndCallsBackInFrameOrder) {
    LoadScene([&](Scene& scene) {
        SceneObject& a = scene.Add("a");
        // The object is switched off during the build, so its witness must not appear in the diary
        // at all.
        scene.Add("c").SetActive(false).Add<Witness>(diary);
        // The child gets its witness before the parent does, yet the parent must wake first:
        // hierarchy decides, not the order of adding.
        a.AddChild("b").Add<Witness>(diary);
        a.Add<Witness>(diary);
        EXPECT_TRUE(diary.empty());
    });
    EXPECT_THAT(std::exchange(diary, {}), ElementsAre("a.create", "a.enable", "b.create", "b.enable"));

    const Ref<SceneObject> a = Scenes::Current().Root().Find("a");
    a->Destroy();
    // `Destroy` waits for the end of the frame, so the reference still holds here and the object
    // gets one full frame before it goes.
    EXPECT_TRUE(a);
    RunFrames(1, 0.02);
    EXPECT_THAT(diary, ElementsAre("a.first", "b.first", "a.step", "b.step", "a.frame", "b.frame", "a.after", "b.after",
                                   "a.disable", "b.disable", "a.destroy", "b.destroy"));
    EXPECT_FALSE(a);
    EXPECT_THROW(a->Name(), std::runtime_error);
}

TEST_F(SceneTest, FixedStepsFollowScaledTimeAndALongFrameIsCut) {
    AddObject().Add<Witness>(diary);
    const auto stepsIn = [&](int frames, double seconds) {
        diary.clear();
        RunFrames(frames, seconds);
        return std::ranges::count(diary, "Object.step");
    };
    // Sixty frames of 1/60 s make one second, or 50 steps of 0.02 s.
    EXPECT_EQ(stepsIn(60, 1.0 / 60), 50);
    // Of the five seconds only 12 steps, 0.24 s, are simulated, so one long stall cannot demand
    // 250 steps at once.
    EXPECT_EQ(stepsIn(1, 5), 12);
    Time::SetScale(0);
    EXPECT_EQ(stepsIn(10, 0.1), 0);

    const float before = Time::UnscaledNow();
    engine->SetFrozen(true);
    stepsIn(10, 0.1);
    EXPECT_TRUE(diary.empty());
    // Freezing stops even the unscaled clock, which a time scale of 0 does not.
    EXPECT_EQ(Time::UnscaledNow(), before);
}

// A full-screen advert hands over its reward in the input of the frame that closes it. Whatever the reward brings must
// have had its first frame before that frame is drawn, and the closing frame must not count the frozen time.
TEST_F(SceneTest, AFrameWhoseInputEndsAFreezeRunsWholeAtAStandstill) {
    engine->SetFrozen(true);
    RunFrames(3);
    const float before = Time::Now();
    const auto frameDrawn = [&] {
        Diary drawn;
        // The callback runs at drawing time and takes the diary then, so it holds just what
        // happened in this frame before it was drawn.
        engine->RunFrame(kFrame, [&] { drawn = std::exchange(diary, {}); });
        return drawn;
    };

    CallNextFrame([&] { AddObject("Still").Add<Witness>(diary); });
    // An object made during a freeze wakes, but its first frame waits until the freeze ends.
    EXPECT_THAT(frameDrawn(), ElementsAre("Still.create", "Still.enable"));

    CallNextFrame([&] {
        engine->SetFrozen(false);
        AddObject("Reward").Add<Witness>(diary);
    });
    // No step is listed, as the closing frame passes no time.
    EXPECT_THAT(frameDrawn(), ElementsAre("Reward.create", "Reward.enable", "Still.first", "Reward.first",
                                          "Still.frame", "Reward.frame", "Still.after", "Reward.after"));
    EXPECT_EQ(Time::Now(), before);
    EXPECT_EQ(Time::Delta(), 0);
}

TEST_F(SceneTest, AnObjectMayDestroyItselfOrThrowInAnyCallback) {
    for (const std::string_view when : {"create", "enable", "first", "step", "frame", "after", "disable"}) {
        Ref<SceneObject> object = Scenes::Current().Add("x", [&](SceneObject& self) {
            // `react` is set inside the recipe, before the object wakes; any later and the
            // `create` case would be missed.
            self.Add<Witness>(diary).react = [&self, when](std::string_view callback) {
                if (callback != when) return;
                self.DestroyNow();
                throw std::runtime_error("boom");
            };
        });
        RunFrames(2, 0.02);
        // Switching the object off is what brings about the `disable` case; in the others it is
        // already gone by now.
        if (object) object->SetActive(false);
        EXPECT_FALSE(object) << when;
        EXPECT_EQ(std::ranges::count(std::exchange(diary, {}), "x.destroy"), 1) << when;
        EXPECT_EQ(log.TakeErrors("boom"), 1) << when;
    }
}

TEST_F(SceneTest, RoutinesWaitOnTheirOwnClocksAndStopWithTheirObject) {
    auto& runner = AddObject().Add<Runner>();
    const RoutineHandle routine = runner.StartRoutine(runner.Count());
    // `StartRoutine` runs the routine up to its first wait before returning.
    EXPECT_EQ(runner.progress, 1);
    // Twenty-nine frames of 1/60 s are about 0.483 s, just short of the half second; the thirtieth
    // completes it.
    RunFrames(29);
    EXPECT_EQ(runner.progress, 1);
    RunFrames(1);
    EXPECT_EQ(runner.progress, 2);

    Time::SetScale(0);
    // With time scaled to 0 only the nested wait on real seconds can finish, which takes
    // `progress` to 3.
    RunSeconds(1);
    EXPECT_EQ(runner.progress, 3);

    runner.Object().SetActive(false).SetActive(true);
    // This would satisfy the last wait and set `progress` to 100 if switching the object off had
    // not stopped the routine.
    runner.progress = 11;
    RunFrames(2);
    EXPECT_EQ(runner.progress, 11);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneTest, NoCallbackOutlivesItsOwner) {
    auto& runner = AddObject().Add<Runner>();
    Signal<> signal;
    int calls = 0;
    signal.Connect(runner, [&] { ++calls; });
    runner.CallLater(0.5f, [&] { ++calls; });
    const auto bound = runner.Bind([&] { ++calls; });
    // The routine destroys the owner at its next frame, well before the delayed call is due after
    // half a second.
    runner.StartRoutine(runner.DestroyOwnObject());

    RunSeconds(1);
    signal.Raise();
    bound();
    EXPECT_EQ(calls, 0);
}

TEST_F(SceneTest, WhatMovesInFixedStepsIsDrawnMovingEvenly) {
    SceneObject& walker = AddObject();
    walker.Add<Walker>();
    const SceneObject& child = walker.AddChild("Child", kUp);
    // At 144 frames a second a fixed step comes only every two or three frames. These first frames
    // get past the first step.
    RunFrames(5, 1.0 / 144);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = child.DrawPosition().z;
        RunFrames(1, 1.0 / 144);
        // The drawn position has to advance 1/144 each frame, although the real one stands still
        // and then jumps by 0.02.
        EXPECT_NEAR(child.DrawPosition().z - before, 1.0 / 144, 1e-5);
    }
    // A position set from outside is drawn at once and not blended from the old one, for children
    // too.
    walker.SetPosition({50, 0, 0});
    EXPECT_EQ(child.DrawPosition(), Vec3(50, 1, 0));
}

TEST_F(SceneTest, ABackgroundLoadWaitsForLeaveAndKeptObjectsSurviveIt) {
    Scenes::Register("Next", [&](Scene& scene) { scene.Add("new").Add<Witness>(diary); });
    const Ref<SceneObject> kept = AddObject();
    const Ref<SceneObject> lost = AddObject();
    kept->KeepAcrossScenes();
    // Stopped time must not hold up the load, and the new scene has to start with the scale back
    // at 1.
    Time::SetScale(0);

    const auto load = Scenes::LoadInBackground("Next");
    load->allowActivation = false;
    // Nothing is held back until the load is ready to activate.
    EXPECT_EQ(Scenes::HeldBack(), nullptr);
    RunFrames(5);
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    EXPECT_TRUE(diary.empty());
    ASSERT_NE(Scenes::HeldBack(), nullptr);
    EXPECT_EQ(Scenes::HeldBack()->Name(), "Next");

    load->allowActivation = true;
    RunFrames(1);
    EXPECT_EQ(Scenes::Current().Name(), "Next");
    EXPECT_EQ(Scenes::HeldBack(), nullptr);
    EXPECT_TRUE(kept && !lost && load->isDone);
    EXPECT_EQ(Time::Scale(), 1);

    // An unregistered name is refused with an error in the log.
    EXPECT_FALSE(Scenes::Load("Nowhere"));
    EXPECT_EQ(log.TakeErrors("Nowhere"), 1);
}

TEST_F(SceneTest, SystemsHearOfEachBuildBeforeItBeginsInBothKindsOfLoad) {
    engine->State<SceneChangeWitness>().diary = &diary;
    Scenes::Register("Next", [&](Scene&) { diary.emplace_back("builder"); });
    ASSERT_TRUE(Scenes::Load("Next"));
    RunFrames(1);
    EXPECT_THAT(diary, ElementsAre("build", "builder", "change"));

    diary.clear();
    ASSERT_TRUE(Scenes::LoadInBackground("Next"));
    // The background load is given two frames, one more than the direct one.
    RunFrames(2);
    EXPECT_THAT(diary, ElementsAre("build", "builder", "change"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndACopyRunsTheRecipeAgain) {
    SceneObject& parent = AddObject("Parent", {1, 2, 3}).SetLocalEuler({0, 90, 0}).SetLocalScale(2);
    SceneObject& crate = Instantiate(Template("Crate", [](SceneObject& self) { self.AddChild("Lid", kUp); }));
    // The parent is turned and scaled, so the local pose has to change for the world pose to stay.
    crate.SetPosition({5, 0, 0}).SetParent(&parent);
    EXPECT_LT(glm::distance(crate.Find("Lid")->Position(), Vec3(5, 1, 0)), 1e-5f);

    const SceneObject& copy = InstantiateCopy(crate, &parent);
    // The lid is made anew by the recipe, and the copy has to take over the world pose under the
    // same parent.
    EXPECT_LT(glm::distance(copy.Find("Lid")->Position(), Vec3(5, 1, 0)), 1e-5f);
}

TEST_F(SceneTest, BackgroundWorkReportsOnTheMainThreadAndIsStoppedWithTheRun) {
    bool done = false;
    Background::Run([](const std::stop_token&) {}, [&] { done = true; });
    while (Background::IsBusy()) RunFrames();
    EXPECT_TRUE(done);

    Background::Run(
        [](const std::stop_token& stop) {
            while (!stop.stop_requested()) sched_yield();
        },
        [] { ADD_FAILURE(); });
    Restart();
}

}  // namespace
