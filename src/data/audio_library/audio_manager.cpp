/*
 * Plays clips on pooled players and keeps the sound levels and switches in the preferences. The
 * first frame applies what was saved to the mixer and fills the pool; after that, setting a level
 * or flipping a switch changes both the preferences and the mixer. Effects go through PlaySFX,
 * which returns the player when the clip ends, while music holds on to one player and changes its
 * clip. SoundPlayer sits in front of PlaySFX and drops requests that come too soon.
 */
#include "data/audio_library/audio_manager.h"

#include <algorithm>

#include "engine/storage/preferences.h"
#include "framework/helpers/player_prefs_extension.h"
#include "framework/pools/idle_queue.h"

namespace {

namespace Switches = QorExtension::Common::PlayerPrefsExtension;

constexpr std::string_view kSfxVolumeKey = "SFX_VOLUME_KEY";
constexpr std::string_view kMusicVolumeKey = "BG_MUSIC_VOLUME_KEY";
constexpr std::string_view kSfxOnKey = "IS_SFX_ON_KEY";
constexpr std::string_view kMusicOnKey = "IS_MUSIC_ON_KEY";
constexpr std::string_view kAllOnKey = "IS_ALL_ON_KEY";

constexpr std::string_view kSfxParameter = "SfxVolume";
constexpr std::string_view kMusicParameter = "MusicVolume";
constexpr std::string_view kMasterParameter = "MasterVolume";

constexpr float kFirstRepeatDelaySeconds = 0.1f;

bool IsIndexOf(int index, const std::vector<AudioClip>& clips) {
    return index >= 0 && std::cmp_less(index, clips.size());
}

}  // namespace

SoundPlayer& SoundPlayer::SetTimeDelay(float delayTime) {
    _delayTime = delayTime;
    return *this;
}

SoundPlayer& SoundPlayer::PlaySound(const AudioClip& clip) {
    // With a last play at 10 seconds and a delay of 0.1, requests up to and including 10.1 are
    // dropped. A dropped request leaves the stored time alone, so a steady stream of them cannot
    // hold the sound off for good.
    if (Time::UnscaledNow() <= _lastTimePlaySound + _delayTime) return *this;
    _lastTimePlaySound = Time::UnscaledNow();
    if (AudioManager* manager = AudioManager::Ins()) manager->PlaySFX(clip);
    return *this;
}

void AudioManager::SetUp() {
    // Lets AudioItem::Recyle reach this pool without the player knowing the manager.
    RunState<AudioItem::Recycler>() = {this, [this](AudioItem& item) { RecycleAudioItem(item); }};
}

void AudioManager::OnFirstFrame() {
    // A switch that is off gives level 0, about -120 decibels, and leaves the saved level as it
    // is.
    SetMixerVolume(kSfxParameter, IsSFXOn() ? SFXVolume() : 0);
    SetMixerVolume(kMusicParameter, IsMusicOn() ? BGMusicVolume() : 0);
    SetMixerVolume(kMasterParameter, IsAllOn() ? 1 : 0);
    for (int i = 0; i < settings.defaultAudioItemAmout; ++i) _unuseAudioItems.emplace_back(CreateAudioItem());
}

float AudioManager::SFXVolume() const { return Preferences::GetFloat(kSfxVolumeKey, settings.defaultSfxVolume); }

void AudioManager::SetSFXVolume(float level) {
    SetMixerVolume(kSfxParameter, level);
    Preferences::SetFloat(kSfxVolumeKey, level);
}

float AudioManager::BGMusicVolume() const {
    return Preferences::GetFloat(kMusicVolumeKey, settings.defaultBGMusicVolume);
}

void AudioManager::SetBGMusicVolume(float level) {
    SetMixerVolume(kMusicParameter, level);
    Preferences::SetFloat(kMusicVolumeKey, level);
}

// Level 1 comes to about 0 decibels, 0.5 to about -6 and 0 to -120.
void AudioManager::SetMixerVolume(std::string_view key, float level) {
    // The small addition keeps silence from being minus infinity.
    settings.mainMixer.SetDecibels(key, 20 * std::log10(level + 0.000001f));
}

bool AudioManager::IsSFXOn() const { return Switches::GetBool(kSfxOnKey, true); }
void AudioManager::SetIsSFXOn(bool on) { Switches::SetBool(kSfxOnKey, on); }
bool AudioManager::IsMusicOn() const { return Switches::GetBool(kMusicOnKey, true); }
void AudioManager::SetIsMusicOn(bool on) { Switches::SetBool(kMusicOnKey, on); }
bool AudioManager::IsAllOn() const { return Switches::GetBool(kAllOnKey, true); }
void AudioManager::SetIsAllOn(bool on) { Switches::SetBool(kAllOnKey, on); }

bool AudioManager::TurnOnOffSFX() {
    SetIsSFXOn(!IsSFXOn());
    return ApplySwitch(kSfxParameter, IsSFXOn(), SFXVolume());
}

