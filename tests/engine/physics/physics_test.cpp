/*
 * Checks rays, sphere casts and overlap queries against colliders placed in a scene, and the
 * overlap test of `PlacedShape` without a scene. The scene tests add or change colliders and query
 * immediately, with no frame in between, so a query has to see the current poses. Many targets
 * stand hundreds of metres from the origin, where floats are coarser.
 */
#include "engine/physics/physics.h"

#include <limits>

#include "support/engine_test.h"

namespace {

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, RaysAndSpheresHitEachKindOfShapeWhereItStands) {
    struct Case {
        Shape shape;
        Vec3 euler;
        float depth;  ///< From the centre to the surface, towards the ray.
    };
    // The turned shapes show their other side to the ray: the box, 4 long in z, turns that length
    // sideways and leaves a half-width of 1, and the lying capsule shows half its full height.
    const Case cases[] = {{Shape::Box({2, 2, 4}), {0, 90, 0}, 1},
                          {Shape::Sphere(1.5f), {}, 1.5f},
                          {Shape::Capsule(0.5f, 4), {90, 0, 0}, 2},
                          {Shape::Cylinder(0.7f, 3), {}, 0.7f},
                          {Shape::Cylinder(0.7f, 3), {90, 0, 0}, 1.5f}};
    for (const Case& test : cases) {
        SceneObject& object = AddObject("Target", {0, 0, 810}).SetLocalEuler(test.euler).SetLocalScale(2);
        const Collider& collider = object.Add<Collider>(test.shape);
        const Vec3 origin{0, 0, 800};
        // The centre is 10 m away and the scale of 2 doubles the depth, so the box is hit at 10 -
        // 2 * 1 = 8.
        const float distance = 10 - 2 * test.depth;

        // The direction has length 3, yet the distance must come back in metres and not in
        // multiples of the direction.
        const auto hit = Physics::CastRay(origin, kForward * 3.0f, 100);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, &collider);
        EXPECT_NEAR(hit->distance, distance, 0.002f);
        EXPECT_NEAR(hit->normal.z, -1, 0.001f);
        // A sphere cast reports how far the centre travels, so it stops one radius earlier than
        // the ray.
        EXPECT_NEAR(Physics::CastSphere(origin, 0.5f, kForward, 100).value().distance, distance - 0.5f, 0.002f);
        EXPECT_NEAR(collider.ClosestPoint(origin).z, 800 + distance, 0.002f);
        EXPECT_FALSE(Physics::CastRay(origin, kForward, distance - 0.01f));
        EXPECT_FALSE(Physics::CastRay(object.Position(), kForward, 100)) << "from inside";
        EXPECT_TRUE(Physics::CheckSphere(origin, distance + 0.01f));
        EXPECT_FALSE(Physics::CheckSphere(origin, distance - 0.01f));
        // The next case uses the same place, and this target would be in its way.
        object.DestroyNow();
    }
}

TEST_F(PhysicsTest, QueriesHonourLayersTriggersAndTheBuffer) {
    Collider& far = AddObject("Far", {0, 0, 6}).SetLayer(2).Add<Collider>();
    Collider& near = AddObject("Near", {0, 0, 4}).SetLayer(1).Add<Collider>();
    Collider& zone = AddObject("Zone", {0, 0, 2}).SetLayer(1).Add<Collider>(Shape{}, Solidity::Trigger);

    const auto hits = [](const Collider& collider) {
        return testing::Optional(testing::Field(&RayHit::collider, &collider));
    };
    EXPECT_THAT(Physics::CastRay({}, kForward, 10), hits(zone));
    EXPECT_THAT(Physics::CastRay({}, kForward, 10, kAllLayers, Triggers::Ignore), hits(near));
    EXPECT_THAT(Physics::CastRay({}, kForward, 10, MaskOf(2)), hits(far));
    // An empty mask matches no layer.
    EXPECT_FALSE(Physics::CastRay({}, kForward, 10, 0));

    Collider* buffer[2];
    // Three colliders are in reach, but the result may not exceed the buffer's two places.
    EXPECT_EQ(Physics::OverlapSphere({}, 10, buffer).size(), 2u);
    const auto solid = Physics::OverlapSphere({}, 10, buffer, MaskOf(1), Triggers::Ignore);
    EXPECT_THAT(std::vector(solid.begin(), solid.end()), testing::ElementsAre(&near));
}

