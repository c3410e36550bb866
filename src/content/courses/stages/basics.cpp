/*
 * Builds the stage kinds whose footing stays still, by placing platforms one after another from
 * the builder's cursor. Plain rows use Hop, which also takes the route along. Ladder and Slide
 * place their second platform with Add and then write the route moves themselves, as the way there
 * is no jump.
 */
#include "content/courses/stages/basics.h"

#include "content/courses/kit/check_point_pad.h"
#include "course/looks/texture_scrolling.h"
#include "engine/graphics/model/model_renderer.h"
#include "engine/physics/collider.h"
#include "framework/layers.h"
#include "framework/tag_const.h"

namespace Stages {
namespace {

using Role = Footing::Role;

constexpr float kChuteWidth = 3;
constexpr float kChuteThickness = 0.4f;
constexpr float kRunPerDrop = 2.9f;  // Gentle enough for the camera to see the chute over its head.

}  // namespace

// Steps are relative to the platform before, so the first is only half as wide: a zigzag of 2
// steps +1, -2, +2 and lands at +1, -1, +1.
float Swing(int i, float zigzag) { return i == 0 ? zigzag / 2 : i % 2 ? -zigzag : zigzag; }

void Gaps::Build(StageBuilder& stage) const {
    for (int i = 0; i < count; ++i) {
        stage.Hop({.gap = gap, .rise = rise, .side = Swing(i, zigzag), .size = Vec2(size), .outline = outline});
    }
}

void Beams::Build(StageBuilder& stage) const {
    for (int i = 0; i < count; ++i) {
        stage.Hop({.gap = 1.2f, .rise = rise, .side = Swing(i, zigzag), .size = {width, length}, .role = Role::Beam});
    }
}

void Ladder::Build(StageBuilder& stage) const {
    stage.Hop({.gap = 1.4f, .size = {4, 3.4f}, .role = Role::Deck});
    // The far edge of the landing, where the wall rises. It must be read before Add moves the
    // cursor on.
    const Vec3 foot = stage.cursor;
    const Platform wall = stage.Add({.gap = 0, .rise = height, .size = {4.4f, 3.6f}, .role = Role::Deck});
    AddLadder(stage.Root(), foot, height, stage.Look());
    stage.WalkTo(foot - kForward * 0.9f);
    stage.Go(Travel::Climb, wall.Along(0.8f), wall);
}

void Slide::Build(StageBuilder& stage) const {
    const Platform head = stage.Hop({.gap = 1.3f, .size = {kChuteWidth + 0.8f, 3}, .role = Role::Deck});
    const Vec3 from = stage.cursor;
    // A drop of 4.5 gives a run of 13.05 m, a slope of about 19 degrees.
    const float run = length > 0 ? length : drop * kRunPerDrop;
    const Platform foot = stage.Add({.gap = run, .rise = -drop, .size = {kChuteWidth + 1.6f, 5}, .role = Role::Deck});
    stage.WalkTo(head.Along(2.3f));
    stage.Go(Travel::Slide, foot.Along(1), foot);

    const Vec3 slope{0, -drop, run};
    const float span = glm::length(slope);
    const Color color = head.footing.color;
    SceneObject& chute = stage.AddModel("Slide", from + slope / 2.0f, MakeModel([&](ModelBuilder& m) {
                                            // Lowered by half its thickness, so that the sliding
                                            // surface, not the core, joins the edges of the two
                                            // landings.
                                            m.Box(kUp * -kChuteThickness / 2.0f, {kChuteWidth, kChuteThickness, span},
                                                  {color, Pattern::Chevrons, Mix(color, kWhite, 0.7f), 0.5f}, 0.05f);
                                        }));
    chute.SetLocalRotation(LookRotation(slope));
    chute.AddChild("Rails").Add<ModelRenderer>(MakeModel([&](ModelBuilder& m) {
        for (const float x : kSides)
            m.Capsule({x * kChuteWidth / 2, 0.1f, 0}, 0.3f, span + 0.4f, stage.Look().trim, {90, 0, 0});
    }));
    chute.SetLayer(Layers::kSlide).SetTag(TagConst::SLIDE);
    // 3.6 m wide, which takes in the rails: they are centred 1.5 m out with a radius of 0.3.
    chute.Add<Collider>(Shape::Box({kChuteWidth + 0.6f, kChuteThickness, span}, kUp * -kChuteThickness / 2.0f));
    chute.Add<TextureScrolling>({.speedScroll = {0, -1.5f}});
    stage.KeepClear(from + slope / 2.0f, run / 2);
}

}  // namespace Stages
