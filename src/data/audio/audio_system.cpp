/*
 * Plays effects and looped music on players that are children of this object and are taken from a
 * queue of idle ones before new ones are made. A request ends in PlaySound, which sets up a
 * player; a one-shot's finish action puts it back through RecycleAudioItem, while the music player
 * is kept and given new clips. The music and effects switches act on the mixer alone, so players
 * run the same way with a switch off.
 */
#include "data/audio/audio_system.h"

#include "data/catalogues/sound_so.h"
#include "data/saves/pref.h"
#include "engine/audio/audio.h"
#include "engine/scene/resources.h"
#include "framework/pools/idle_queue.h"

namespace {

// The names of the mixer's groups, and of their exposed volumes.
constexpr const char* kMaster = "Master";
constexpr const char* kMusic = "BG";
constexpr const char* kEffects = "SFX";

constexpr float kAlarmRepeatSeconds = 90;

// Level 1 gives 0 decibels and 0.1 gives -20. The level must be above zero, since the logarithm of
// zero is minus infinity.
float ToDecibels(float level) { return 20 * std::log10(level); }

}  // namespace

void AudioSystem::RegisterResources() {
    Resources::Register<AudioMixer>(std::string(kMixerPath), [] {
        return AudioMixer({{kMaster, ""}, {kMusic, kMusic}, {kEffects, kEffects}});
    });
    Resources::Register<Template>("audio/item", [] {
        return Template("AudioItem", [](SceneObject& object) {
            object.Add<AudioSource>();
            object.Add<AudioItem>();
        });
    });
}

void AudioSystem::OnCreate() {
    PersistentSingleton::OnCreate();
    if (!settings.audioMixer) settings.audioMixer = Resources::Load<AudioMixer>(kMixerPath);
    if (!settings.soundSO) settings.soundSO = Resources::Find<SoundSO>(SoundSO::kResource);
    // The template comes from the sound catalogue, so the catalogue has to be settled first.
    if (!settings.audioItemPrefab && settings.soundSO) settings.audioItemPrefab = settings.soundSO->audioItem.Load();
    // Only the current instance may set the default group, which is shared by the whole audio
    // engine.
    if (Current() == this) Audio::SetDefaultGroup(GetMixerGroup(AudioMixerGroupType::SFX));
}

void AudioSystem::OnFirstFrame() {
    CanPlayBGMusic(Pref::CanPlaySoundBG());
    CanPlaySFX(Pref::CanPlaySoundFX());
}

void AudioSystem::CanPlayBGMusic(bool canPlay) {
    // The default level of 0.3 comes to about -10.5 decibels.
    const float decibels = canPlay ? ToDecibels(settings.defaultBGMusicVolume) : AudioMixer::kSilentDecibels;
    settings.audioMixer.SetDecibels(kMusic, decibels);
}

void AudioSystem::CanPlaySFX(bool canPlay) {
    settings.audioMixer.SetDecibels(kEffects, canPlay ? 0 : AudioMixer::kSilentDecibels);
}

void AudioSystem::SetMixerVolume(std::string_view key, float value) {
    settings.audioMixer.SetDecibels(key, ToDecibels(value + 0.000001f));
}

MixerGroup AudioSystem::GetMixerGroup(AudioMixerGroupType type) const {
    return settings.audioMixer.FindGroup(type == AudioMixerGroupType::BG    ? kMusic
                                         : type == AudioMixerGroupType::SFX ? kEffects
                                                                            : kMaster);
}

AudioItem& AudioSystem::GetAudioItem() {
    if (AudioItem* item = TakeOldest(_unuseAudioItems)) {
        item->PrepareForReuse();
        return *item;
    }
    if (!settings.audioItemPrefab) return Object().AddChild("AudioItem").Add<AudioItem>();
    return Instantiate(settings.audioItemPrefab, &Object()).Require<AudioItem>();
}

