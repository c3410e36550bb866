/*
 * Keeps the hearts of the guess mode and runs the dial of a locked heart. Changes of the count go
 * through SetHearts, which repaints the whole row, so number and display move together.
 */
#include "flow/rooms/heart_group_guess.h"

#include "data/audio/audio_system.h"
#include "engine/canvas/image.h"
#include "engine/graphics/effects/particle_effect.h"
#include "framework/helpers/helper.h"
#include "player/player_controller.h"
#include "services/adverts.h"

void HeartUI::IsLock(bool locked) {
    settings.lock->Object().SetActive(locked);
    if (locked) {
        ResetLock();
    } else {
        _loading.Stop();
    }
}

void HeartUI::ResetLock() {
    _loading.Stop();
    _scaleTween.Kill();
    // The pulse may be stopped halfway, so the rest scale is put back before the dial starts
    // again.
    Object().SetLocalScale(_originalScale);
    _loading = StartRoutine(Load());
}

// The exact comparison works because Load ends by setting the fill to 1 itself.
bool HeartUI::CanClick() const { return settings.lock->FillAmount() == 1; }

Routine HeartUI::Load() {
    // A load time of 0 skips the loop, and the division with it, and the dial is full at once.
    for (float elapsed = 0; elapsed < settings.timeLoadAds; elapsed += Time::Delta()) {
        settings.lock->SetFillAmount(elapsed / settings.timeLoadAds);
        co_await NextFrame{};
    }
    settings.lock->SetFillAmount(1);
    _scaleTween = Tweens::Scale(Object(), _originalScale - settings.impact, settings.duration)
                      .SetEase(Ease::InOutSine)
                      .SetLoops(kLoopForever, LoopType::Yoyo)
                      .InRealTime();
}

void HeartGroupGuess::OnFirstFrame() {
    for (const Ref<HeartUI>& heart : settings.heartList) heart->IsLock(false);
    RewardHeartFull();
}

void HeartGroupGuess::SetHearts(int count) {
    _currentHeart = count;
    int index = 0;
    // With a count of 2, positions 0 and 1 are filled and position 2 is empty.
    for (const Ref<HeartUI>& heart : settings.heartList) heart->IsFill(index++ < count);
}

void HeartGroupGuess::Remove() {
    // At zero there is neither sound nor knock, and the count never goes negative.
    if (_currentHeart == 0) return;
    AudioSystem::Instance().PlaySFX(SoundType::Hurt);
    Test::PlayerController::Instance().Knock();
    SetHearts(_currentHeart - 1);
}

void HeartGroupGuess::Heal() {
    if (_currentHeart == kFullHearts) return;
    SetHearts(_currentHeart + 1);
    if (ParticleEffect* effect = Test::PlayerController::Instance().AddHeartFx()) effect->Play();
}

void HeartGroupGuess::HealFull(SceneObject& popup) {
    Adverts::Rewarded(*this, "full_heart", [this, shown = Ref(popup)] {
        PimEx::Helper::SetAcive(shown, false);
        RewardHeartFull();
    });
}
