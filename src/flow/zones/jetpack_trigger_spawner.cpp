/*
 * Counts down and, at zero, tries random points in a sector ahead of its object until one has fit
 * ground, room around it and enough distance from the checkpoints. OnFrame keeps the timer and
 * creates the zone, while FindPlace makes the points and puts them through the tests. A round
 * without a place creates nothing and only sets a different wait.
 */
#include "flow/zones/jetpack_trigger_spawner.h"

#include "course/platforms/glass_break.h"
#include "course/platforms/moving_platform.h"
#include "data/saves/pref.h"
#include "engine/physics/physics.h"
#include "flow/session/check_point.h"
#include "flow/session/game_manager.h"
#include "flow/zones/jetpack_trigger.h"
#include "framework/tag_const.h"
#include "services/backend_util.h"

namespace {

Vec3 FlatForward(const SceneObject& object) {
    const Vec3 flat = Flat(object.Forward());
    // An object that looks almost straight up or down has next to no flat direction to normalize,
    // so the world's forward is used instead.
    return LengthSquared(flat) > 0.0001f ? Normalized(flat) : kForward;
}

/// Lava is ground too, as far as layers go, and a ferry would leave the zone hanging in the air. Every pane and quiz
/// tile counts, sound or not: a zone would lure the player onto one, or give the other away.
bool IsUnfit(const SceneObject& ground) {
    return ground.HasTag(TagConst::TRAP) || ground.HasTag(TagConst::TRAP_TELE) || ground.Get<GlassBreak>() ||
           ground.GetInParents<MovingPlatform>();
}

}  // namespace

void JetpackTriggerSpawner::OnFrame() {
    const BackendUtil* backend = BackendUtil::Current();
    // The timer stands still while popups are off. Without a BackendUtil, popups count as on.
    if (!settings.jetpackTriggerPrefab || (backend && !backend->IsShowPopupWalk())) return;
    _spawnTimer -= Time::Delta();
    if (_spawnTimer > 0) return;

    const std::optional<Vec3> place = FindPlace();
    // With the default settings the next try comes 15 seconds after a zone, or 5 after a failure.
    _spawnTimer = place ? settings.spawnInterval : settings.retryDelay;
    if (!place) return;
    SceneObject& zone = Instantiate(settings.jetpackTriggerPrefab, *place, Euler(0, 0, 0));
    zone.Require<JetpackTrigger>().InitLifetime(settings.triggerLifetime, true);
}

std::optional<Vec3> JetpackTriggerSpawner::FindPlace() const {
    // The two radii may be set in either order: 12 and 6 still give a range from 6 to 12.
    const auto [nearest, farthest] = std::minmax(settings.minRadius, settings.maxRadius);
    for (int attempt = 0; attempt < settings.maxSpawnAttempts; ++attempt) {
        const Quat turn = AngleAxis(Random().Range(-settings.halfAngle, settings.halfAngle), kUp);
        const Vec3 sample = Object().Position() + turn * FlatForward(Object()) * Random().Range(nearest, farthest);
        // With the defaults the ray starts 5 above the sample and is 10 long. For an object at
        // height 2 it finds ground between 7 and -3.
        const auto hit = Physics::CastRay(sample + kUp * settings.raycastHeight, -kUp,
                                          settings.raycastHeight + settings.raycastDistance, settings.groundLayers,
                                          Triggers::Ignore);
        if (!hit || IsUnfit(hit->collider->Object())) continue;
        if (HasRoomAround(hit->point) && !IsTooCloseToCheckpoint(hit->point)) return hit->point;
    }
    return std::nullopt;
}

bool JetpackTriggerSpawner::HasRoomAround(Vec3 place) const {
    constexpr float kStepHeight = 0.3f;
    return std::ranges::all_of(std::array{kForward, -kForward, kRight, -kRight}, [&](Vec3 side) {
        // Probes four points, not a full circle. Each ray starts 0.3 above the place and is 0.6
        // long, so ground up to 0.3 higher or lower passes, while a gap or a taller step fails.
        const auto hit = Physics::CastRay(place + side * settings.clearance + kUp * kStepHeight, -kUp, 2 * kStepHeight,
                                          settings.groundLayers, Triggers::Ignore);
        return hit && !IsUnfit(hit->collider->Object());
    });
}

bool JetpackTriggerSpawner::IsTooCloseToCheckpoint(Vec3 place) const {
    GameManager* game = GameManager::Instance();
    if (settings.minDistanceFromCheckpoint <= 0 || !game) return false;
    game->RefreshCheckPointsListFromHierarchy();
    const auto& checkpoints = game->ListCheckPoints();
    // An empty list has to end here, because the clamp below would get an upper limit of -1.
    if (checkpoints.empty()) return false;

    const int last = static_cast<int>(checkpoints.size()) - 1;
    // Takes the further of the saved and the current checkpoint, held within the list. With 10
    // checkpoints, progress 4 and the default settings, indices 3 to 6 are tested; at progress 9,
    // only 8 and 9.
    const int progress = std::clamp(std::max(Pref::CheckPoint(), game->CheckPointCurrent()), 0, last);
    const int from = std::max(0, progress - std::max(0, settings.checkpointLookBehind));
    const int to = std::min(last, progress + std::max(0, settings.checkpointLookAhead));
    return std::any_of(
        checkpoints.begin() + from, checkpoints.begin() + to + 1, [&](const Ref<CheckPoint>& checkpoint) {
            return checkpoint &&
                   glm::length(Flat(checkpoint->Object().Position() - place)) < settings.minDistanceFromCheckpoint;
        });
}