void AudioSystem::RecycleAudioItem(AudioItem* item) {
    // An inactive player has already been put back. Queuing it again would let two sounds take the
    // same player.
    if (!item || !item->Object().IsActive()) return;
    // A key-press player that is reused for another sound must not go on counting as a key press.
    std::erase(_activeKeyboardItems, item);
    _unuseAudioItems.emplace_back(item);
    item->Object().SetActive(false);
}

void AudioSystem::PlaySFX(SoundType soundType) {
    const SoundData* sound = settings.soundSO ? settings.soundSO->GetSoundData(soundType) : nullptr;
    if (sound) PlaySFX(sound->clip.Load(), sound->volume);
}

void AudioSystem::PlaySFX(const AudioClip& clip, float volume) {
    PlaySound(clip, AudioMixerGroupType::SFX, volume, /*isLoop=*/false, /*pitch=*/1);
}

AudioItem* AudioSystem::PlaySound(const AudioClip& clip, AudioMixerGroupType mixerType, float volume, bool isLoop,
                                  float pitch) {
    if (!clip) return nullptr;
    // Taking a player from the queue clears its finish action, so the new one can be set only
    // after this. Volume, pitch and group are set for each sound, so nothing of them carries over
    // from the last one.
    AudioItem& item = GetAudioItem();
    item.SetVolume(volume);
    item.SetPitch(pitch);
    item.SetMixer(GetMixerGroup(mixerType));
    if (isLoop) {
        item.PlaySoundLoop(clip);
    } else {
        // The players are this object's children, so neither pointer outlives its target.
        item.SetFinishAction([this, player = &item] { RecycleAudioItem(player); });
        item.PlaySoundOnce(clip);
    }
    return &item;
}

bool AudioSystem::TryPlayKeyboardSFX(const AudioClip& clip) {
    if (!clip) return false;
    // Players that have ended are dropped first, or they would still count towards the limit
    // below.
    ReconcileActiveKeyboardItems();
    const float now = Time::UnscaledNow();
    // The last time starts at minus infinity, so the first key press passes. With 0.1 seconds, a
    // press at 5.05 after one at 5.0 is refused, and the refusal does not move the stored time.
    if (now - _lastKeyboardSfxTime < settings.keyboardMinInterval) return false;
    if (std::ssize(_activeKeyboardItems) >= settings.maxConcurrentKeyboardSfx) return false;

    _lastKeyboardSfxTime = now;
    const float pitch = Random().Range(settings.keyboardPitchMin, settings.keyboardPitchMax);
    _activeKeyboardItems.emplace_back(PlaySound(clip, AudioMixerGroupType::SFX, 1, /*isLoop=*/false, pitch));
    return true;
}

void AudioSystem::ReconcileActiveKeyboardItems() {
    // Going from the back keeps the places still to be visited unchanged when one is erased.
    for (auto i = std::ssize(_activeKeyboardItems) - 1; i >= 0; --i) {
        AudioItem* item = _activeKeyboardItems[i].Get();
        if (item && item->IsPlaying()) continue;
        // Erased before recycling, because RecycleAudioItem also erases the player from this list,
        // which would shift the place held in i.
        _activeKeyboardItems.erase(_activeKeyboardItems.begin() + i);
        RecycleAudioItem(item);
    }
}

void AudioSystem::ChangeBGMusic(int index) {
    if (index >= 0 && index < std::ssize(settings.bgMusicClips)) LoopMusic(settings.bgMusicClips[index], 1);
}

void AudioSystem::LoopMusic(const AudioClip& clip, float volumeOfNewPlayer) {
    // The volume counts only when the player is first made; later clips keep the one it has.
    if (_bgAudio) {
        _bgAudio->PlaySoundLoop(clip);
    } else {
        _bgAudio = PlaySound(clip, AudioMixerGroupType::BG, volumeOfNewPlayer, /*isLoop=*/true, /*pitch=*/1);
    }
}

Routine AudioSystem::PlaySoundAlarm(float time) {
    for (float wait = time;; wait = kAlarmRepeatSeconds) {
        co_await Seconds{wait};
        PlaySFX(SoundType::Alarm);
    }
}
