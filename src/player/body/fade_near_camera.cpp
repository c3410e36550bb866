#include "player/body/fade_near_camera.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/model/opacity.h"

namespace {

constexpr Vec3 kHead{0, 1.3f, 0};
constexpr float kGoneWithinMetres = 1.1f;
constexpr float kSolidFromMetres = 2.2f;

}  // namespace

void FadeNearCamera::OnAfterFrame() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const float distance = glm::distance(camera->Object().Position(), Object().Position() + kHead);
    const float opacity = InverseLerp(kGoneWithinMetres, kSolidFromMetres, distance);
    if (opacity == 1 && _opacity == 1) return;
    _opacity = opacity;
    SetOpacityBelow(Object(), opacity);
}
