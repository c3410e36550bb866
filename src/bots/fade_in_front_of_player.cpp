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

bool FadeInFrontOfPlayer::IsInTheWay() const {
    const Camera* camera = Camera::Main();
    const GameManager* session = GameManager::Instance();
    if (!camera || !session) return false;
    const Vec3 player = session->Player()->Object().Position() + kHead;
    const Vec3 toLens = Normalized(camera->Object().Position() - player);
    const Vec3 toBot = Object().Position() + settings.middle - player;
    const float nearer = glm::dot(toBot, toLens);
    return nearer > -0.3f && glm::length(toBot - toLens * nearer) < settings.coverRadius;
}

void FadeInFrontOfPlayer::OnAfterFrame() {
    const float wanted = IsInTheWay() ? kFadedOpacity : 1;
    if (wanted == 1 && _opacity == 1) return;
    _opacity = MoveTowards(_opacity, wanted, kFadePerSecond * Time::UnscaledDelta());
    SetOpacityBelow(Object(), _opacity);
    if (settings.nameTag) settings.nameTag->SetActive(_opacity == 1);
}
