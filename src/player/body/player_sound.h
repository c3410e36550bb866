#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

class AudioSource;

/// The character's own sounds, one at a time through the AudioSource on the same object, never twice quite alike.
class PlayerSound final : public Component {
public:
    struct Settings {
        std::vector<AudioClip> footsteps;
        float footstepMinVolume = 0.8f;
        float footstepMaxVolume = 1;
        std::vector<AudioClip> ladders;
        float ladderMinVolume = 0.8f;
        float ladderMaxVolume = 1;
        AudioClip jump;
        float jumpMinVolume = 0.8f;
        float jumpMaxVolume = 1;
    } settings;

    void PlayFootstep();
    void PlayLadder();
    void PlayJump() { Play(settings.jump, settings.jumpMinVolume, settings.jumpMaxVolume); }

private:
    void OnCreate() override;
    void Play(const AudioClip& clip, float minVolume, float maxVolume);

    Ref<AudioSource> _footStepSource;
};
