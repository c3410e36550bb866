/*
 * Shows an arrow and a line of text while the player stands on the floor below their checkpoint.
 * On each frame the component works out the way to the ladder, hides the view if there is none,
 * and otherwise turns the arrow relative to the camera. Whether the player is on the floor is
 * remembered between frames.
 */
#include "content/screens/hud/way_back_hint.h"

#include "content/courses/route.h"
#include "content/scenes/map_scene.h"
#include "content/screens/kit/kit.h"
#include "data/saves/pref.h"
#include "engine/graphics/camera.h"
#include "flow/session/game_manager.h"
#include "player/player_controller.h"

namespace Screens {
namespace {

using namespace Kit;

class WayBackHint final : public Component {
public:
    struct Settings {
        Ref<CourseRoute> route;
        Ref<SceneObject> view;
        Ref<SceneObject> arrow;
    } settings;

private:
    void OnFrame() override {
        const std::optional<Vec3> way = WayToLadder();
        settings.view->SetActive(way.has_value());
        if (!way) return;
        const Vec3 ahead = Normalized(Flat(Camera::Main()->Object().Forward()));
        // `ahead` turned a quarter to the right as seen from above: (0, 0, 1) gives (1, 0, 0).
        const Vec3 right{ahead.z, 0, -ahead.x};
        // The angle is 0 for a ladder straight ahead and 90 for one to the right. It is negated
        // because a positive turn about z goes anticlockwise. The length of `way` doesn't matter
        // to atan2.
        settings.arrow->SetLocalEuler({0, 0, -glm::degrees(std::atan2(glm::dot(*way, right), glm::dot(*way, ahead)))});
    }

    /// Nothing unless the player is down on the floor, alive, with a ladder to go to.
    std::optional<Vec3> WayToLadder() {
        constexpr float kSameLevel = 0.3f;
        const GameManager& session = *GameManager::Instance();
        const Test::PlayerController& player = *session.Player();
        const auto& stages = settings.route->stages;
        // A negative number would become a huge one here and fail the range test below.
        const auto stage = static_cast<std::size_t>(Pref::CheckPoint());
        if (!session.IsPlaying() || player.IsDie() || stage >= stages.size() || stages[stage].wayBack.empty())
            return {};

        const Vec3 way = stages[stage].wayBack.front().position - player.Object().Position();
        // Updated only on the ground, so a jump keeps the last answer and the hint doesn't
        // flicker.
        if (player.IsGrounded()) _onFloor = std::abs(way.y) < kSameLevel;
        // A player 1.5 above the ladder's start, as in a jump, keeps the hint; at 3 above, as when
        // climbing, it goes.
        return _onFloor && way.y > -kHighestJump ? std::optional(way) : std::nullopt;
    }

    static constexpr float kHighestJump = 2.2f;
    bool _onFloor = false;
};

}  // namespace

void AddWayBackHint(MapScreens& screens) {
    if (!screens.map.course.route) return;
    SceneObject& view = Group(screens.hud, "_WayBack", Top(0, 220, 380, 120)).SetActive(false);
    SceneObject& arrow = Glyph(view, "icons/up", Center(0, 24, 68, 68), kInk, kLemon).Object();
    Pill(view, "", "Take the ladder back to your flag", Bottom(0, 19, 380, 38));
    // The component sits on the HUD, not on `view`, which it switches off and must be able to
    // switch on again.
    screens.hud.Add<WayBackHint>({.route = screens.map.course.route, .view = view, .arrow = arrow});
}

}  // namespace Screens
