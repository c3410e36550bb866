#pragma once

#include <deque>
#include <map>
#include <vector>

#include "data/audio/audio_item.h"
#include "framework/singletons/singleton.h"

enum class AudioMixerGroupType { Master, BgMusic, SFX };

/// Plays a clip through the AudioManager, no more often than its delay allows.
class SoundPlayer {
public:
    explicit SoundPlayer(float delayTime = 0.2f) : _delayTime(delayTime) {}

    SoundPlayer& SetTimeDelay(float delayTime);
    SoundPlayer& PlaySound(const AudioClip& clip);

private:
    float _lastTimePlaySound = 0;
    float _delayTime;  ///< Real seconds.
};

/// A general sound service with saved levels and switches. The game itself plays through AudioSystem.
class AudioManager final : public QorExtension::Common::Singleton<AudioManager> {
public:
    struct Settings {
        int defaultAudioItemAmout = 0;  ///< Players made in advance.
        /// With the groups "Master", "Music" and "SFX", exposed as "MasterVolume", "MusicVolume" and "SfxVolume".
        AudioMixer mainMixer;
        Template audioItemPrefab;
        std::vector<AudioClip> sfxClips;
        std::vector<AudioClip> bgMusicClips;
        AudioClip buttonClickAudio;
        float defaultSfxVolume = 1;
        float defaultBGMusicVolume = 1;
    } settings;

    // Levels are linear. Setting one applies and saves it.
    float SFXVolume() const;
    void SetSFXVolume(float level);
    float BGMusicVolume() const;
    void SetBGMusicVolume(float level);
    void SetMixerVolume(std::string_view key, float level);

    // Setting a switch only saves it.
    bool IsSFXOn() const;
    void SetIsSFXOn(bool on);
    bool IsMusicOn() const;
    void SetIsMusicOn(bool on);
    bool IsAllOn() const;
    void SetIsAllOn(bool on);

    // Each flips its switch, applies it and gives its new state.
    bool TurnOnOffSFX();
    bool TurnOnOffMusic();
    bool TurnOnOffAll();

    void PlaySFX(int index);
    void PlaySFX(const AudioClip& clip);
    void PlayButtonClickSFX() { PlaySFX(settings.buttonClickAudio); }
    /// The delay holds from the next call on.
    void PlayDelaySFX(const AudioClip& clip, float timeDelay);
    SoundPlayer& GetSoundPlayer(const AudioClip& clip);
    /// Null without a clip. The player stays with the caller.
    AudioItem* PlaySound(const AudioClip& clip, AudioMixerGroupType mixerType, bool isLoop);

    void ChangeBGMusic(int index);
    void ChangeBGMusic(const AudioClip& clip);
    void PauseBGMusic();
    void UnPauseBGMusic();

    MixerGroup GetMixerGroup(AudioMixerGroupType mixerType) const;
    AudioItem& GetAudioItem();
    void RecycleAudioItem(AudioItem& item);

private:
    void SetUp() override;
    void OnFirstFrame() override;
    AudioItem& CreateAudioItem();
    bool ApplySwitch(std::string_view parameter, bool on, float level);

    Ref<AudioItem> _bgAudioItem;
    AudioClip _playingMusic;
    std::deque<Ref<AudioItem>> _unuseAudioItems;
    std::map<AudioClip, SoundPlayer> _soundPlayers;
};
