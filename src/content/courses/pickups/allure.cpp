#include "content/courses/pickups/allure.h"

#include "content/models/effects.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"

namespace Pickups {
namespace {

class Turner final : public Component {
public:
    explicit Turner(float secondsPerTurn) : _degreesPerSecond(360 / secondsPerTurn) {}

private:
    void OnFrame() override { Object().Rotate({0, _degreesPerSecond * Time::Delta(), 0}); }

    float _degreesPerSecond;
};

/// One for the whole scene, so that a reward that is taken away does not cut off its own sound.
struct CheerPlayer {
    Template sparkle = Effects::OneShot("Sparkle", Effects::Sparkle);
    Ref<AudioSource> source;

    void Play(std::string_view sound, Vec3 position) {
        if (!source) source = Scenes::Current().Add("RewardSounds").Add<AudioSource>();
        source->PlayOnce(Sounds::Clip(sound));
        Instantiate(sparkle, position, Euler(0, 0, 0));
    }
};

}  // namespace

void Turn(SceneObject& object, float secondsPerTurn) { object.Add<Turner>(secondsPerTurn); }

std::function<void()> Cheer(SceneObject& object, std::string_view sound, Vec3 offset) {
    return [&object, sound, offset] { RunState<CheerPlayer>().Play(sound, object.Position() + offset); };
}

}  // namespace Pickups
