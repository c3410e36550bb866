/*
 * Connects the scores to the resource system and the scenes. Shelve wraps a score in an AudioClip
 * and registers it under its path, Clip loads it by that path, and AddMusic puts a looping source
 * into a scene. Register has to run before the other two can find a clip.
 */
#include "content/sounds/sounds.h"

#include "content/sounds/sound_shelf.h"
#include "data/audio/audio_system.h"
#include "engine/scene/resources.h"

namespace Sounds {
namespace {

/// Loops a tune on the music group. A scene is built before the audio system can be asked for that group.
class SceneMusic final : public Component {
    void OnFirstFrame() override {
        AudioSource& source = Object().Require<AudioSource>();
        // The group is set before Play, so the tune starts on it.
        source.settings.group = AudioSystem::Instance().GetMixerGroup(AudioSystem::AudioMixerGroupType::BG);
        source.Play();
    }
};

}  // namespace

void Shelve(std::string_view path, float seconds, float peak, const Score& score, Synth::Ending ending) {
    // Copies the score, peak and ending into the clip, so callers may pass temporaries. Each run
    // builds a new Synth, whose generator starts from the same seed, and Finish comes last because
    // it scales the whole mix.
    AudioClip clip(std::string(path), seconds, [=](std::span<float> samples) {
        Synth synth(samples, ending);
        score(synth);
        synth.Finish(peak);
    });
    Resources::Register<AudioClip>(std::string(path), [clip] { return clip; });
}

AudioClip Clip(std::string_view path) {
    AudioClip clip = Resources::Load<AudioClip>(path);
    if (!clip) Log::Error("There is no sound \"{}\"", path);
    return clip;
}

void AddMusic(SceneObject& parent, std::string_view sceneTypeName) {
    parent.AddChild("Music", [&](SceneObject& music) {
        music.Add<AudioSource>({.clip = Clip(fmt::format("music/{}", sceneTypeName)), .loop = true});
        music.Add<SceneMusic>();
    });
}

void Register() {
    AudioSystem::RegisterResources();
    RegisterInterfaceSounds();
    RegisterRunnerSounds();
    RegisterCourseSounds();
    RegisterKeyboardSounds();
    RegisterGuessSounds();
    RegisterMusic();
}

}  // namespace Sounds
