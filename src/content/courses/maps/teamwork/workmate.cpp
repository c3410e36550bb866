#include "content/courses/maps/teamwork/workmate.h"

#include "engine/animation/animator.h"
#include "engine/graphics/paint/world_text.h"
#include "flow/triggers/bot_event_trigger.h"

namespace {

constexpr float kBlend = 0.15f;
constexpr Vec3 kTowardsPlayer{0, 205, 0};

}  // namespace

void Workmate::Call() {
    if (_state != State::Waiting) return;
    _state = State::Running;
    settings.bubble->SetText("On my way!");
    settings.figure->CrossFade("Run", kBlend);
    settings.figure->Object().SetRotation(
        LookRotation(Flat(settings.errand->Object().Position() - Object().Position())));
}

// Frame by frame and not as a tween, so that an errand goes on when a section that was hidden is shown again.
void Workmate::OnFrame() {
    if (_state != State::Running) return;
    const Vec3 goal = settings.errand->Object().Position();
    const Vec3 next = MoveTowards(Object().Position(), goal, settings.speed * Time::Delta());
    Object().SetPosition(next);
    if (glm::distance(next, goal) > 0.01f) return;

    _state = State::Done;
    settings.bubble->SetText("Go, go, go!");
    settings.figure->CrossFade("Cheer", kBlend);
    settings.figure->Object().SetLocalEuler(kTowardsPlayer);
    settings.errand->PlayEvent();
}