bool AudioManager::TurnOnOffMusic() {
    SetIsMusicOn(!IsMusicOn());
    return ApplySwitch(kMusicParameter, IsMusicOn(), BGMusicVolume());
}

bool AudioManager::TurnOnOffAll() {
    SetIsAllOn(!IsAllOn());
    return ApplySwitch(kMasterParameter, IsAllOn(), BGMusicVolume());
}

// Turning off touches only the mixer. The saved level stays, so turning on again can bring it
// back.
bool AudioManager::ApplySwitch(std::string_view parameter, bool on, float level) {
    if (on) {
        SetMixerVolume(parameter, level);
    } else {
        settings.mainMixer.SetDecibels(parameter, AudioMixer::kSilentDecibels);
    }
    return on;
}

void AudioManager::PlaySFX(int index) {
    if (!IsIndexOf(index, settings.sfxClips)) return Log::Info("Index out of clips count");
    PlaySFX(settings.sfxClips[index]);
}

void AudioManager::PlaySFX(const AudioClip& clip) {
    if (AudioItem* item = PlaySound(clip, AudioMixerGroupType::SFX, false)) {
        // PlaySound leaves the player with its caller, so it is given back here. The action is set
        // afterwards because taking a player from the pool clears the one it had.
        item->SetFinishAction(Bind([this, item] { RecycleAudioItem(*item); }));
    }
}

void AudioManager::PlayDelaySFX(const AudioClip& clip, float timeDelay) {
    // The clip is tried against the delay of the call before, and only then is the new one stored.
    // For a new clip, calls with a delay of 2 at 10, 11 and 12.5 seconds play at 10 and 12.5.
    GetSoundPlayer(clip).PlaySound(clip).SetTimeDelay(timeDelay);
}

SoundPlayer& AudioManager::GetSoundPlayer(const AudioClip& clip) {
    // A player is made only for a clip not yet in the map. Adding others to a std::map does not
    // move it, so the returned reference stays good.
    return _soundPlayers.try_emplace(clip, kFirstRepeatDelaySeconds).first->second;
}

AudioItem* AudioManager::PlaySound(const AudioClip& clip, AudioMixerGroupType mixerType, bool isLoop) {
    if (!clip) return nullptr;
    AudioItem& item = GetAudioItem();
    item.SetMixer(GetMixerGroup(mixerType));
    if (isLoop) {
        item.PlaySoundLoop(clip);
    } else {
        item.PlaySoundOnce(clip);
    }
    return &item;
}

void AudioManager::ChangeBGMusic(int index) {
    if (!IsIndexOf(index, settings.bgMusicClips)) return Log::Info("Index out of music clip count");
    ChangeBGMusic(settings.bgMusicClips[index]);
}

void AudioManager::ChangeBGMusic(const AudioClip& clip) {
    // The new clip is stored and compared with the one before in a single step, so asking for the
    // current music again does not restart it. An empty clip returns before the exchange and
    // leaves the stored one in place.
    if (!clip || std::exchange(_playingMusic, clip) == clip) return;
    if (_bgAudioItem) {
        _bgAudioItem->PlaySoundLoop(clip);
    } else {
        _bgAudioItem = PlaySound(clip, AudioMixerGroupType::BgMusic, true);
    }
}

void AudioManager::PauseBGMusic() {
    if (_bgAudioItem) _bgAudioItem->PauseSound();
}

void AudioManager::UnPauseBGMusic() {
    if (_bgAudioItem) _bgAudioItem->UnPauseSound();
}

MixerGroup AudioManager::GetMixerGroup(AudioMixerGroupType mixerType) const {
    // These are the names of groups; the levels use the exposed parameters, such as "MusicVolume"
    // for "Music".
    if (mixerType == AudioMixerGroupType::BgMusic) return settings.mainMixer.FindGroup("Music");
    return settings.mainMixer.FindGroup(mixerType == AudioMixerGroupType::SFX ? "SFX" : "Master");
}

AudioItem& AudioManager::GetAudioItem() {
    AudioItem* idle = TakeOldest(_unuseAudioItems);
    if (!idle) return CreateAudioItem();
    idle->PrepareForReuse();
    // PrepareForReuse resets the pitch but not the volume, and PlaySound here sets none.
    idle->SetVolume(1);
    return *idle;
}

void AudioManager::RecycleAudioItem(AudioItem& item) {
    // A player given back twice is queued once, since two entries would hand it to two sounds at
    // the same time.
    if (std::ranges::count(_unuseAudioItems, &item, &Ref<AudioItem>::Get) == 0) _unuseAudioItems.emplace_back(item);
    item.Object().SetActive(false);
}

AudioItem& AudioManager::CreateAudioItem() {
    return Instantiate(settings.audioItemPrefab, &Object()).Require<AudioItem>();
}
