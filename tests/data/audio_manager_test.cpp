/*
 * Checks volume switches, reuse of sound players, repeat limits and music changes on an
 * AudioManager built with its own mixer and silent clips. The clips' lengths decide what is still
 * playing at a given moment.
 */
#include "data/audio_library/audio_manager.h"

#include "support/engine_test.h"

namespace {

class AudioManagerTest : public EngineTest {
protected:
    // The members below are built before this body runs, so the manager is in the scene and gets
    // its first frames here.
    AudioManagerTest() { RunFrames(); }

    int Playing() const { return std::ranges::count_if(Scenes::FindAll<AudioItem>(), &AudioItem::IsPlaying); }

    const AudioClip beep{"beep", 0.2f, [](std::span<float>) {}};
    const AudioClip tune{"tune", 5, [](std::span<float>) {}};
    AudioMixer mixer{{{"Master", "MasterVolume"}, {"Music", "MusicVolume"}, {"SFX", "SfxVolume"}}};
    // Has to stay below the clips and the mixer: members are initialised in order of declaration,
    // and this one uses them.
    AudioManager& manager = AddObject().Add<AudioManager>({
        .mainMixer = mixer,
        .audioItemPrefab = Template("Player", [](SceneObject& object) { object.Add<AudioItem>(); }),
        .bgMusicClips = {tune},
        .buttonClickAudio = beep,
    });
};

TEST_F(AudioManagerTest, ASwitchSilencesItsOwnGroupAndRestoresTheSavedLevel) {
    manager.SetBGMusicVolume(0.1f);
    EXPECT_FALSE(manager.TurnOnOffMusic());
    EXPECT_EQ(mixer.Decibels("MusicVolume"), -80);
    EXPECT_THAT(mixer.Decibels("SfxVolume"), testing::Optional(testing::FloatNear(0, 0.01f)));
    EXPECT_TRUE(manager.TurnOnOffMusic());
    // A volume of 0.1 is 20 * log10(0.1) = -20 dB, so the level set before the switch has come
    // back.
    EXPECT_THAT(mixer.Decibels("MusicVolume"), testing::Optional(testing::FloatNear(-20, 0.01f)));
}

TEST_F(AudioManagerTest, ClicksReuseOnePlayerAndRepeatsAreLimited) {
    for (int click = 0; click < 3; ++click) {
        manager.PlayButtonClickSFX();
        RunSeconds(0.3);
    }
    EXPECT_EQ(manager.Object().ChildCount(), 1);

    int played = 0;
    for (int call = 0; call < 8; ++call) {
        manager.PlayDelaySFX(beep, 1);
        played += Playing();
        RunSeconds(0.3);
    }
    // Calls come at 0, 0.3, 0.6 and so on up to 2.1 s. With a gap of 1 s those at 0 and 1.2 play.
    // The beep lasts 0.2 s, so no call counts the sound of an earlier one.
    EXPECT_EQ(played, 2);
}

TEST_F(AudioManagerTest, MusicChangesOnlyForAnotherTrackThatExists) {
    for (const int index : {-1, 1}) manager.ChangeBGMusic(index);
    EXPECT_EQ(log.Take(LogLevel::Info, "Index out of music clip count"), 2);
    EXPECT_EQ(Playing(), 0);

    manager.ChangeBGMusic(0);
    RunSeconds(1);
    manager.ChangeBGMusic(0);
    // A restart would have put the play time back to 0.
    EXPECT_GT(Scenes::FindFirst<AudioSource>()->PlayTime(), 0.9f);
    manager.PauseBGMusic();
    EXPECT_EQ(Playing(), 0);
}

}  // namespace
