#include "bots/fade_in_front_of_player.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/model/model_renderer.h"
#include "flow/session/game_manager.h"
#include "player/player_controller.h"

namespace {

constexpr float kFadedOpacity = 0.22f;
constexpr float kFadePerSecond = 6;
constexpr Vec3 kHead{0, 1.3f, 0};

void SetOpacityBelow(const SceneObject& object, float opacity) {
    object.ForEach<ModelRenderer>([opacity](ModelRenderer& renderer) { renderer.SetOpacity(opacity); });
    for (const SceneObject* child : object.Children()) SetOpacityBelow(*child, opacity);
}

}  // namespace

FadeInFrontOfPlayer::Standing FadeInFrontOfPlayer::FindStanding() const {
    const Camera* camera = Camera::Main();
    const GameManager* session = GameManager::Instance();
    if (!camera || !session) return Standing::Beyond;
    const Vec3 player = session->Player()->Object().Position() + kHead;
    const Vec3 toLens = Normalized(camera->Object().Position() - player);
    const Vec3 toBot = Object().Position() + settings.middle - player;
    const float nearer = glm::dot(toBot, toLens);
    if (nearer <= -0.3f) return Standing::Beyond;
    return glm::length(toBot - toLens * nearer) < settings.coverRadius ? Standing::InTheWay : Standing::Nearer;
}

void FadeInFrontOfPlayer::OnAfterFrame() {
    const Standing standing = FindStanding();
    // Close to the lens a name is huge, and lies across the player or the next landing.
    if (settings.nameTag) settings.nameTag->SetActive(standing == Standing::Beyond);
    const float wanted = standing == Standing::InTheWay ? kFadedOpacity : 1;
    if (wanted == 1 && _opacity == 1) return;
    _opacity = MoveTowards(_opacity, wanted, kFadePerSecond * Time::UnscaledDelta());
    SetOpacityBelow(Object(), _opacity);
}
