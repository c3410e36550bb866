#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

class UIEggOpen;

/// Beside the opening's Animator: answers each event with the operation of the same name.
class UIEggOpenAnimationEvent final : public Component {
public:
    struct Settings {
        Ref<UIEggOpen> uiEggOpen;
        AudioClip woosh;
        AudioClip crack;
        AudioClip collect;
    } settings;

    void OnEggShakeDone() const;
    void PlayWooshSound() const { Play(settings.woosh); }
    void PlayEggCrackSound() const { Play(settings.crack); }
    void PlayEggCollectSound() const { Play(settings.collect); }
    void PlayStarLeft() const {}
    void PlayStarRight() const {}

private:
    void OnCreate() override;
    static void Play(const AudioClip& clip);
};
