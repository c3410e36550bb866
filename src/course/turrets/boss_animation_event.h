#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

/// The sound of a boss's blow, for its animation to call.
class BossAnimationEvent final : public Component {
public:
    struct Settings {
        AudioClip bonk;
    } settings;

    void Attack();
};
