/*
 * Stretches a two-point line from the player to the target last published on the message bus. The
 * event handler stores the target, and the points are moved after each frame. A null target
 * switches the line's object off in the handler itself, since OnAfterFrame returns early without
 * one.
 */
#include "flow/evolution/line_tutorial.h"

#include "engine/graphics/effects/line_renderer.h"
#include "engine/scene/message_bus.h"
#include "flow/session/game_manager.h"
#include "player/player_controller.h"

namespace {

constexpr Vec3 kAboveFeet{0, 1, 0};

}  // namespace

void EventLineTutorial::Trigger(SceneObject* target) { MessageBus::Publish(EventLineTutorial{target}); }

void LineTutorial::OnEnable() {
    MessageBus::Subscribe<EventLineTutorial>(*this, [this](const EventLineTutorial& event) {
        _target = event.target;
        if (!_target && settings.lineRenderer) settings.lineRenderer->Object().SetActive(false);
    });
}

void LineTutorial::OnDisable() { MessageBus::Unsubscribe<EventLineTutorial>(*this); }

void LineTutorial::OnFirstFrame() {
    _player = GameManager::Instance()->Player()->Object();
    // Makes the two points that OnAfterFrame later sets by index, both on the player, so the line
    // starts with no length.
    settings.lineRenderer->settings.points.assign(2, _player->Position() + kAboveFeet);
}

void LineTutorial::OnAfterFrame() {
    if (!_target) return;
    // The line's pattern repeats by the metre, so it keeps its size at any length.
    LineRenderer& line = *settings.lineRenderer;
    line.Object().SetActive(_target->IsActive());
    line.SetPoint(0, _player->DrawPosition() + kAboveFeet);
    line.SetPoint(1, _target->Position());
}
