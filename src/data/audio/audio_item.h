#pragma once

#include <functional>

#include "engine/audio/audio_source.h"

/// One reusable sound player. It plays through the audio source of its object, and adds one if there is none.
class AudioItem final : public Component {
public:
    /// Where Recyle hands a player: the library's AudioManager fills in the run's one when it is created.
    struct Recycler {
        Ref<Component> owner;
        std::function<void(AudioItem&)> recycle;
    };

    bool IsPlaying() const { return _source && _source->IsPlaying(); }

    /// Runs the finish action when the clip has ended.
    void PlaySoundOnce(const AudioClip& clip);
    void PlaySoundLoop(const AudioClip& clip);
    void Play();
    void StopSound() { Source().Stop(); }
    void PauseSound() { Source().Pause(); }
    void UnPauseSound() { Source().Resume(); }

    void SetVolume(float volume) { Source().settings.volume = volume; }
    void SetPitch(float pitch) { Source().settings.pitch = pitch; }
    void SetMixer(MixerGroup group) { Source().settings.group = std::move(group); }

    /// Called once. Wrap it in the caller's Bind when the player may outlive the caller.
    void SetFinishAction(std::function<void()> action) { _finished = std::move(action); }
    /// Runs the finish action now, if it has not run; the sound goes on.
    void ForceFinish();
    void PrepareForReuse();
    /// Hands the player to the library's AudioManager, if there is one.
    void Recyle();

private:
    void OnCreate() override { Source(); }
    AudioSource& Source();
    Routine FinishAfterSound();

    Ref<AudioSource> _source;
    std::function<void()> _finished;
    RoutineHandle _oneShot;
};
