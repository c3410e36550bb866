/*
 * Runs turrets, a boss, a robot and a fire button through simulated time and checks when bullets
 * appear, where they are and what becomes of them. BulletTemplate supplies the prefab and InFlight
 * finds the bullets, so the tests read the scene rather than the shooters' own state. Where
 * bullets are pooled, the pool is added before the shooter.
 */
#include "course/turrets/bullet.h"
#include "course/turrets/bullet_pooling.h"
#include "course/turrets/fire_boss.h"
#include "course/turrets/robot_fire.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/physics/kinematic_body.h"
#include "support/engine_test.h"
#include "support/player_test.h"

namespace {

Template BulletTemplate(std::string name, float speed, float damage = 0) {
    // The builder runs later, at instantiation, when these parameters are gone, so it has to hold
    // copies of them.
    return {std::move(name), [=](SceneObject& object) {
                object.Add<KinematicBody>();
                object.Add<Collider>(Shape::Sphere(0.3f), Solidity::Trigger);
                object.Add<Bullet>({.speed = speed, .damage = damage});
            }};
}

// Searches afresh at each call; a test that follows one bullet through time keeps a Ref to its
// object instead.
std::vector<Bullet*> InFlight() { return Scenes::FindAll<Bullet>(); }

using TurretTest = EngineTest;

TEST_F(TurretTest, FiresOnItsRhythmOnlyAtAnActiveTargetAndAimsAboveIt) {
    SceneObject& target = AddObject("Target", {0, 0, 5}).SetActive(false);
    SceneObject& turret = AddObject();
    turret.Add<Bazooka>({.hitPointPrefab = turret, .bulletPrefabs = {BulletTemplate("Rocket", 10)}, .target = target});
    RunSeconds(2);
    EXPECT_EQ(InFlight().size(), 0u);

    target.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(InFlight().size(), 1u);
    RunSeconds(1.4);
    ASSERT_EQ(InFlight().size(), 1u);
    // Speed 10 covers the 5.4 units to this point well within 1.4 s, so the rocket has arrived:
    // the target's position plus 2 upwards.
    EXPECT_EQ(InFlight()[0]->Object().Position(), Vec3(0, 2, 5));
    RunSeconds(0.2);
    EXPECT_EQ(InFlight().size(), 2u);
    const Ref<SceneObject> first = InFlight()[0]->Object();
    RunSeconds(Bullet::kLifetimeSeconds);
    EXPECT_TRUE(first) << "a homing rocket has no lifetime";

    target.SetActive(false);
    RunFrames(2);
    EXPECT_EQ(InFlight().size(), 0u);
}

TEST_F(TurretTest, ABossKeepsItsRhythmAndReusesTheBulletsThatMissed) {
    SceneObject& pool = AddObject();
    pool.Add<BulletPooling>();
    SceneObject& boss = AddObject();
    boss.Add<BazookaBoss>(
        {.hitPointPrefab = boss, .bulletPrefabs = {BulletTemplate("Ball", 2)}, .targetPos = kRight, .timeShoot = 4});
    RunSeconds(1.5);
    ASSERT_EQ(InFlight().size(), 1u);
    // Two units at speed 2 are one second of flight, which puts the first shot about half a second
    // after the start, not at timeShoot.
    EXPECT_LT(glm::distance(InFlight()[0]->Object().Position(), kRight * 2.0f), 0.15f);
    const Ref<SceneObject> first = InFlight()[0]->Object();
    RunSeconds(60);
    // One shot in 4 s makes about fifteen in a minute, yet three pooled objects serve them.
    EXPECT_EQ(pool.ChildCount(), 3);
    EXPECT_TRUE(first) << "a ball that missed goes back to the pool";
}

TEST_F(TurretTest, ARobotsBurstLastsUntilItIsStoppedAndUsesItsOwnBullets) {
    SceneObject& pool = AddObject();
    const Template single = BulletTemplate("Single", 1);
    // Puts one bullet of the other prefab in the pool, so the final count is this one plus the
    // burst's five.
    pool.Add<BulletPooling>().GetBullet(single);
    SceneObject& robot = AddObject();
    auto& guns = robot.Add<RobotFire>(
        {.hitPointPrefab = robot, .bulletPrefabs = {single, BulletTemplate("Burst", 1)}, .timeShoot = 99});
    guns.hitPointBazookaPrefab = robot;
    guns.ShootBullet();
    RunSeconds(0.95);
    guns.StopBullet();
    RunSeconds(1);
    EXPECT_EQ(std::ranges::count(InFlight(), "Burst", [](Bullet* bullet) { return bullet->Object().Name(); }), 5);
    EXPECT_EQ(pool.ChildCount(), 6);
}

TEST_F(TurretTest, TheFireButtonIsDeafUntilItHasReloaded) {
    SceneObject& object = AddObject();
    auto& button = object.Add<Button>();
    auto& fill = object.Add<Image>();
    auto& reload = object.Add<FireBoss>({.eventFireTrigger = button, .timeReload = 2, .fireReloadFill = fill});
    RunFrames();
    reload.Shoot();
    RunSeconds(0.5);
    reload.Shoot();
    RunSeconds(0.5);
    // One second of a two-second reload leaves half. Had the second Shoot restarted it, 0.75 would
    // be left.
    EXPECT_NEAR(fill.FillAmount(), 0.5f, 0.02f);
    EXPECT_FALSE(button.IsEnabled());
    RunSeconds(1.1);
    EXPECT_EQ(fill.FillAmount(), 0);
    EXPECT_TRUE(button.IsEnabled());
}

using BulletTest = PlayerTest;

TEST_F(BulletTest, PassesThroughWallsAndHurtsThePlayerOnce) {
    Start();
    AddSolid({3, 1, 0}, {1, 4, 4});
    Instantiate(BulletTemplate("Ball", 10, 30)).Require<Bullet>().SetupTarget(Vec3(6, 1, 0), kUp);
    game->Wait(1);
    // One hit of 30 leaves 70; a second would leave 40.
    EXPECT_EQ(Player().settings.health, 70);
    EXPECT_EQ(InFlight().size(), 0u);
}

}  // namespace
