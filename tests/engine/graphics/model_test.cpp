/*
 * Builds models from primitives and raw meshes, then checks both the parts themselves and what a
 * view makes of them. ModelBuilder collects parts until Build hands them over as a Model, a
 * ModelRenderer puts that model into the scene, and SceneView turns the visible parts into
 * instances grouped in batches. The geometry tests stop at the Model or its mesh; the view tests
 * go through Look, which gathers the scene as it stands at that moment.
 */
#include <limits>
#include <set>
#include <tuple>

#include "engine/graphics/model/model_builder.h"
#include "engine/graphics/model/model_renderer.h"
#include "engine/graphics/model/primitive_mesh.h"
#include "engine/graphics/view/scene_view.h"
#include "support/engine_test.h"

namespace {

MATCHER_P(IsAt, point, "") { return glm::distance(arg, point) < 1e-3f; }

class ModelTest : public EngineTest {
protected:
    /// From the origin, along z.
    const SceneView& Look(LayerMask layers = kAllLayers) {
        // Each call fills the same view anew, so a reference kept from an earlier Look shows the
        // latest contents.
        _view.Begin({});
        _view.AddScene(layers);
        _view.Finish();
        return _view;
    }

    static ModelRenderer& AddBall(Vec3 position, Material material = 0xFF0000) {
        return AddObject("Ball", position).Add<ModelRenderer>(MakeModel([&](ModelBuilder& m) {
            m.Sphere({}, 0.5f, material);
        }));
    }

private:
    SceneView _view;
};

TEST_F(ModelTest, PlacementsNestAndEndWithTheirScope) {
    ModelBuilder m;
    {
        // The guards need names: a placement lasts as long as its guard, and an unnamed one would
        // end before the box is added.
        const auto outer = m.At({10, 0, 0}, {0, 90, 0}, 2);
        const auto inner = m.At({0, 0, 1});
        const auto flat = m.NoShadow();
        m.Box({0, 1, 0}, {1, 2, 3}, 0xFFFFFF, 0.1f);
    }
    const Model turned = m.Build();
    // The inner shift makes the centre (0, 1, 1), the scale (0, 2, 2), the yaw (2, 2, 0) and the
    // outer shift (12, 2, 0). The size doubles to (2, 4, 6), and the yaw swaps x and z. The bevel
    // is scaled too.
    EXPECT_THAT(turned.Extent().Center(), IsAt(Vec3(12, 2, 0)));
    EXPECT_THAT(turned.Extent().Size(), IsAt(Vec3(6, 4, 2)));
    EXPECT_FLOAT_EQ(turned.Parts()[0].bevel, 0.2f);
    EXPECT_FALSE(turned.Parts()[0].castsShadow);

    // Build has emptied the builder, so the next model holds just the rod and its mirror image,
    // and the shadow setting has ended with its scope.
    m.Mirror([&] { m.Rod({1, 0, 0}, {3, 2, 1}, 0.1f, 0xFFFFFF); });
    const Model pair = m.Build();
    ASSERT_EQ(pair.Parts().size(), 2u);
    const ModelPart& mirrored = pair.Parts()[1];
    // The rod's half length includes the 0.1 m by which it reaches past its end point, so that
    // much is taken off to find the point itself.
    EXPECT_THAT(mirrored.center + mirrored.axes[1] * (mirrored.halfSize.y - 0.1f), IsAt(Vec3(-3, 2, 1)));
    EXPECT_GT(glm::determinant(mirrored.axes), 0) << "it would be drawn inside out";
    EXPECT_TRUE(mirrored.castsShadow);
}

TEST_F(ModelTest, EveryPrimitiveIsClosedAndFacesOutwardsAtEveryDetail) {
    // Relies on Mesh coming after every built-in shape in the enumeration, as it has no shape of
    // its own to build.
    for (int shape = 0; shape < static_cast<int>(Primitive::Mesh); ++shape) {
        for (const float pixelsPerMetre : {1.0f, 8.0f, 40.0f, 3000.0f}) {
            SCOPED_TRACE(testing::Message() << "primitive " << shape << " at " << pixelsPerMetre);
            ModelBuilder m;
            m.Part(static_cast<Primitive>(shape), {}, Vec3(2), 0xFFFFFF, 0.3f);
            const ModelPart part = m.Build().Parts()[0];
            const MeshData mesh = BuildPrimitiveMesh(MeshDetail::For(part, pixelsPerMetre));
            // The bevel pushes a corner out along its normal after the core has shrunk to make
            // room: with 0.3, a coordinate of 1 becomes 0.7 + 0.3. A part of size 2 has half sizes
            // of 1, so no further scaling is needed.
            const auto corner = [&](std::size_t i) {
                return mesh.positions[mesh.indices[i]] * (1 - part.bevel) + mesh.normals[mesh.indices[i]] * part.bevel;
            };

            // The faces of a closed surface cancel out, and enclose a positive volume when they face outwards.
            Vec3 area(0);
            float volume = 0;
            for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
                const Vec3 face = glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i)) / 2.0f;
                area += face;
                // Each face adds the signed volume of the tetrahedron it forms with the origin.
                // The upper limit comes from the enclosing cube, 2 * 2 * 2 = 8.
                volume += glm::dot(face, corner(i)) / 3;
            }
            EXPECT_GT(volume, 0.5f);
            EXPECT_LT(volume, 8.01f);
            if (pixelsPerMetre > 1) {
                EXPECT_LT(glm::length(area), 0.02f);
            }
        }
    }
}

