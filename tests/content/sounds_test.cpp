/*
 * Plays sounds through a loopback device and measures the captured samples, so that loudness,
 * pitch, fades and silence are checked as numbers. The tests of the clips and the synth read
 * rendered samples directly, while the hearing tests start sources, run frames so that the engine
 * passes its changes on, and then capture. LevelAt picks out one frequency, which lets several
 * hums sound at once; PeakOf and the steps between neighbouring samples show silence and clicks.
 * Frames advance the game and captures draw sound from the device, so the order of the two decides
 * which moment is heard.
 */
#include "content/sounds/sounds.h"

#include <atomic>
#include <chrono>

#include "content/sounds/synth.h"
#include "data/audio/audio_system.h"
#include "data/catalogues/catalogues.h"
#include "data/catalogues/sound_so.h"
#include "engine/audio/audio.h"
#include "engine/graphics/camera.h"
#include "engine/scene/background.h"
#include "platform/openal_output.h"
#include "support/engine_test.h"

namespace {

constexpr int kRate = AudioClip::kSampleRate;

/// The amplitude of one frequency in the samples.
float LevelAt(std::span<const float> samples, float hz) {
    // Correlating with both a cosine and a sine makes the phase irrelevant. A sine of amplitude
    // 0.3 sums to a length of about 0.3 * size / 2, which the factor 2 / size turns back into 0.3.
    // A tenth of a second holds whole cycles of any multiple of 10 Hz, so hums at 300, 500, 700
    // and 1000 Hz do not leak into each other's readings. The samples must not be empty, because
    // the sum is divided by their count.
    glm::dvec2 sum{0};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double angle = 2.0 * kPi * hz * i / kRate;
        sum += glm::dvec2(std::cos(angle), std::sin(angle)) * static_cast<double>(samples[i]);
    }
    return static_cast<float>(2 * glm::length(sum) / samples.size());
}

float PeakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

class SoundsTest : public EngineTest {
protected:
    SoundsTest() {
        RegisterCatalogues();
        Sounds::Register();
    }
};

TEST_F(SoundsTest, EveryClipIsAudibleUnclippedAndJoinsItsEndToItsBeginningWithoutAClick) {
    for (const auto& [path, entry] : RunState<Resources::Shelf<AudioClip>>().entries) {
        const std::vector<float>& samples = *Sounds::Clip(path).Render();
        double energy = 0;
        double roughness = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            // Both sums start at the second sample, since roughness needs a predecessor. Energy
            // gives the overall loudness, roughness the usual step from one sample to the next.
            energy += samples[i] * samples[i];
            roughness += std::pow(samples[i] - samples[i - 1], 2);
        }
        EXPECT_GT(std::sqrt(energy / samples.size()), 0.015) << path;
        EXPECT_LT(PeakOf(samples), 0.8f) << path;
        // The seam of a loop is the step from the last sample back to the first. It is measured
        // against the clip's own typical step, so a noisy clip may have a larger one than a smooth
        // hum.
        EXPECT_LT(std::abs(samples.back() - samples.front()), 4 * std::sqrt(roughness / samples.size())) << path;
    }
    // A catalogue entry whose path leads to no clip would otherwise only show as a missing sound
    // in play.
    for (const SoundData& sound : Resources::Find<SoundSO>(SoundSO::kResource)->listSoundData) {
        EXPECT_TRUE(sound.clip) << sound.clip.path;
    }
}

TEST(SynthTest, TonesAndStrikesAreInTune) {
    std::vector<float> samples(kRate);
    Sounds::Synth synth(samples, Sounds::Synth::Ending::FadeOut);
    synth.Add(Sounds::Tone{.seconds = 1, .hz = Sounds::NoteHz(57)});
    synth.Add(Sounds::Strike{.hz = Sounds::NoteHz(84), .decay = 1});
    // Notes 57 and 84 must come out at 220 Hz and 1046.5 Hz. The comparison lies one per cent
    // higher, about a sixth of a semitone, and one second of samples is long enough to tell the
    // two apart, so a slightly mistuned note fails.
    for (const float hz : {220.0f, 1046.5f}) EXPECT_GT(LevelAt(samples, hz), 8 * LevelAt(samples, hz * 1.01f)) << hz;
}

