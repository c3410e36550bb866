/*
 * Fills the bar in two tweens: enabling the component starts the first, whose end calls
 * LoadFinish, and that runs the second up to full and then has SplashSceneManager load the map.
 */
#include "flow/loading/second_loading.h"

#include "data/splash_scene_manager.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "framework/singletons/instance_slot.h"

namespace {

constexpr float kFirstPhaseFill = 0.8f;
constexpr float kLastPhaseSeconds = 1;

}  // namespace

SecondLoading* SecondLoading::Instance() { return InstanceSlot<SecondLoading>().Get(); }

void SecondLoading::OnCreate() { InstanceSlot<SecondLoading>() = this; }

void SecondLoading::OnEnable() {
    if (Sprite picture = SplashSceneManager::Instance().GetCurrentSceneImage()) settings.bg->SetSprite(picture);
    settings.bar->SetFillAmount(0);
    _fill = Tweens::Fill(*settings.bar, kFirstPhaseFill, settings.duration).OnComplete(Bind([this] { LoadFinish(); }));
}

void SecondLoading::LoadFinish() {
    _isChangeScene = true;
    // LoadFinish is public and may come while the first phase still runs; without this, two tweens
    // would drive the same bar.
    _fill.Kill();
    _fill = Tweens::Fill(*settings.bar, 1, kLastPhaseSeconds).OnComplete([] {
        SplashSceneManager::Instance().ReloadSence();
    });
}
