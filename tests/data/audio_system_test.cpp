/*
 * Checks the shared AudioSystem: saved switches, its pool of players, the limit on key sounds,
 * music, and the AudioItem and PlayerAudioLoop components it works with. Players are children of
 * the system's object, so PlayerCount gives the size of the pool and PlayingCount the items in
 * use. Most tests lean on one clip of exactly one second, which makes it plain when a player
 * should be free again.
 */
#include "data/audio/audio_system.h"

#include "data/audio/audio_play.h"
#include "data/audio/player_audio_loop.h"
#include "data/catalogues/catalogues.h"
#include "data/saves/pref.h"
#include "engine/scene/resources.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using Group = AudioSystem::AudioMixerGroupType;

class AudioSystemTest : public EngineTest {
protected:
    AudioSystemTest() {
        RegisterCatalogues();
        AudioSystem::RegisterResources();
    }

    static AudioSystem& System() { return AudioSystem::Instance(); }
    static int PlayerCount() { return System().Object().ChildCount(); }
    static int PlayingCount() { return static_cast<int>(System().Object().GetAllInChildren<AudioItem>().size()); }
    std::vector<bool> PressKeys(int count, double apart) {
        std::vector<bool> heard;
        for (int press = 0; press < count; ++press) {
            // Records whether each press was heard, then runs in steps of 0.01 s so that short
            // gaps are kept accurately.
            heard.push_back(System().TryPlayKeyboardSFX(second));
            RunSeconds(apart, 0.01);
        }
        return heard;
    }

    const AudioClip second{"Second", 1, {}};
};

TEST_F(AudioSystemTest, SavedSwitchesHoldFromTheFirstFrameAndMusicReturnsAtItsOwnLevel) {
    // Written before the system is first asked for, so it has to come up with music already off.
    Pref::SetCanPlaySoundBG(false);
    // This copy shares its state with the system's mixer, which is why later changes show through
    // it.
    const AudioMixer mixer = System().settings.audioMixer;
    RunFrames();
    EXPECT_EQ(mixer.Decibels("BG"), -80);
    EXPECT_EQ(mixer.Decibels("SFX"), 0);
    System().CanPlayBGMusic(true);
    // -10.46 dB is a volume of 0.3, as 20 * log10(0.3) = -10.46.
    EXPECT_THAT(mixer.Decibels("BG"), testing::Optional(testing::FloatNear(-10.46f, 0.01f)));
}

TEST_F(AudioSystemTest, EveryOneShotReturnsItsPlayerAndAMissingClipTakesNone) {
    Resources::Register<AudioClip>("sounds/door", [&] { return second; });
    for (int round = 0; round < 3; ++round) {
        AddObject().Add<AudioPlay>({.soundType = SoundType::Door}).PlayAudio();
        System().PlaySFX(second, 0.5f);
        System().PlaySound(second, Group::SFX, 1, false, 2);
        System().PlaySFX(SoundType::Hurt);
        System().PlaySFX(SoundType::None);
        EXPECT_EQ(System().PlaySound({}, Group::SFX, 1, false, 1), nullptr);
        // The door, PlaySFX and PlaySound take a player each. Hurt, None and the empty clip take
        // none.
        EXPECT_EQ(PlayingCount(), 3);
        RunSeconds(1.1);
        EXPECT_EQ(PlayingCount(), 0);
    }
    // Three rounds of three sounds needed just three players, so all of them came back.
    EXPECT_EQ(PlayerCount(), 3);
}

TEST_F(AudioSystemTest, ThePoolHoldsAPlayerOnceAndSkipsDestroyedOnes) {
    // Looping sounds do not end by themselves, so players return to the pool here just through
    // RecycleAudioItem.
    const auto loop = [&] { return System().PlaySound(second, Group::SFX, 1, true, 1); };
    AudioItem* destroyed = loop();
    AudioItem* kept = loop();
    for (AudioItem* item : {destroyed, kept, kept}) System().RecycleAudioItem(item);
    destroyed->Object().DestroyNow();
    EXPECT_EQ(loop(), kept);
    // The player was handed in twice. Had it been stored twice, this call would take it from the
    // sound that has just started.
    EXPECT_NE(loop(), kept);
}

TEST_F(AudioSystemTest, KeyPressesAreLimitedByIntervalAndByCount) {
    // Presses 0.06 s apart are too close, but 0.12 s after the last one heard is enough.
    EXPECT_THAT(PressKeys(5, 0.06), ElementsAre(true, false, true, false, true));
    RunSeconds(2);
    // The gap is now long enough, but the first four one-second sounds are still running at 0.6 s,
    // so the fifth is refused.
    EXPECT_THAT(PressKeys(5, 0.15), ElementsAre(true, true, true, true, false));
    System().Object().Child(0).DestroyNow();
    // No sound has run out yet. The destroyed player frees one place, which the first press takes.
    EXPECT_THAT(PressKeys(2, 0.11), ElementsAre(true, false));
}

TEST_F(AudioSystemTest, MusicKeepsOnePlayerAndIgnoresAnIndexOutsideItsList) {
    System().settings.bgMusicClips = {second, AudioClip("Other", 2, {})};
    for (const int index : {-1, 2}) System().ChangeBGMusic(index);
    EXPECT_EQ(PlayerCount(), 0);
    for (const int index : {0, 1}) System().ChangeBGMusic(index);
    RunSeconds(5);
    // The track lasts 2 s and still plays after 5, so music loops.
    ASSERT_EQ(PlayingCount(), 1);
    EXPECT_EQ(System().Object().Child(0).Require<AudioSource>().settings.clip.Name(), "Other");
}

TEST_F(AudioSystemTest, AFinishActionRunsOnceWhetherForcedOrAtTheEnd) {
    AudioItem& item = AddObject().Add<AudioItem>();
    for (const bool forced : {false, true}) {
        int finished = 0;
        item.SetFinishAction([&] { ++finished; });
        item.PlaySoundOnce(second);
        RunSeconds(0.5);
        if (forced) item.ForceFinish();
        // Converts to 0 or 1: at half time the action has run just if it was forced. Forcing
        // leaves the sound playing, and its end must not run the action again.
        EXPECT_EQ(finished, forced);
        EXPECT_TRUE(item.IsPlaying());
        RunSeconds(1);
        item.ForceFinish();
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(AudioSystemTest, TheLoopPlaysAfterFiveSecondsAndThenEveryThirty) {
    AudioSource& source = AddObject().Add<AudioSource>({.clip = second});
    source.Object().Add<PlayerAudioLoop>();
    for (const float expected : {5.0f, 35.0f, 65.0f}) {
        ASSERT_TRUE(RunUntil([&] { return source.IsPlaying(); }, 40));
        EXPECT_NEAR(Time::Now(), expected, 0.1f);
        // Lets the one-second clip finish, or the next search would find the same playback.
        RunSeconds(2);
    }
}

}  // namespace