/// Listens to the game through the loopback device.
class HearingTest : public SoundsTest {
protected:
    void SetUp() override {
        output = OpenAlOutput::OpenLoopback();
        // A fatal failure here keeps the test body from running, so the tests may use the output
        // without checking it.
        ASSERT_TRUE(output);
        engine->Provide<AudioOutput>(output);
    }

    static AudioClip Hum(float hz) {
        return AudioClip("Hum", 1, [hz](std::span<float> samples) {
            // The product is a float before it is divided by the rate, so no integer division cuts
            // the angle short. The amplitude of 0.3 is the number that the expected levels below
            // are built from.
            for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3f * std::sin(2 * kPi * hz * i / kRate);
        });
    }
    /// A tenth of a second, once changes have settled.
    std::vector<float> Listen() {
        // Frames let the engine hand its changes to the output. While the engine is paused none
        // are run, so the capture shows what the pause did by itself.
        if (!engine->IsPaused()) RunFrames(2);
        std::vector<float> samples(kRate / 10);
        // The second pass overwrites the first, so a fade within the first tenth of a second is
        // not in the result. Each call therefore uses up two tenths of a second of sound.
        for (int pass = 0; pass < 2; ++pass) output->Capture(samples);
        return samples;
    }

    std::shared_ptr<OpenAlOutput> output;
};

TEST_F(HearingTest, EachSwitchSilencesItsOwnGroupOnly) {
    AudioSystem& system = AudioSystem::Instance();
    system.PlaySound(Hum(300), AudioSystem::AudioMixerGroupType::BG, 1, true, 1);
    // The last argument is the pitch: at 2 the hum of 500 Hz is heard at 1000 Hz, which is where
    // it is measured.
    system.PlaySound(Hum(500), AudioSystem::AudioMixerGroupType::SFX, 1, true, 2);
    AddObject().Add<AudioSource>({.clip = Hum(700), .volume = 0.5f, .loop = true, .playOnEnable = true});
    const float full = LevelAt(Listen(), 1000);
    ASSERT_GT(full, 0.1f);
    EXPECT_FALSE(Audio::IsMuted());

    // Both switches are on in the last round, which shows that a silenced loop comes back.
    for (const auto& [music, effects] : {std::pair{false, true}, {true, false}, {false, false}, {true, true}}) {
        system.CanPlayBGMusic(music);
        system.CanPlaySFX(effects);
        const std::vector<float> heard = Listen();
        // Levels are taken relative to the effect at full volume. Music asked for at volume 1
        // comes out at 0.3 of that, and the plain source below, at volume 0.5, follows the effects
        // switch and not the music switch.
        EXPECT_NEAR(LevelAt(heard, 300) / full, music ? 0.3f : 0, 0.01f);
        EXPECT_NEAR(LevelAt(heard, 1000) / full, effects ? 1 : 0, 0.01f);
        EXPECT_NEAR(LevelAt(heard, 700) / full, effects ? 0.5f : 0, 0.01f);
    }
}

TEST_F(HearingTest, ASourceWithARangeFadesWithItsDistanceFromTheCamera) {
    SceneObject& camera = AddObject("Camera");
    camera.Add<Camera>();
    AddObject().Add<AudioSource>({.clip = Hum(500), .loop = true, .playOnEnable = true, .range = 30});
    const float near = PeakOf(Listen());
    camera.SetPosition({20, 0, 0});
    // Two thirds of the way out, a quarter of the loudness is left; a straight line would leave a
    // third. Beyond the range the output must be exactly zero, not merely faint.
    EXPECT_NEAR(PeakOf(Listen()) / near, 0.25f, 0.02f);
    camera.SetPosition({31, 0, 0});
    EXPECT_EQ(PeakOf(Listen()), 0);
}

TEST_F(HearingTest, MusicIsMadeInTheBackgroundAndRestsWhileTheAppIsPausedOrFrozen) {
    Sounds::AddMusic(Scenes::Current().Root(), "Obby");
    // Gives the music's samples the chance to be asked for first. Otherwise the loop below could
    // find the background idle and end at once.
    RunFrames(2);
    while (Background::IsBusy()) RunFrames();
    EXPECT_GT(PeakOf(Listen()), 0.01f);
    engine->SetPaused(true);
    EXPECT_EQ(PeakOf(Listen()), 0);
    engine->SetPaused(false);
    EXPECT_GT(PeakOf(Listen()), 0.01f);
    engine->SetFrozen(true);
    EXPECT_EQ(PeakOf(Listen()), 0);
}

