/*
 * Builds the three stages that the hive adds: stairs with stingers, a ladder crossed by a hornet,
 * and a cell carried up by bees. Each Build does two jobs side by side, placing platforms and
 * hazards and telling bots how to pass them. A wait therefore has to come before the move it
 * guards, and places are taken from the cursor before later platforms shift it.
 */
#include "content/courses/maps/honey/honey_stages.h"

#include "content/courses/kit/check_point_pad.h"
#include "content/courses/maps/honey/honey_models.h"
#include "content/courses/stages/basics.h"
#include "content/courses/stages/hazards.h"
#include "content/courses/stages/movers.h"
#include "content/models/palette.h"
#include "course/decor/float_swing.h"
#include "course/hazards/fire_thorn.h"
#include "course/platforms/move_loop.h"
#include "course/platforms/trap_movement.h"
#include "engine/graphics/model/model_renderer.h"

namespace Stages {

using Role = Footing::Role;

void StingerCells::Build(StageBuilder& stage) const {
    constexpr float kRise = 0.8f;
    constexpr float kZigzag = 1.8f;
    const Color red = stage.Look().hazard;
    const Model hole = MakeModel([](ModelBuilder& m) { m.Hexagon({}, 0.95f, 0.14f, Hive::kDark, 0.04f); });
    const Model tip = MakeModel([&](ModelBuilder& m) { m.Cone(kUp * 0.2f, 0.55f, 0.5f, Material::Glow(red)); });
    const Model stinger = MakeModel([&](ModelBuilder& m) {
        m.Ellipsoid(kUp * 0.3f, {0.85f, 1, 0.85f}, {red, Pattern::Bands, Hive::kDark, 1.8f});
        m.Cone(kUp * 1.9f, 0.42f, 1.7f, red);
    });

    // This cell and the one after each stinger are plain, so there are 2 * count + 1 cells, and
    // the player has firm ground before and after a hazard.
    stage.Hop({.gap = 1.2f, .rise = kRise, .side = Swing(0, kZigzag)});
    for (int i = 0; i < count; ++i) {
        const Platform cell = stage.Add({.gap = 1, .rise = kRise, .side = -kZigzag});
        SceneObject& trap = stage.AddModel("Stinger", cell.top, hole);
        SceneObject& warning = trap.AddChild("Warning");
        warning.Add<ModelRenderer>(tip);
        warning.Add<FloatSwing>({.amplitude = 0.08f, .frequency = 9});
        SceneObject& raised = trap.AddChild("Raised");
        raised.Add<ModelRenderer>(stinger);
        // The deadly shape hangs on the raised stinger and not on the trap, so the hole and the
        // trembling tip do no harm by themselves.
        MakeDeadly(raised, Shape::Cylinder(0.7f, 2.2f, kUp * 1.1f));
        const float lag = i % 2 ? rest / 2 : 0;
        // The two times add up to rest whatever the lag. With a rest of 2, even cells get 0 and 2
        // and odd ones 1 and 1, so neighbouring stingers differ.
        trap.Add<FireThorn>({.timeDelay = lag, .timeSpawn = rest - lag, .warningFx = warning, .throne = raised});

        // Waiting to see it up and then gone starts the jump at the beginning of a rest, not at
        // some unknown point within one.
        stage.WaitFor({Cue::Shown(raised), Cue::Hidden(raised)});
        stage.JumpOnto(cell);
        stage.Hop({.gap = 1, .rise = kRise, .side = kZigzag});
    }
}

void HornetLadder::Build(StageBuilder& stage) const {
    constexpr float kHeight = 5.5f;
    constexpr float kFlightHeight = 3.1f;
    constexpr float kReach = 4;
    stage.Hop({.gap = 1.4f, .size = {4.4f, 3.6f}, .role = Role::Deck});
    // The far edge of the deck. The wall follows with no gap, so this is also the foot of its
    // face, where the ladder stands.
    const Vec3 foot = stage.cursor;
    const Platform wall = stage.Add({.gap = 0, .rise = kHeight, .size = {5, 3.6f}, .role = Role::Deck});
    AddLadder(stage.Root(), foot, kHeight, stage.Look());

    const Vec3 crossing = foot + Vec3(0, kFlightHeight, -0.9f);
    // The path and the deadly shape belong to this object and the figure to a child, so the hornet
    // can be turned without turning its path. The two quarter turns make it face back along the
    // course.
    SceneObject& patrol = stage.Root().AddChild("Patrol", crossing).SetLocalEuler({0, 90, 0});
    MakeDeadly(patrol, Shape::Sphere(0.5f))
        .Add<TrapMovement>({.distance = kReach, .isVertical = false, .speed = speed});
    // It keeps its eyes on the climber.
    SceneObject& hornet = patrol.AddChild("Hornet").SetLocalEuler({0, 90, 0});
    hornet.Add<ModelRenderer>(MakeModel([&](ModelBuilder& m) { Hive::Bee(m, stage.Look().hazard, true); }));
    Hive::AddWings(hornet);

    stage.WalkTo(foot - kForward * 0.9f);
    const Vec3 place = stage.ToWorld(crossing);
    // Lets the hornet come within 0.4 of the ladder and then get 0.6 away, so the climb begins
    // just after it has passed.
    stage.WaitFor({Cue::Near(patrol, place, 0.4f), Cue::Away(patrol, place, 0.6f)});
    stage.Go(Travel::Climb, wall.Along(0.8f), wall);
}

void BeeLift::Build(StageBuilder& stage) const {
    constexpr float kTravel = 3.5f;
    constexpr float kRadius = 1.6f;
    const Platform cell = AddRaft(stage, {.gap = 0.7f, .size = Vec2(2 * kRadius), .outline = Outline::Round});
    // The dock is a child of the stage and not of the cell, or the goal would move along with the
    // cell that is heading for it.
    cell.object->Add<MoveLoop>({.target = stage.Root().AddChild("Dock", cell.top + Vec3(0, height, kTravel)),
                                .speed = speed,
                                .waitAtEnd = 1,
                                .ease = Ease::InOutSine});
    for (const float x : kSides) {
        SceneObject& bee = cell.object->AddChild("Bee", {x * (kRadius + 0.7f), 2.2f, 0});
        bee.Add<ModelRenderer>(MakeModel([&](ModelBuilder& m) {
            Hive::Bee(m, Models::kLemon);
            // Runs from the bee, 0.7 outside the rim and 2.2 up, to the rim itself, just below the
            // cell's top.
            m.Rod({}, {-x * 0.7f, -2.3f, 0}, 0.04f, stage.Look().trim);
        }));
        Hive::AddWings(bee);
    }
    stage.JumpOnto(cell);
    // Once the cell has flown its 3.5 forward and its full height, 0.7 of the gap is left, the
    // same as when stepping on.
    stage.Hop(
        {.gap = kTravel + 0.7f, .rise = height, .size = Vec2(3.8f), .role = Role::Deck, .outline = Outline::Round});
}

}  // namespace Stages
