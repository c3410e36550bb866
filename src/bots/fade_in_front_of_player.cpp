#include "bots/fade_in_front_of_player.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/model/opacity.h"
#include "flow/session/game_manager.h"
#include "player/player_controller.h"

namespace {

constexpr float kFadedOpacity = 0.22f;
/// Fainter, since the view passes through many layers of something large.
constexpr float kFadedLargeOpacity = 0.1f;
constexpr float kFadePerSecond = 6;
constexpr Vec3 kHead{0, 1.3f, 0};
/// The player's own surroundings, such as a wall that it stands against, cover nothing.
constexpr float kBesidePlayerMetres = 0.7f;
/// Begins the fade a moment before the line of sight is cut.
constexpr float kSightMarginMetres = 0.45f;

}  // namespace

void FadeInFrontOfPlayer::OnFirstFrame() {
    if (!settings.byColliders) return;
    for (const Collider* collider : Object().GetAllInChildren<Collider>()) {
        const Bounds around = _shapes.emplace_back(collider->Placed()).WorldBounds().Grown(kSightMarginMetres);
        _bounds = _shapes.size() == 1 ? around : _bounds.Merged(around);
    }
}

bool FadeInFrontOfPlayer::Cuts(Vec3 from, Vec3 to) const {
    if (glm::any(glm::lessThan(glm::max(from, to), _bounds.min)) ||
        glm::any(glm::greaterThan(glm::min(from, to), _bounds.max)))
        return false;
    return std::any_of(_shapes.begin(), _shapes.end(),
                       [&](const PlacedShape& shape) { return shape.Nearest(from, to).distance < kSightMarginMetres; });
}

FadeInFrontOfPlayer::Standing FadeInFrontOfPlayer::FindStanding() const {
    const Camera* camera = Camera::Main();
    const GameManager* session = GameManager::Instance();
    if (!camera || !session) return Standing::Beyond;
    const Vec3 player = session->Player()->Object().Position() + kHead;
    const Vec3 toLens = Normalized(camera->Object().Position() - player);
    if (settings.byColliders) {
        const bool cuts = Cuts(player + toLens * kBesidePlayerMetres, camera->Object().Position());
        return cuts ? Standing::InTheWay : Standing::Beyond;
    }
    const Vec3 toBot = Object().Position() + settings.middle - player;
    const float nearer = glm::dot(toBot, toLens);
    if (nearer <= -0.3f) return Standing::Beyond;
    return glm::length(toBot - toLens * nearer) < settings.coverRadius ? Standing::InTheWay : Standing::Nearer;
}

void FadeInFrontOfPlayer::OnAfterFrame() {
    const Standing standing = FindStanding();
    // Close to the lens a name is huge, and lies across the player or the next landing.
    if (settings.nameTag) settings.nameTag->SetActive(standing == Standing::Beyond);
    const float faded = settings.byColliders ? kFadedLargeOpacity : kFadedOpacity;
    const float wanted = standing == Standing::InTheWay ? faded : 1;
    if (wanted == 1 && _opacity == 1) return;
    _opacity = MoveTowards(_opacity, wanted, kFadePerSecond * Time::UnscaledDelta());
    SetOpacityBelow(Object(), _opacity);
}
