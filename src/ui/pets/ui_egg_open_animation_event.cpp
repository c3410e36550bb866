/*
 * Turns the named events of the Animator on the same object into sounds and into the reveal of the
 * hatched pets.
 */
#include "ui/pets/ui_egg_open_animation_event.h"

#include "data/audio/audio_system.h"
#include "engine/animation/animator.h"
#include "ui/pets/ui_egg_open.h"

void UIEggOpenAnimationEvent::OnEggShakeDone() const {
    if (!settings.uiEggOpen) return Log::Warning("UIEggOpen reference is missing in UIEggOpenAnimationEvent.");
    settings.uiEggOpen->ShowRewardEgg();
}

void UIEggOpenAnimationEvent::OnCreate() {
    Object().Require<Animator>().eventRaised.Connect(*this, [this](std::string_view event) {
        // The names are compared exactly, and one that is not listed here passes without effect,
        // the star events included, although the class has empty methods for them.
        if (event == "OnEggShakeDone") OnEggShakeDone();
        if (event == "PlayWooshSound") PlayWooshSound();
        if (event == "PlayEggCrackSound") PlayEggCrackSound();
        if (event == "PlayEggCollectSound") PlayEggCollectSound();
    });
}

void UIEggOpenAnimationEvent::Play(const AudioClip& clip) {
    AudioSystem::Instance().PlaySound(clip, AudioSystem::AudioMixerGroupType::SFX, 1, false, 1);
}