TEST_F(HearingTest, ASoundCutOffMidwayFadesOutInsteadOfClicking) {
    // A held level, after a gentle rise: cutting it off would be a step of its whole height.
    const AudioClip level("Level", 1, [](std::span<float> samples) {
        // The rise adds 0.0003 a sample, far below the step of 0.03 that the test allows, so it
        // cannot be taken for a click.
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3f * std::min(i / 1000.0f, 1.0f);
    });
    AudioSource* source = nullptr;
    // The cuts hold source by reference, so each one acts on the source that its own round has
    // just started.
    const std::pair<const char*, std::function<void()>> cuts[] = {
        {"stopped", [&] { source->Stop(); }},
        {"switched off", [&] { source->Object().SetActive(false); }},
        {"played again", [&] { source->Play(); }},
        {"effects switched off", [] { AudioSystem::Instance().CanPlaySFX(false); }},
        {"app paused", [&] { engine->SetPaused(true); }},
        {"frozen by an advert", [&] { engine->SetFrozen(true); }},
    };
    for (const auto& [name, cut] : cuts) {
        source = &AddObject().Add<AudioSource>({.clip = level, .playOnEnable = true});
        std::vector<float> heard = Listen();
        ASSERT_NEAR(heard.back(), 0.3f, 0.01f) << name;
        cut();
        heard.resize(kRate / 10 + 1);
        if (!engine->IsPaused()) RunFrames(2);
        // The first element keeps a sample of the level from before the cut, so a jump at the very
        // start of the new capture counts too. An abrupt cut would show as a step of 0.3, ten
        // times the limit.
        output->Capture(std::span(heard).subspan(1));
        float steepest = 0;
        for (std::size_t i = 1; i < heard.size(); ++i) steepest = std::max(steepest, std::abs(heard[i] - heard[i - 1]));
        EXPECT_LT(steepest, 0.03f) << name;

        // The object goes before the switches are undone, so that it cannot sound again. The
        // frames and the capture then play out what is left, and the next round starts from
        // silence.
        source->Object().Destroy();
        AudioSystem::Instance().CanPlaySFX(true);
        engine->SetPaused(false);
        engine->SetFrozen(false);
        RunFrames(2);
        output->Capture(heard);
    }
    // The faded voices are taken again, whether the device has played their fades or not.
    for (int cut = 0; cut < 100; ++cut) {
        SceneObject& object = AddObject();
        object.Add<AudioSource>({.clip = level, .playOnEnable = true});
        RunFrames();
        object.Destroy();
        RunFrames();
    }
    // Heard only if a voice can still be had after a hundred cut sounds, none of whose fades were
    // captured.
    AudioSystem::Instance().PlaySFX(Hum(500), 1);
    EXPECT_GT(LevelAt(Listen(), 500), 0.1f);
}

TEST_F(HearingTest, ALoopSetsInSmoothlyWhereAnEffectStrikesAtOnce) {
    // Like a wind's loop, it begins where its end runs on, well above silence.
    const AudioClip level("Level", 1, [](std::span<float> samples) { std::ranges::fill(samples, 0.3f); });
    for (const bool loop : {true, false}) {
        SceneObject& object = AddObject();
        object.Add<AudioSource>({.clip = level, .loop = loop, .playOnEnable = true});
        RunFrames(2);
        std::vector<float> heard(kRate / 10 + 1);
        // Nothing was captured since the source began, so this holds its onset. The zero left in
        // front stands for the silence before it: an effect must be at 0.3 in the next sample, a
        // loop must get there in steps below 0.03.
        output->Capture(std::span(heard).subspan(1));
        float steepest = 0;
        for (std::size_t i = 1; i < heard.size(); ++i) steepest = std::max(steepest, std::abs(heard[i] - heard[i - 1]));
        if (loop) {
            EXPECT_LT(steepest, 0.03f);
        } else {
            EXPECT_NEAR(heard[1], 0.3f, 0.01f);
        }
        EXPECT_NEAR(heard.back(), 0.3f, 0.01f) << loop;
        object.Destroy();
        RunFrames();
        output->Capture(heard);
    }
}