TEST_F(ModelTest, AMeshLosesItsBrokenTriangles) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    ModelBuilder m;
    // Just the first triangle is whole: the second names a corner that does not exist, the third
    // uses the one that is not a number, and the last index has no partners. The bad corner must
    // not reach the extent either.
    m.Mesh({.positions = {{0, 0, 0}, {4, 0, 0}, {0, 2, 0}, {nan, 0, 0}}, .indices = {0, 1, 2, 0, 1, 99, 0, 1, 3, 2}},
           0xFFFFFF);
    // Without any positions no triangle is left, and the mesh adds no part.
    m.Mesh({.indices = {0, 1, 2}}, 0xFFFFFF);
    const Model model = m.Build();

    ASSERT_EQ(model.Parts().size(), 1u);
    EXPECT_THAT(model.Parts()[0].mesh->indices, testing::ElementsAre(0, 1, 2));
    EXPECT_THAT(model.Extent().Size(), IsAt(Vec3(4, 2, 0)));
}

TEST_F(ModelTest, AMeshCornerWhoseNormalPointsNowhereTakesTheFacesAroundIt) {
    // Lit at its corners, a normal of no direction washes the triangles around it out with a light that is not theirs.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    ModelBuilder m;
    // The first three normals are zero, not a number and too short to give a direction. The
    // triangles all lie flat and face up, so up is what those corners must take; the normal of
    // length 3 is brought to length 1.
    m.Mesh({.positions = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, {2, 0, 0}},
            .normals = {{0, 0, 0}, {nan, 0, 0}, {0, 1e-9f, 0}, {0, 1, 0}, {0, 3, 0}},
            .indices = {0, 2, 1, 1, 2, 3, 1, 3, 4}},
           0xFFFFFF);
    const Model model = m.Build();

    ASSERT_EQ(model.Parts().size(), 1u);
    EXPECT_THAT(model.Parts()[0].mesh->normals, testing::Each(IsAt(kUp)));
}

TEST_F(ModelTest, AViewHoldsOnlyWhatCanBeSeen) {
    AddBall({0, 0, 5});
    AddBall({0, 0, -5});
    AddBall({50, 0, 5});
    AddBall({0, 0, 800});
    AddBall({0, 0, 6}).SetEnabled(false);
    AddBall({0, 0, 7}).SetOpacity(0);
    AddBall({0, 0, 8}).Object().DestroyNow();
    AddBall({0, 0, 9}).Object().SetLayer(3);

    // The ball on layer 3 is in sight but masked out here, and it is the second instance once all
    // layers are asked for. The others are behind, aside, too far, disabled, fully transparent or
    // destroyed.
    ASSERT_EQ(Look(MaskOf(0)).Instances().size(), 1u);
    EXPECT_EQ(Look(MaskOf(0)).Instances()[0].rows[2].w, 5);
    EXPECT_EQ(Look().Instances().size(), 2u);
}

