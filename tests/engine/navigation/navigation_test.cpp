/*
 * Bakes a small world of islands into a navigation mesh and sends agents across it. Solids are
 * gathered in the geometry, Bake turns that into the surface's mesh, and links join parts of it
 * that no walk connects. Agents then plan on the mesh as it was last baked and connected.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace {

/// Islands at z = 0, 10 and 20, the last one 3 m up. A wall with a way round it stands on the first.
class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        for (const Vec3& top : {Vec3(0, 0, 0), Vec3(0, 0, 10), Vec3(0, 3, 20)})
            AddSolid(Shape::Box({8, 1, 6}), top - kUp * 0.5f);
        // Spans x from -4, the island's edge, to 1, which leaves a way round on the right side
        // only.
        AddSolid(Shape::Box({5, 2, 0.2f}), {-1.5f, 1, 0});
        surface.Bake(geometry);
    }

    // Adds to the geometry alone; the mesh does not change until the surface is baked again.
    void AddSolid(const Shape& shape, Vec3 center) {
        geometry.solids.push_back(AddObject("Solid", center).Add<Collider>(shape).Placed());
    }
    NavLink& Link(const NavLink::Settings& settings) {
        NavLink& link = surface.Object().AddChild("Link").Add<NavLink>(settings);
        // A new link takes part in paths only after this call.
        surface.ConnectLinks();
        return link;
    }

    NavGeometry geometry{.bounds = {Vec3(-30), Vec3(30)}};
    NavSurface& surface = AddObject().Add<NavSurface>();
};

TEST_F(NavigationTest, AnAgentWalksRoundAWallAtItsSpeedAndRefusesWhatItCannotReach) {
    NavAgent& agent = AddObject("Agent", {-2, 0, -2}).Add<NavAgent>({.speed = 4});
    // No link has been made, so the second island is out of reach.
    EXPECT_FALSE(agent.SetDestination({0, 0, 10}));
    EXPECT_FALSE(surface.Mesh().IsStraightWalk({-2, 0, -2}, {-2, 0, 2}));
    ASSERT_TRUE(agent.SetDestination({-2, 0, 2}));

    float widest = -2;
    RunUntil([&] {
        widest = std::max(widest, agent.Object().Position().x);
        EXPECT_LT(glm::length(agent.Velocity()), 4.01f);
        return !agent.HasPath();
    });
    EXPECT_GT(widest, 1.1f);
    // At 4 m/s this is a detour of about 8.4 m, where the straight line is 4 m. The clock counts
    // from the test's start, so frames run before the walk would count as well.
    EXPECT_NEAR(Time::Now(), 2.1f, 0.3f);
    EXPECT_LT(glm::distance(agent.Object().Position(), Vec3(-2, 0, 2)), 0.01f);
}

TEST_F(NavigationTest, LinksAreMetInOrderAndInTheDirectionOfTravelEvenFromTheirVeryStart) {
    NavLink& first = Link({.startPoint = {0, 0, 2.5f}, .endPoint = {0, 0, 10}});
    // Runs from the last island to the middle one, so the agent has to take it from its end to its
    // start.
    NavLink& second = Link({.startPoint = {0, 3, 18}, .endPoint = {0, 0, 10}, .bidirectional = true});
    // With crossesLinks off the agent waits on a link until CompleteLink puts it at the far end.
    NavAgent& agent = AddObject("Agent", {0, 0, 2.5f}).Add<NavAgent>({.crossesLinks = false});
    ASSERT_TRUE(agent.SetDestination({2, 3, 21}));
    for (const auto& [link, endZ] : {std::pair{&first, 10.0f}, {&second, 18.0f}}) {
        RunSeconds(1);
        ASSERT_TRUE(agent.IsOnLink());
        EXPECT_EQ(agent.CurrentLink()->link, link);
        agent.CompleteLink();
        EXPECT_NEAR(agent.Object().Position().z, endZ, 0.01f);
    }
    RunSeconds(2);
    EXPECT_LT(glm::distance(agent.Object().Position(), Vec3(2, 3, 21)), 0.01f);
    EXPECT_FALSE(agent.SetDestination({0, 0, 2})) << "the first link leads one way only";
}

TEST_F(NavigationTest, ALinkWithAnEndInTheAirIsFound) {
    Link({.startPoint = {0, 0, 2.5f}, .endPoint = {0, 0, 7.5f}});
    // Ends in the gap between the islands, which runs from z = 3 to 7.
    NavLink& badEnd = Link({.startPoint = {0, 0, 2.5f}, .endPoint = {0, 0, 5}});
    NavLink& badStart = Link({.startPoint = {0, 9, 2.5f}, .endPoint = {0, 0, 7.5f}});
    EXPECT_THAT(surface.UnattachedLinks(), testing::ElementsAre(&badEnd, &badStart));
}

TEST_F(NavigationTest, TheMeshKeepsBeamsAndRoundFootingAndLeavesOutHazards) {
    // A beam 0.7 m wide that fills the gap between the first two islands.
    AddSolid(Shape::Box({0.7f, 1, 4}), {0, -0.5f, 5});
    AddSolid(Shape::Cylinder(0.6f, 1), {10, -0.5f, 0});
    geometry.hazards.push_back(PlacedShape::Of(Shape::Box({2, 0.6f, 2}), {2, 0.3f, 11}));
    surface.Bake(geometry);
    const NavMesh& mesh = surface.Mesh();
    EXPECT_TRUE(mesh.IsStraightWalk({0, 0, 2}, {0, 0, 8}));
    EXPECT_TRUE(mesh.NearestPoint({10, 0, 0}, 0.25f));
    // The hazard reaches 1 m to each side of this point, so nothing walkable may lie within 0.9 m.
    EXPECT_FALSE(mesh.NearestPoint({2, 0.3f, 11}, 0.9f));
    EXPECT_THAT(mesh.NearestEdge({-3, 0, 10}, 2),
                testing::Optional(testing::Field(&Vec3::x, testing::FloatNear(-3.8f, 0.25f))));
    // From the island's middle the nearest edge is about 3 m off, beyond the 2 m searched.
    EXPECT_FALSE(mesh.NearestEdge({0, 3, 20}, 2));
}

}  // namespace
