#include "course/visibility/far_sleepers.h"

#include "engine/scene/scene.h"
#include "player/player_controller.h"

namespace {

constexpr float kLookEveryMetres = 5;
/// More than the camera is ever from the player.
constexpr float kCameraReachMetres = 20;

}  // namespace

void FarSleepers::Add(SceneObject& object, float seenFromMetres) {
    _sleepers.push_back({object, Flat(object.Position()), seenFromMetres + kCameraReachMetres + kLookEveryMetres});
}

void FarSleepers::OnFirstFrame() {
    _player = Scenes::FindFirst<Test::PlayerController>();
    // Before the sleepers' own first frames, in which some sign up for work that would go on while they sleep.
    LookAround();
}

void FarSleepers::LookAround() {
    if (!_player) return;
    const Vec3 here = Flat(_player->Object().Position());
    if (_lastLookedFrom && glm::distance(here, *_lastLookedFrom) < kLookEveryMetres) return;
    _lastLookedFrom = here;
    for (const auto& [object, position, wakesWithin] : _sleepers) {
        if (object) object->SetActive(glm::distance(position, here) <= wakesWithin);
    }
}
