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
/// A bot this far beyond the player, along the line of sight, is the farther of the two.
constexpr float kBeyondMetres = 0.3f;
/// A name that has gone comes back only once its bot is this much farther beyond, so that a bot keeping pace just
/// behind the player, whose position moves in fixed steps while the bot's moves every frame, does not flash its name.
constexpr float kNameReturnMetres = 0.5f;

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

FadeInFrontOfPlayer::Standing FadeInFrontOfPlayer::FindStanding(float beyondMetres) const {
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
    if (nearer <= -beyondMetres) return Standing::Beyond;
    return glm::length(toBot - toLens * nearer) < settings.coverRadius ? Standing::InTheWay : Standing::Nearer;
}

void FadeInFrontOfPlayer::OnAfterFrame() {
    const Standing standing = FindStanding(kBeyondMetres);
    // Close to the lens a name is huge, and lies across the player or the next landing.
    if (settings.nameTag) {
        const bool shown =
            standing == Standing::Beyond &&
            (settings.nameTag->IsActive() || FindStanding(kBeyondMetres + kNameReturnMetres) == Standing::Beyond);
        settings.nameTag->SetActive(shown);
    }
    const float faded = settings.byColliders ? kFadedLargeOpacity : kFadedOpacity;
    const float wanted = standing == Standing::InTheWay ? faded : 1;
    if (wanted == 1 && _opacity == 1) return;
    _opacity = MoveTowards(_opacity, wanted, kFadePerSecond * Time::UnscaledDelta());
    SetOpacityBelow(Object(), _opacity);
}
