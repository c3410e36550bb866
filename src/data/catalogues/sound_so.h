#pragma once

#include <vector>

#include "data/catalogues/resource_path.h"
#include "data/sound_type.h"

struct SoundData {
    SoundType type = SoundType::None;
    ResourcePath<AudioClip> clip;
    float volume = 1;
};

/// The clip and the volume of each shared sound effect.
struct SoundSO {
    static constexpr const char* kResource = "Sound/SoundSO";

    std::vector<SoundData> listSoundData;
    ResourcePath<Template> audioItem{"audio/item"};  ///< One pooled sound player.

    /// The first entry of that type, or null.
    const SoundData* GetSoundData(SoundType type) const;
    /// Throws for a type without an entry.
    AudioClip GetSound(SoundType type) const;
};