TEST_F(PhysicsTest, ACollidersMovesAndSwitchesAreSeenAtOnce) {
    SceneObject& parent = AddObject();
    Collider& collider = parent.AddChild("Child", {5, 0, 0}).Add<Collider>();
    EXPECT_TRUE(Physics::CheckSphere({5, 0, 0}, 0.1f));
    parent.SetLocalEuler({0, 90, 0});
    // A quarter turn about y takes the child from (5, 0, 0) to (0, 0, -5).
    EXPECT_TRUE(Physics::CheckSphere({0, 0, -5}, 0.1f));
    parent.SetLocalScale(2);
    EXPECT_FALSE(Physics::CheckSphere({0, 0, -5}, 0.1f));
    // Doubling the parent's scale moves the child to z = -10 and its half-height from 0.5 to 1, so
    // a point 0.9 up is inside only if the size followed as well.
    EXPECT_TRUE(Physics::CheckSphere({0, 0.9f, -10}, 0.01f));
    collider.SetEnabled(false);
    parent.SetPosition({0, 50, 0});
    // The sphere reaches both the old place and the new one, each 25 m from its centre, so a
    // disabled collider found at either would show.
    EXPECT_FALSE(Physics::CheckSphere({0, 25, -10}, 40));
    collider.SetEnabled(true);
    // The move made while the collider was disabled must count once it is enabled again.
    EXPECT_TRUE(Physics::CheckSphere({0, 50, -10}, 0.1f));
}

TEST_F(PhysicsTest, AColliderWhosePoseIsNoNumberIsNowhereAndHidesNothing) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kEndless = std::numeric_limits<float>::infinity();
    const std::function<void(SceneObject&)> spoils[] = {[](SceneObject& object) {
                                                            object.SetPosition({kNaN, 0, 0});
                                                        },
                                                        [](SceneObject& object) {
                                                            object.SetPosition({0, kEndless, 0});
                                                        },
                                                        [](SceneObject& object) { object.SetLocalScale(kEndless); }};
    for (const auto& spoil : spoils) {
        // Enough of them that the tree is rebalanced with the spoilt one in it.
        std::vector<SceneObject*> row;
        row.reserve(40);
        for (int i = 0; i < 40; ++i) row.push_back(&AddObject("Row", {3.0f * i, 0, 0}));
        SceneObject& born = AddObject("Born", {0, 0, 5});
        // This object is spoilt before it has a collider and `moved` afterwards, which covers both
        // adding a bad pose and updating to one.
        spoil(born);
        for (int i = 0; i < 40; ++i) row[i]->Add<Collider>();
        born.Add<Collider>();
        // It starts between the ray's origin and the third of the row, so if it were left behind
        // there it would be hit first.
        SceneObject& moved = AddObject("Moved", {6, 0, -5});
        moved.Add<Collider>();
        spoil(moved);

        for (int i = 0; i < 40; ++i) ASSERT_TRUE(Physics::CheckSphere({3.0f * i, 0, 0}, 0.1f)) << i;
        EXPECT_FALSE(Physics::CheckSphere({6, 0, -5}, 0.6f));
        // Past where the moved one was, and past the origin, where what is nowhere might be looked for.
        for (const int i : {0, 2}) {
            const auto hit = Physics::CastRay({3.0f * i, 0, -9}, kForward, 20);
            ASSERT_TRUE(hit) << i;
            EXPECT_EQ(&hit->collider->Object(), row[i]);
            EXPECT_NEAR(hit->distance, 8.5f, 0.002f);
        }
        Collider* touched[4];
        // The sphere takes in the row at x = 0, 3 and 6 but not at 9. The buffer has a fourth
        // place, so a spoilt collider that was found would raise the count.
        EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 6.1f, touched).size(), 3u);

        // Setting both position and scale undoes whichever of the three spoils was used.
        moved.SetPosition({6, 0, -5}).SetLocalScale(1);
        EXPECT_TRUE(Physics::CheckSphere({6, 0, -5}, 0.1f));
        for (SceneObject* object : row) object->DestroyNow();
        born.DestroyNow();
        moved.DestroyNow();
    }
}

TEST(PlacedShapeTest, EveryPairOfKindsOverlapsExactlyWhenItTouches) {
    // Sixteen values cover four kinds against four: the quotient by 4 picks one and the remainder
    // the other.
    for (int kinds = 0; kinds < 16; ++kinds) {
        const auto at = [](int kind, float x) {
            return PlacedShape::Of({static_cast<Shape::Kind>(kind)}, {x, 3, 700});
        };
        for (const float apart : {0.0f, 0.5f, 0.99f, 1.01f, 3.0f}) {
            // Each default shape reaches 0.5 along x, so two of them touch until their centres are
            // 1 apart; 0.99 and 1.01 test either side of that.
            EXPECT_EQ(at(kinds / 4, 0).Overlaps(at(kinds % 4, apart)), apart < 1) << kinds << " at " << apart;
        }
    }
}

}  // namespace
