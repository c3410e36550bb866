#pragma once

#include "course/hazards/trap.h"

class AnimState;
class AudioSource;
class ParticleEffect;

/// A trap that makes a show of it: the effect on its first child, a sound, and a figure that dances for a while.
class TrapTrigger final : public Trap {
public:
    struct Settings {
        Ref<AnimState> animState;
        Ref<AudioSource> audioSource;
    } settings;

private:
    void OnCreate() override;
    void OnKilled() override;

    Ref<ParticleEffect> _fx;
};
