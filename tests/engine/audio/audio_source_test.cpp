/*
 * Checks that a source keeps to real time with or without a sound device. Without one the clip is
 * not rendered, yet it still ends or loops on schedule, and losing a device mutes the audio
 * without stopping the source.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_output.h"
#include "support/engine_test.h"

namespace {

using AudioSourceTest = EngineTest;

TEST_F(AudioSourceTest, KeepsRealTimeByItsPitchWithoutADeviceAndMakesNoSamples) {
    bool rendered = false;
    const AudioClip clip("Second", 1, [&](std::span<float>) { rendered = true; });
    // At pitch 2 the one-second clip lasts 0.5 seconds. It plays for 0.25, the pause adds nothing,
    // at 0.45 it is still playing and at 0.55 it is over.
    AudioSource& source = AddObject().Add<AudioSource>({.clip = clip, .pitch = 2, .playOnEnable = true});
    Time::SetScale(0);
    RunSeconds(0.25);
    source.Pause();
    RunSeconds(5);
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    RunSeconds(0.2);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(Audio::IsMuted());
    EXPECT_FALSE(rendered);
}

TEST_F(AudioSourceTest, ALoopPlaysUntilItsObjectIsSwitchedOff) {
    AudioSource& source = AddObject().Add<AudioSource>({.clip = AudioClip("Second", 1, {}), .loop = true});
    source.Play();
    RunSeconds(3.5);
    EXPECT_NEAR(source.PlayTime(), 0.5f, 0.05f);
    source.Object().SetActive(false);
    // Play on an object that is switched off does not start.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ADeviceThatGoesAwayIsLoggedOnceAndPlayGoesOnSilently) {
    // A device that makes no sound, whose connected flag lets the test take it away during play.
    struct Device final : AudioOutput {
        bool IsConnected() const override { return connected; }
        std::optional<VoiceId> Start(const AudioClip::Samples&, float, VoiceState) override { return voices++; }
        void Adjust(VoiceId, VoiceState) override {}
        void Stop(VoiceId) override {}
        bool connected = true;
        VoiceId voices = 0;
    };
    const auto device = std::make_shared<Device>();
    engine->Provide<AudioOutput>(device);
    std::vector<bool> changes;
    struct Listener : Referable {
    } listener;
    Audio::MuteChanged().Connect(listener, [&](bool muted) { changes.push_back(muted); });
    AudioSource& source = AddObject().Add<AudioSource>({.clip = AudioClip("Second", 1, {}), .loop = true});
    source.Play();
    RunSeconds(0.5);
    EXPECT_EQ(log.TakeWarnings("sound device"), 0);
    device->connected = false;
    // The wait goes on well after the loss, to show that the warning is not repeated.
    RunSeconds(3);
    EXPECT_EQ(log.TakeWarnings("sound device"), 1);
    EXPECT_THAT(changes, testing::ElementsAre(true));
    EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
