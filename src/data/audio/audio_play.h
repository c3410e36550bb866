#pragma once

#include "data/audio/audio_system.h"

/// Plays one catalogued sound when a control or an animation event asks for it.
class AudioPlay final : public Component {
public:
    struct Settings {
        SoundType soundType = SoundType::None;
    } settings;

    void PlayAudio() {
        if (settings.soundType != SoundType::None) AudioSystem::Instance().PlaySFX(settings.soundType);
    }
};
