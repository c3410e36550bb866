/*
 * Bakes a small floor and checks that the placer lists active links with an end off the mesh and
 * skips sound or inactive ones.
 */
#include "devtools/nm_link_placer.h"

#include "engine/navigation/nav_surface.h"
#include "support/engine_test.h"

namespace {

using LinkPlacerTest = EngineTest;

TEST_F(LinkPlacerTest, ListsTheActiveLinksThatHaveAnEndOffTheMesh) {
    SceneObject& links = AddObject("Links");
    links.Add<NavSurface>().Bake(
        {.solids = {PlacedShape::Of(Shape::Box({8, 1, 8}), {0, -0.55f, 0})}, .bounds = {Vec3(-9), Vec3(9)}});
    auto& tool = links.Add<BrenkX1Tool::NM_Link_Placer>();
    tool.CheckBrokenNavMeshLinks();
    EXPECT_EQ(log.Take(LogLevel::Info, "Found 0 broken NavMesh link(s) under 'Links'."), 1);

    links.AddChild("Sound").Add<NavLink>({.endPoint = {3, 0, 3}});
    // The floor reaches 4 units from the centre. This link ends at 3 + 2 = 5, past the edge, while
    // the next one starts 1 unit above the floor.
    NavLink& beside = links.AddChild("Beside", {3, 0, 0}).Add<NavLink>({.endPoint = {2, 0, 0}});
    NavLink& above = links.AddChild("Above").Add<NavLink>({.startPoint = {0, 1, 0}});
    links.AddChild("Off", {50, 0, 0}).SetActive(false).Add<NavLink>();
    tool.CheckBrokenNavMeshLinks();
    EXPECT_THAT(tool.BrokenNavMeshLinks(), testing::ElementsAre(&beside, &above));
}

}  // namespace