TEST_F(ModelTest, AlikePartsShareABatchTheNearestGroupIsDrawnFirstAndGlassLastFromFarToNear) {
    AddBall({0, 0, 3}, Material::Glass(0xFFFFFF));
    // Half opacity alone moves a ball to the group drawn from far to near, so 90 comes before the
    // glass at 3.
    AddBall({0, 0, 90}).SetOpacity(0.5f);
    AddBall({0, 0, 4});
    AddBall({1, 0, 100});
    AddBall({2, 0, 100}, 0x00FF00);

    const SceneView& view = Look();
    std::vector<float> depths;
    for (const SceneView::Instance& instance : view.Instances()) depths.push_back(instance.rows[2].w);
    EXPECT_THAT(depths, testing::ElementsAre(100, 100, 4, 90, 3));
    ASSERT_EQ(view.Batches().size(), 4u);
    // Each batch keeps its own run of instances; only the order in which the solid ones are drawn changes.
    EXPECT_EQ(depths[static_cast<std::size_t>(view.Batches()[0].first)], 4);
    // The red and the green ball share a batch, as colour belongs to the instance. The ball at 4 m
    // has a finer mesh and so a batch of its own.
    EXPECT_EQ(view.Batches()[1].count, 2);
    EXPECT_GT(view.Batches()[0].form.curveLevel, view.Batches()[1].form.curveLevel);
}

TEST_F(ModelTest, PartsOfOneMeshAndShaderMakeOneBatchAtAnyDetail) {
    // Near and far, small and wide, so that the detail levels run from the first to the last.
    for (const float distance : {2.0f, 9.0f, 40.0f}) {
        AddObject("Parts", {0, 0, distance}).Add<ModelRenderer>(MakeModel([](ModelBuilder& m) {
            for (const Primitive shape : {Primitive::Sphere, Primitive::Torus, Primitive::Wedge, Primitive::Hexagon}) {
                for (const Pattern pattern : {Pattern::Plain, Pattern::Checker, Pattern::Chevrons}) {
                    for (const float size : {0.05f, 0.4f, 3.0f}) {
                        m.Part(shape, {}, Vec3(size), {0xFF0000, pattern}, size / 4);
                    }
                }
            }
        }));
    }

    const SceneView& view = Look();
    std::set<std::tuple<int, Pattern, bool>> kinds;
    for (const SceneView::Batch& batch : view.Batches()) {
        // Inserting fails when the same mesh, pattern and lighting have come up before, which
        // means that parts able to share a batch were split.
        EXPECT_TRUE(kinds.emplace(batch.form.Index(), batch.pattern, batch.litAtCorners).second)
            << "shape " << static_cast<int>(batch.form.shape) << " is split into two batches";
    }
    EXPECT_GT(kinds.size(), 40u);
}

TEST_F(ModelTest, ARingGetsTheDetailOfItsTubeWhereverItsMiddleIs) {
    // One stands across the view with the eye near its middle, one lies flat further on: each tube is 20 m away at
    // its nearest, so both need the same mesh, and the tube seen from 20 m needs far fewer segments than the finest.
    AddObject("Around", {0, 0, 2}).Add<ModelRenderer>(MakeModel([](ModelBuilder& m) {
        m.Torus({}, 20, 0.3f, 0xFF0000, {90, 0, 0});
    }));
    AddObject("Ahead", {0, 0, 40}).Add<ModelRenderer>(MakeModel([](ModelBuilder& m) {
        m.Torus({}, 20, 0.3f, 0xFF0000);
    }));

    const SceneView& view = Look();
    // Judged by the distance to their middles, 2 m and 40 m, the rings would get different meshes
    // and make two batches.
    ASSERT_EQ(view.Batches().size(), 1u);
    EXPECT_EQ(view.Batches()[0].count, 2);
    EXPECT_LT(view.Batches()[0].form.bevelLevel, MeshDetail::kLevels / 2);
}

TEST_F(ModelTest, ARecolouredRendererKeepsEachPartsAlpha) {
    ModelRenderer& renderer = AddBall({});
    renderer.settings.color = Color(0x00FF00);
    EXPECT_EQ(renderer.Shown(Material::Glass(0xFF0000, 0.5f)).color, Color(0, 1, 0, 0.5f));
    renderer.SetOpacity(0.5f);
    // The second colour stays white, as recolouring touches the first one only; its alpha is 0.5 *
    // 0.5.
    EXPECT_EQ(renderer.Shown({Color(1, 0, 0, 0.5f), Pattern::Dots}).second, Color(1, 1, 1, 0.25f));
}

}  // namespace
