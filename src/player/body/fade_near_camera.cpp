#include "player/body/fade_near_camera.h"

#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/model/opacity.h"

namespace {

constexpr Vec3 kHead{0, 1.3f, 0};
constexpr float kGoneWithinMetres = 1.1f;
constexpr float kSolidFromMetres = 2.2f;

}  // namespace

class FadeNearCameraSystem final : public FrameSystem {
public:
    std::vector<FadeNearCamera*> enabled;

private:
    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Framed) return;
        for (FadeNearCamera* fade : enabled) fade->Fade();
    }
};

void FadeNearCamera::OnEnable() { RunState<FadeNearCameraSystem>().enabled.push_back(this); }

void FadeNearCamera::OnDisable() { std::erase(RunState<FadeNearCameraSystem>().enabled, this); }

void FadeNearCamera::Fade() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // Where the body is drawn, which the camera follows: the body's own position moves in fixed steps, and measured
    // from it the fade would shimmer while running, and flip the body between solid and see-through.
    const float distance = glm::distance(camera->Object().Position(), Object().DrawPosition() + kHead);
    const float opacity = InverseLerp(kGoneWithinMetres, kSolidFromMetres, distance);
    if (opacity == 1 && _opacity == 1) return;
    _opacity = opacity;
    SetOpacityBelow(Object(), opacity);
}
