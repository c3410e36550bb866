#pragma once

#include <deque>
#include <limits>
#include <vector>

#include "data/audio/audio_item.h"
#include "data/sound_type.h"
#include "framework/singletons/persistent_singleton.h"

struct SoundSO;

/// The game's sound service: the music and effects switches, and sounds played on pooled players. With a switch off
/// sounds still run, silently, so that nothing else depends on the switches.
class AudioSystem final : public PimEx::PersistentSingleton<AudioSystem> {
public:
    enum class AudioMixerGroupType { Master, BG, SFX };

    static constexpr std::string_view kMixerPath = "Sound/QorMixer";

    struct Settings {
        AudioMixer audioMixer;             ///< Empty for the one at kMixerPath.
        const SoundSO* soundSO = nullptr;  ///< Null for the bundled catalogue.
        Template audioItemPrefab;          ///< Empty for the catalogue's.
        float defaultBGMusicVolume = 0.3f;
        std::vector<AudioClip> bgMusicClips;
        float keyboardMinInterval = 0.1f;  ///< Real seconds.
        int maxConcurrentKeyboardSfx = 4;
        float keyboardPitchMin = 0.92f;
        float keyboardPitchMax = 1.08f;
    } settings;

    /// Registers the mixer and the player template.
    static void RegisterResources();

    void CanPlayBGMusic(bool canPlay);
    void CanPlaySFX(bool canPlay);

    /// A type that the catalogue lacks plays nothing.
    void PlaySFX(SoundType soundType);
    void PlaySFX(const AudioClip& clip, float volume);
    void PlaySoundUIClick() { PlaySFX(SoundType::UI_Button); }
    /// False when there is no clip, or when key presses come too fast or too many still sound.
    bool TryPlayKeyboardSFX(const AudioClip& clip);
    /// Null without a clip. A one-shot's player returns to the pool when it ends; a loop's stays with the caller.
    AudioItem* PlaySound(const AudioClip& clip, AudioMixerGroupType mixerType, float volume, bool isLoop, float pitch);
    void RecycleAudioItem(AudioItem* item);

    void ChangeBGMusic(int index);
    void ChangeBGMusic(const AudioClip& clip) { LoopMusic(clip, settings.defaultBGMusicVolume); }
    void PlayAudio(const AudioClip& /*audioClip*/) {}

    /// For the sources that scenes place themselves.
    MixerGroup GetMixerGroup(AudioMixerGroupType type) const;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    AudioItem& GetAudioItem();
    void LoopMusic(const AudioClip& clip, float volumeOfNewPlayer);
    void SetMixerVolume(std::string_view key, float value);
    void ReconcileActiveKeyboardItems();
    Routine PlaySoundAlarm(float time);

    Ref<AudioItem> _bgAudio;
    std::deque<Ref<AudioItem>> _unuseAudioItems;
    std::vector<Ref<AudioItem>> _activeKeyboardItems;
    float _lastKeyboardSfxTime = -std::numeric_limits<float>::infinity();
};
