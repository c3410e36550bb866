/*
 * Looks up shared sound effects by a linear search, where a missing entry is null in one method
 * and an exception in the other.
 */
#include "data/catalogues/sound_so.h"

#include <stdexcept>

#include "engine/audio/audio_clip.h"

const SoundData* SoundSO::GetSoundData(SoundType type) const {
    for (const SoundData& sound : listSoundData) {
        if (sound.type == type) return &sound;
    }
    return nullptr;
}

AudioClip SoundSO::GetSound(SoundType type) const {
    const SoundData* sound = GetSoundData(type);
    if (!sound) throw std::out_of_range("The sound catalogue has no entry of that type");
    // An entry whose clip is not registered gives an empty handle, not an exception.
    return sound->clip.Load();
}
