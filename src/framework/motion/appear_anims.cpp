/*
 * Components that show objects with a pop or in turn. The popping ones record the resting scale on
 * creation, before the first pop sets it to zero, and each new pop ends the one before.
 */
#include "framework/motion/appear_anims.h"

namespace {

constexpr float kPopSeconds = 0.5f;
constexpr float kOpenDelaySeconds = 1;

Tween PopIn(SceneObject& object, Vec3 scale) {
    object.SetLocalScale(0);
    return Tweens::Scale(object, scale, kPopSeconds).SetEase(Ease::OutBack);
}

}  // namespace

void UIAppear::OnCreate() {
    for (const Ref<SceneObject>& object : settings.ui) _listUIScale.push_back(object->LocalScale());
    _tweens.resize(_listUIScale.size());
}

void UIAppear::OnEnable() {
    for (std::size_t i = 0; i < _listUIScale.size(); ++i) {
        _tweens[i].Kill();
        // Index i means the same object in all three lists.
        _tweens[i] = PopIn(*settings.ui[i], _listUIScale[i]).InRealTime();
    }
}

void UIOpenScale::OnEnable() {
    _tween.Kill();
    _tween = PopIn(Object(), _scale).SetDelay(kOpenDelaySeconds);
}

Routine LoadingTextAnim::Reveal() {
    const int count = std::min(settings.loop, static_cast<int>(settings.giftBox.size()));
    if (count <= 0) co_return;
    // With a count of 3 the index runs 0, 1, 2, 0 and on, without an end of its own.
    for (int i = 0;; i = (i + 1) % count) {
        settings.giftBox[i]->SetActive(true);
        co_await Seconds{settings.time};
    }
}
