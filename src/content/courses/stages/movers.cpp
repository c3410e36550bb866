/*
 * Lays out course stages whose footing moves. Each Build repeats a pattern count times: it adds a
 * platform, attaches a motion component, then records how the route gets onto it, so the order of
 * calls is also the order of travel. Rafts come from AddRaft, which flags them as moving, and
 * AddRail draws the track that three of the stages' rafts follow. SlidingSteps differs in that one
 * trigger over its landing sets its steps in motion.
 */
#include "content/courses/stages/movers.h"

#include "course/decor/book_move.h"
#include "course/decor/move_tween.h"
#include "course/platforms/move_loop.h"
#include "course/platforms/trap_movement.h"
#include "course/platforms/trap_rotation.h"
#include "flow/triggers/box_event_trigger.h"
#include "framework/tag_const.h"

namespace Stages {
namespace {

using Role = Footing::Role;

constexpr Vec2 kRaft{3};
constexpr Vec2 kStone{2.6f};
constexpr float kDockGap = 0.8f;

/// The rail that shows where a raft travels.
void AddRail(StageBuilder& stage, Vec3 from, Vec3 to) {
    stage.AddModel("Rail", {}, MakeModel([&](ModelBuilder& m) {
                       m.Rod(from, to, 0.11f, stage.Look().trim);
                       for (const Vec3& end : {from, to}) {
                           m.Sphere(end, 0.24f, stage.Look().trim);
                           const float drop = stage.Drop(end);
                           // An end whose drop reaches tallestSupport gets no post, so the rail
                           // just ends in its ball there.
                           if (drop < stage.Look().tallestSupport)
                               m.Cylinder(end - kUp * drop / 2.0f, 0.11f, drop, stage.Look().trim, 0);
                       }
                   }));
    // Half the flat length plus half a raft, because the raft's centre runs right to the rail's
    // end: a 5 m ferry needs 2.5 + 1.5 = 4. A vertical rail leaves just the 1.5.
    stage.KeepClear((from + to) / 2.0f, glm::length(Flat(to - from)) / 2 + kRaft.x / 2);
}

}  // namespace

Platform AddRaft(StageBuilder& stage, Slot slot) {
    // Replaces whatever role the caller put in the slot.
    slot.role = Role::Loose;
    Platform raft = stage.Add(slot);
    raft.object->SetTag(TagConst::MOVING_PLATFORM);
    raft.moves = true;
    return raft;
}

void Ferries::Build(StageBuilder& stage) const {
    for (int i = 0; i < count; ++i) {
        const Platform raft = AddRaft(stage, {.gap = kDockGap, .size = kRaft});
        const Vec3 farDock = raft.top + kForward * travel;
        // The dock hangs from the stage's root and not from the raft, so it stays put while the
        // raft travels to it.
        raft.object->Add<MoveLoop>({.target = stage.Root().AddChild("Dock", farDock),
                                    .speed = speed,
                                    .waitAtEnd = 0.8f,
                                    .ease = Ease::InOutSine});
        AddRail(stage, raft.top - kUp * 0.75f, farDock - kUp * 0.75f);
        stage.JumpOnto(raft);
        // The gap starts at the raft's near position, so it has to include the trip: 5 + 0.8 = 5.8
        // by default, which leaves 0.8 m to jump from the far dock.
        stage.Hop({.gap = travel + kDockGap, .size = kStone});
    }
}

void Shuttles::Build(StageBuilder& stage) const {
    for (int i = 0; i < count; ++i) {
        const Platform raft = AddRaft(stage, {.gap = 1.2f, .size = kRaft});
        // The raft is a 3 by 3 square, so a quarter turn leaves its footprint unchanged.
        raft.object->SetLocalEuler({0, 90, 0});
        raft.object->Add<TrapMovement>(
            {.distance = reach, .isVertical = false, .speed = speed, .isStartPos = i % 2 == 1});
        AddRail(stage, raft.top + Vec3(-reach, -0.75f, 0), raft.top + Vec3(reach, -0.75f, 0));
        stage.JumpOnto(raft);
        stage.Hop({.gap = 1.2f, .size = Vec2(2)});
    }
}

void Lifts::Build(StageBuilder& stage) const {
    for (int i = 0; i < count; ++i) {
        const Platform raft = AddRaft(stage, {.gap = kDockGap, .size = kRaft});
        // The duration follows from the height, so taller lifts keep the same pace: 4 / 1.8 is
        // about 2.2 s. Speed must not be 0.
        raft.object->Add<MoveTween>({.addPos = kUp * height, .duration = height / speed});
        for (const float x : kSides) {
            const Vec3 post = raft.top + kRight * x * (kRaft.x / 2 + 0.15f);
            AddRail(stage, post - kUp * 0.5f, post + kUp * height);
        }
        stage.JumpOnto(raft);
        stage.Hop({.gap = kDockGap, .rise = height, .size = {3.6f, 3.2f}, .role = Role::Deck});
    }
}

void Turntables::Build(StageBuilder& stage) const {
    for (int i = 0; i < count; ++i) {
        // One sign sets both the sideways offset and the spin: disc 0 gets side 1 and 35 degrees a
        // second, disc 1 gets -1 and -35.
        const float turn = i % 2 ? -1.0f : 1.0f;
        Platform disc =
            AddRaft(stage, {.gap = 1.2f, .side = turn, .size = Vec2(2 * radius), .outline = Outline::Round});
        disc.object->Add<TrapRotation>({.speed = speed * turn, .rotY = true});
        // Over a deep drop the shaft is cut to tallestSupport, not left out as AddRail does with
        // its posts.
        const float drop = std::min(stage.Drop(disc.top), stage.Look().tallestSupport);
        stage.AddModel("Axle", disc.top, MakeModel([&](ModelBuilder& m) {
                           m.Cone(kUp * -1.0f, radius * 0.6f, 1.1f, stage.Look().trim, {180, 0, 0});
                           m.Cylinder(kUp * (-drop / 2 - 0.2f), 0.45f, drop,
                                      {disc.footing.color, Pattern::Cane, stage.Look().trim, 0.7f}, 0);
                       }));
        // Turning leaves a disc where it is, so the route may treat it as fixed.
        disc.moves = false;
        stage.JumpOnto(disc);
    }
}

void SlidingSteps::Build(StageBuilder& stage) const {
    constexpr float kSlideDistance = 5;
    constexpr float kSlideSeconds = 0.7f;
    const Platform landing = stage.Hop({.gap = 1.4f, .size = {3.4f, 3}, .role = Role::Deck});
    auto& arrival =
        stage.AddTrigger("Arrival", landing.top + kUp * 2.0f, Shape::Box({4.4f, 4, 4})).Add<BoxEventTrigger>();
    stage.WaitFor({Cue::Pause(kSlideSeconds)});
    for (int i = 0; i < count; ++i) {
        const Platform step = stage.Hop({.gap = 1.4f, .rise = rise, .size = {2.6f, 2.2f}, .role = Role::Loose});
        // Even steps use the left side and odd ones the right.
        auto& slide = step.object->Add<BookMove>({.addPos = kRight * (i % 2 ? kSlideDistance : -kSlideDistance),
                                                  .duration = kSlideSeconds,
                                                  .ease = Ease::OutBack});
        // Tucked means more than 2.5 m from home, half the slide. Coming back to the landing
        // therefore moves no step that is already in place or still sliding. The home position is
        // captured by value because `step` ends with this pass of the loop.
        arrival.event.Connect(slide, [&slide, home = step.top] {
            const bool tucked = glm::distance(slide.Object().LocalPosition(), home) > kSlideDistance / 2;
            if (tucked && !Tweens::IsTweening(slide.Object())) slide.Move();
        });
        stage.KeepClear(step.top, kSlideDistance + 1.5f);
    }
}

}  // namespace Stages
