/*
 * Compares how the kinds of singleton come into being, deal with a second instance and end. Scene
 * loads are the main tool: what is still reachable after one tells which kind outlives its scene.
 */
#include "framework/singletons/auto_instantiate_singleton.h"
#include "framework/singletons/persistent_singleton.h"
#include "framework/singletons/singleton.h"
#include "support/engine_test.h"

namespace {

struct PerScene final : PimEx::SceneSingleton<PerScene> {};
struct Lasting final : PimEx::PersistentSingleton<Lasting> {};
struct Placed final : QorExtension::Common::Singleton<Placed> {};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, ASceneSingletonIsMadeOnDemandReplacedByALaterOneAndGoneWithItsScene) {
    EXPECT_FALSE(PerScene::HasInstance());
    const Ref<PerScene> made = PerScene::Instance();
    EXPECT_EQ(made->Object().Name(), "PerScene_AutoCreated");
    EXPECT_EQ(made, &PerScene::Instance());

    const PerScene& later = AddObject().Add<PerScene>();
    // A frame passes so that a pending destruction of the older instance would show. It loses its
    // role but stays alive.
    RunFrames();
    EXPECT_EQ(PerScene::Current(), &later);
    EXPECT_TRUE(made);

    LoadScene([](Scene&) {});
    EXPECT_EQ(PerScene::Current(), nullptr);
}

TEST_F(SingletonTest, TheFirstPersistentSingletonOutlivesItsParentAndDestroysLaterOnes) {
    // First begins as a child, and the next load destroys Parent, so it must have been detached to
    // survive.
    LoadScene([](Scene& scene) { scene.Add("Parent").AddChild("First").Add<Lasting>(); });
    LoadScene([](Scene& scene) { scene.Add("Second").Add<Lasting>(); });
    // Lets the destruction of Second finish before the instances are counted.
    RunFrames();
    EXPECT_EQ(Lasting::Instance().Object().Name(), "First");
    EXPECT_EQ(Scenes::FindAll<Lasting>().size(), 1u);
    EXPECT_EQ(log.Take(LogLevel::Info, "Singleton : "), 1);
}

TEST_F(SingletonTest, TheOtherTwoKindsSurviveSceneChangesAsTheyPromise) {
    const Ref<QorExtensionsManager> host = QorExtensionsManager::Instance();
    LoadScene([](Scene& scene) { scene.Add("Passing").Add<Placed>(); });
    EXPECT_NE(Placed::Ins(), nullptr);
    LoadScene([](Scene&) {});
    EXPECT_EQ(Placed::Ins(), nullptr);
    // The flag is set after Add has returned, so it takes effect only if it is read later than
    // that.
    LoadScene([](Scene& scene) { scene.Add("Kept").Add<Placed>().needDontDestroy = true; });
    LoadScene([](Scene&) {});
    EXPECT_NE(Placed::Ins(), nullptr);

    // The host has outlived four scene loads by now.
    EXPECT_EQ(host, &QorExtensionsManager::Instance());
    host->Object().DestroyNow();
    // After its object is destroyed, asking for the instance makes a new one instead of returning
    // a dead reference.
    EXPECT_EQ(QorExtensionsManager::Instance().Object().Name(), "[Qor Extension] QorExtensionsManager");
}

}  // namespace
