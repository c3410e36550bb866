/*
 * Moves a `CharacterController` through small worlds of solid shapes and checks where its feet end
 * up and how long it was off the ground. A test usually builds its ground first, then calls
 * `Spawn`, which lets the runner settle, and then `Walk`, which applies gravity and calls `Move`
 * once per fixed step. `controller` and `fallSpeed` belong to the latest runner, so `Walk` and
 * `Feet` need a runner to have been created before them. Earlier runners stay in the scene.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace {

constexpr float kRunSpeed = 5.5f;

class CharacterControllerTest : public EngineTest {
protected:
    static SceneObject& Solid(const Shape& shape, Vec3 position, Vec3 euler = {}) {
        SceneObject& object = AddObject("Solid", position).SetLocalEuler(euler);
        object.Add<Collider>(shape);
        return object;
    }
    /// A box whose top is centred on that point.
    static SceneObject& Slab(Vec3 size, Vec3 top, Vec3 euler = {}) {
        // The box hangs below its object's origin, so `euler` tilts it about the centre of its top
        // face.
        return Solid(Shape::Box(size, {0, -size.y / 2, 0}), top, euler);
    }

    void Spawn(Vec3 feet) {
        controller = &AddObject("Runner", feet).Add<CharacterController>();
        fallSpeed = 0;
        // Half a second of standing lets the runner land, so that the steps counted later do not
        // include the first drop.
        Walk({}, 0.5f);
    }
    /// Runs under gravity as the player does, and counts the steps spent in the air.
    int Walk(Vec3 velocity, float seconds) {
        int airborne = 0;
        for (int step = 0; step < RoundToInt(seconds / Time::kFixedStep); ++step) {
            // On the ground a constant 2 m/s keeps pressing the feet down; in the air the speed
            // grows by 25 m/s each second. It is never reset to zero on landing, since contact has
            // to be found again by the next move.
            fallSpeed = controller->IsGrounded() ? 2 : fallSpeed + 25 * Time::kFixedStep;
            controller->Move((velocity - kUp * fallSpeed) * Time::kFixedStep);
            airborne += !controller->IsGrounded();
        }
        return airborne;
    }
    Vec3 Feet() const { return controller->Object().Position(); }

    CharacterController* controller = nullptr;
    float fallSpeed = 0;
};

TEST_F(CharacterControllerTest, StandsWithoutDriftOnFlatGroundAndSlopesEvenFarOut) {
    for (const auto& [z, slope] : {std::pair{0.0f, 0.0f}, {50, 40}, {800, 0}, {850, 40}}) {
        Slab({10, 1, 10}, {0, 0, z}, {slope, 20, 0});
        Spawn({0, 0.5f, z});
        const Vec3 rest = Feet();
        // Sixty seconds are 3,000 steps, enough for a tiny slip per step to add up to something
        // visible.
        EXPECT_EQ(Walk({}, 60), 0) << z;
        EXPECT_LT(glm::distance(Feet(), rest), 0.003f) << z;
    }
}

TEST_F(CharacterControllerTest, CrossesSeamsAndSlidesAlongWallsAtFullSpeed) {
    // Floor tiles meet at each half metre of z, and the wall blocks beside them have their inner
    // face at x = 1.
    for (int tile = 0; tile < 30; ++tile) {
        Slab({4, 1, 1}, {0, 0, tile});
        Slab({1, 3, 1}, {1.5f, 3, tile});
    }
    Spawn({0, 0, 0});
    // The sideways 3 m/s pushes into the wall all the way; it must not cost any forward speed, so
    // z reaches 4 * 5.5 = 22.
    EXPECT_EQ(Walk({3, 0, kRunSpeed}, 4), 0);
    EXPECT_NEAR(Feet().z, 4 * kRunSpeed, 0.02f);
    EXPECT_NEAR(Feet().x, 1 - 0.3f - CharacterController::kSkin, 0.005f);
    EXPECT_NEAR(Feet().y, 0, 0.003f);
}

TEST_F(CharacterControllerTest, TakesStepsUpToItsStepHeightAtAnySpeed) {
    Slab({200, 1, 200}, {});
    float x = 0;
    for (const float speed : {0.5f, kRunSpeed, 12.0f}) {
        for (const float height : {0.05f, 0.2f, 0.3f, 0.36f, 0.6f}) {
            // Each case gets its own lane, 5 m from the last. The step begins at z = 31 - 30 = 1,
            // which even the slowest runner reaches, covering 2 m in 4 s.
            Slab({3, 1, 60}, {x += 5, height, 31});
            Spawn({x, 0, 0});
            Walk(kForward * speed, 4);
            EXPECT_NEAR(Feet().y, height <= 0.3f ? height : 0, 0.01f) << height << " m at " << speed << " m/s";
        }
    }
}

TEST_F(CharacterControllerTest, WalksRampsBothWaysWithoutLeavingThemButNotSteepOnes) {
    Slab({200, 1, 200}, {});
    for (const float slope : {15.0f, 45.0f, 60.0f}) {
        // The ramp's surface meets the floor at z = 2, and the part before that lies underground.
        Slab({3, 1, 60}, {slope, 0, 2}, {-slope, 0, 0});
        Spawn({slope, 0, 0});
        EXPECT_EQ(Walk(kForward * kRunSpeed, 2), 0) << slope;
        // On a walkable slope the horizontal speed is kept: 2 * 5.5 = 11. At 60 degrees a ball of
        // radius 0.3 on the floor touches the ramp 0.17 m before its foot, which gives about 1.8.
        EXPECT_NEAR(Feet().z, slope < 50 ? 11 : 1.8f, 0.1f) << slope;
        // At 45 degrees the ground falls 0.11 m per step while `Walk` presses down only 0.04, so
        // `Move` has to follow the slope by itself. The extra 0.2 s brings the runner back past
        // its start.
        EXPECT_EQ(Walk(-kForward * kRunSpeed, 2.2f), 0) << slope;
        EXPECT_NEAR(Feet().y, 0, 0.01f) << slope;
    }
}

TEST_F(CharacterControllerTest, SlipsOffSteepSlopesAndOffEdgesThatItBarelyTouches) {
    Slab({200, 1, 200}, {0, -5, 0});
    Slab({4, 1, 6}, {}, {65, 0, 0});
    Slab({4, 1, 4}, {20, 0, 0});
    // The second start is 0.3 m beyond the slab's edge at x = 22.
    for (const Vec3& start : {Vec3(0, 1, 0), Vec3(22.3f, 0, 0)}) {
        Spawn(start);
        Walk({}, 2);
        EXPECT_NEAR(Feet().y, -5, 0.01f) << start.x;
    }
}

TEST_F(CharacterControllerTest, RidesRisingSinkingAndTurningPlatforms) {
    SceneObject& platform = Solid(Shape::Cylinder(3, 1, {0, -0.5f, 0}), {});
    Spawn({2, 0, 0});
    for (int step = 0; step < 400; ++step) {
        // The platform climbs 0.06 m per step for 100 steps and then sinks as fast, which is more
        // than the 0.04 m that `Walk` presses down.
        platform.SetPosition(kUp * PingPong(step * 0.06f, 6)).Rotate({0, 2, 0});
        ASSERT_EQ(Walk({}, Time::kFixedStep), 0) << step;
        // The offset is in world space: the rider is carried up and down but not swung round as
        // the platform turns.
        ASSERT_LT(glm::distance(Feet(), platform.Position() + Vec3(2, 0, 0)), 0.01f) << step;
    }
    EXPECT_EQ(&controller->Ground()->Object(), &platform);

    // A slope that rises lifts its rider straight up, rather than pushing them down the slope.
    SceneObject& ramp = Slab({10, 1, 10}, {20, 0, 0}, {30, 0, 0});
    Spawn({20, 0, 0});
    const Vec3 seat = ramp.ToLocal(Feet());
    for (int step = 0; step < 100; ++step) {
        ramp.SetPosition(ramp.Position() + kUp * 0.03f);
        ASSERT_EQ(Walk({}, Time::kFixedStep), 0) << step;
    }
    EXPECT_LT(glm::distance(ramp.ToLocal(Feet()), seat), 0.01f);
}

TEST_F(CharacterControllerTest, StopsAtAThinPlateAtGreatSpeed) {
    Slab({4, 0.1f, 4}, {});
    for (const float direction : {-1.0f, 1.0f}) {
        // The runner is made without `Spawn`, whose settling walk would let it fall before the
        // test begins.
        controller = &AddObject("Runner", kUp * direction * -20.0f).Add<CharacterController>();
        // Each move covers 150 * 0.02 = 3 m, thirty times the plate's thickness, so checking only
        // the end of a move would miss it.
        for (int step = 0; step < 20; ++step) controller->Move(kUp * direction * 150.0f * Time::kFixedStep);
        // From below, the head stops at the plate's underside at -0.1, which leaves the feet 1.64
        // m lower.
        EXPECT_NEAR(Feet().y, direction < 0 ? 0 : -1.74f, 0.005f);
    }
}

TEST_F(CharacterControllerTest, PassesThroughTriggersAndOtherCharactersAndRestsWhileDisabled) {
    Slab({20, 1, 20}, {});
    AddObject("Zone", {0, 1, 2}).Add<Collider>(Shape::Box(Vec3(2)), Solidity::Trigger);
    // This runner is only an obstacle; the next `Spawn` takes over `controller`.
    Spawn({0, 0, 4});
    Spawn({});
    Walk(kForward * kRunSpeed, 1);
    controller->SetEnabled(false);
    Walk(kForward * kRunSpeed, 1);
    EXPECT_NEAR(Feet().z, kRunSpeed, 0.01f);
}

TEST_F(CharacterControllerTest, NeverEndsInsideGeometry) {
    RandomGenerator chance(7);
    Slab({40, 1, 40}, {});
    for (int i = 0; i < 70; ++i) {
        // The added 0.1 keeps each dimension above zero.
        const Shape shape{static_cast<Shape::Kind>(i % 4), glm::abs(chance.InsideUnitSphere()) * 4.0f + 0.1f};
        const Vec3 place{chance.Range(-9.0f, 9.0f), chance.Range(0.0f, 3.0f), chance.Range(-9.0f, 9.0f)};
        // One shape in three stays unrotated, so that flat, aligned faces occur too.
        Solid(shape, place, chance.InsideUnitSphere() * (i % 3 ? 180.0f : 0.0f));
    }
    Spawn({0, 8, 0});
    float travelled = 0;
    for (int move = 0; move < 40000; ++move) {
        const Vec3 before = Feet();
        // The pull grows with the distance from the origin and also points down, which keeps the
        // random walk among the shapes.
        const Vec3 homeward = -before * 0.004f - kUp * 0.03f;
        // One move in fifty is up to ten times longer than the others.
        controller->Move(chance.InsideUnitSphere() * (move % 50 ? 0.3f : 3.0f) + homeward);
        travelled += glm::distance(before, Feet());
        for (const float height : {0.32f, 0.57f, 0.82f, 1.07f, 1.32f}) {
            Collider* touched[4];
            // The spheres are stacked along the body, and the single hit allowed is the runner's
            // own collider.
            ASSERT_EQ(Physics::OverlapSphere(Feet() + kUp * height, 0.3f, touched).size(), 1u) << "move " << move;
        }
    }
    // A runner that got stuck would pass the overlap checks, so it must also have covered some
    // distance.
    EXPECT_GT(travelled, 5000);
}

}  // namespace