TEST_F(HearingTest, CopiesOfASoundBegunTogetherAreHeardOnceAtTheLoudestAndTakeOneVoice) {
    // A volley of turrets that fire together, the nearest the loudest.
    const AudioClip shot = Hum(500);
    std::vector<AudioSource*> guns;
    for (const float volume : {0.2f, 1.0f, 0.5f}) {
        guns.push_back(&AddObject().Add<AudioSource>({.clip = shot, .volume = volume, .playOnEnable = true}));
    }
    // Three copies added up would give 0.3 * 1.7 = 0.51; only the loudest counts, so 0.3 is heard.
    // With that one stopped, the copy at 0.5 leads and gives 0.15.
    EXPECT_NEAR(LevelAt(Listen(), 500), 0.3f, 0.01f);
    EXPECT_TRUE(std::ranges::all_of(guns, &AudioSource::IsPlaying));
    // Each still plays on its own: a copy stopped, even the loudest, leaves the others heard at their level.
    guns[1]->Stop();
    EXPECT_NEAR(LevelAt(Listen(), 500), 0.15f, 0.01f);
    // A copy paused, here the first begun, leaves the others heard as well.
    guns[0]->Pause();
    EXPECT_NEAR(LevelAt(Listen(), 500), 0.15f, 0.01f);
    for (AudioSource* gun : guns) gun->Object().Destroy();

    // A hundred coins taken at once leave voices for what comes next.
    auto& rewards = AddObject().Add<AudioSource>();
    for (int coin = 0; coin < 100; ++coin) rewards.PlayOnce(shot);
    RunFrames();
    AddObject().Add<AudioSource>({.clip = Hum(700), .playOnEnable = true});
    const std::vector<float> heard = Listen();
    EXPECT_NEAR(LevelAt(heard, 500), 0.3f, 0.01f);
    EXPECT_NEAR(LevelAt(heard, 700), 0.3f, 0.01f);
}

TEST_F(HearingTest, ATunesSamplesAreLetGoOnceNothingPlaysItAndMadeAgainWhenItIsNextHeard) {
    // Counts how often the samples are made. It is atomic because the work is handed to the
    // background.
    std::atomic<int> made = 0;
    const AudioClip tune("Tune", 4, [&made](std::span<float> samples) {
        ++made;
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3f * std::sin(2 * kPi * 500 * i / kRate);
    });
    const auto play = [&] {
        SceneObject& object = AddObject();
        object.Add<AudioSource>({.clip = tune, .loop = true, .playOnEnable = true});
        RunFrames(2);
        // Bounded, so that a tune made again at every frame fails below instead of hanging; making it takes far less.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (Background::IsBusy() && std::chrono::steady_clock::now() < giveUp) RunFrames();
        return &object;
    };
    SceneObject* music = play();
    EXPECT_NEAR(LevelAt(Listen(), 500), 0.3f, 0.01f);
    // Kept while it plays, heard or not.
    engine->SetPaused(true);
    EXPECT_EQ(PeakOf(Listen()), 0);
    engine->SetPaused(false);
    EXPECT_NEAR(LevelAt(Listen(), 500), 0.3f, 0.01f);
    EXPECT_EQ(made, 1);
    // A second player of the tune while the first plays shares its samples, and is heard once the first has gone.
    SceneObject* const second = play();
    EXPECT_EQ(made, 1);
    music->Destroy();
    // Plays out the fade of the first player, so that the level measured next is the second
    // player's alone.
    Listen();
    EXPECT_NEAR(LevelAt(Listen(), 500), 0.3f, 0.01f);
    music = second;

    // Its scene ends, and the next sound takes the faded voice back.
    music->Destroy();
    Listen();
    AudioSystem::Instance().PlaySFX(Hum(700), 1);
    Listen();
    music = play();
    // A second rendering shows that the samples were really let go, not kept and reused.
    EXPECT_EQ(made, 2);
    EXPECT_NEAR(LevelAt(Listen(), 500), 0.3f, 0.01f);
}

TEST_F(HearingTest, FinishedSoundsGiveTheirVoicesBack) {
    // The clicks begin a tenth of a second apart, so they are not copies begun together that could
    // share a voice. If each kept its own, the hum at the end could find none.
    for (int click = 0; click < 100; ++click) {
        AudioSystem::Instance().PlaySoundUIClick();
        RunSeconds(0.1);
    }
    RunSeconds(1);
    AudioSystem::Instance().PlaySFX(Hum(500), 1);
    EXPECT_GT(LevelAt(Listen(), 500), 0.1f);
}

}  // namespace
