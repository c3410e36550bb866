/*
 * Checks how preferences are read, when changes reach the store, and what is reported if they
 * cannot be saved. Changes wait in the engine until a flush, a pause, a scene change, a quit or a
 * timer commits them to the `MemoryStore`. The fixture holds that store and gives it to each new
 * engine, so `Relaunch` acts as quitting and starting again with the same saved data.
 */
#include "engine/storage/preferences.h"

#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>

#include "support/engine_test.h"

namespace {

class MemoryStore final : public PreferenceStore {
public:
    PreferenceValues Load() override {
        // Commits can come from another thread while the test reads, so the values are touched
        // only under the lock.
        const std::lock_guard lock(_mutex);
        return _values;
    }

    Status Commit(const PreferenceChanges& changes) override {
        const std::lock_guard lock(_mutex);
        // Refusing before the loop leaves the stored values exactly as they were.
        if (full) return Failure{"disk full"};
        for (const auto& [key, value] : changes) {
            // A change without a value is a deletion. The old entry goes in either case, because
            // `emplace` would not overwrite an existing key.
            _values.erase(key);
            if (value) _values.emplace(key, *value);
        }
        _committer = std::this_thread::get_id();
        _committed.notify_all();
        return Done{};
    }

    /// The thread that made the first commit, once there has been one.
    std::optional<std::thread::id> AwaitCommit() {
        std::unique_lock lock(_mutex);
        // The time limit turns a commit that never comes into an empty result, which fails the
        // test instead of hanging it.
        _committed.wait_for(lock, std::chrono::seconds(60), [&] { return _committer.has_value(); });
        return _committer;
    }

    std::atomic<bool> full = false;

private:
    std::mutex _mutex;
    std::condition_variable _committed;
    PreferenceValues _values;
    std::optional<std::thread::id> _committer;
};

class PreferencesTest : public EngineTest {
protected:
    PreferencesTest() { Relaunch(); }
    void Relaunch() {
        // `Restart` comes first: the old engine quits with the store it had, and the new one then
        // needs the store provided again.
        Restart();
        engine->Provide<PreferenceStore>(store);
    }

    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
};

TEST_F(PreferencesTest, AValueOfAnotherTypeOrOutOfRangeReadsAsTheDefault) {
    // None of these suits an int: the text is not parsed, 2.5 is not whole, and 2^40 is beyond 32
    // bits. 1e300 is beyond a float.
    ASSERT_TRUE(store->Commit({{"text", "7"}, {"real", 2.5}, {"huge", std::int64_t{1} << 40}, {"vast", 1e300}}));
    for (const char* key : {"text", "real", "huge", "absent"}) EXPECT_EQ(Preferences::GetInt(key, -1), -1) << key;
    for (const char* key : {"text", "vast"}) EXPECT_EQ(Preferences::GetFloat(key, -1), -1) << key;
    EXPECT_EQ(Preferences::GetString("real", "none"), "none");

    // Setting a NaN is ignored, so the earlier 2.5 is still read.
    Preferences::SetFloat("real", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Preferences::GetFloat("real"), 2.5f);
}

TEST_F(PreferencesTest, PausingChangingSceneAndQuittingEachCommit) {
    Preferences::SetInt("a", 1);
    EXPECT_TRUE(store->Load().empty());
    engine->SetPaused(true);
    // No frame runs in between, so pausing has to commit before it returns.
    EXPECT_TRUE(store->Load().contains("a"));
    engine->SetPaused(false);

    Preferences::SetString("b", "two");
    LoadScene([](Scene&) {});
    EXPECT_TRUE(store->Load().contains("b"));

    // The deletion is not flushed here; quitting has to carry it to the store.
    Preferences::DeleteKey("a");
    Relaunch();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Preferences::GetString("b"), "two");
}

TEST_F(PreferencesTest, ChangesAreCommittedOffTheFrameAfterASecondEvenBehindAnAdvert) {
    Preferences::SetInt("a", 1);
    engine->SetFrozen(true);
    RunSeconds(0.9);
    EXPECT_TRUE(store->Load().empty());
    // Together the two waits make 1.1 s, just past the one-second delay, and the timer has to run
    // although the engine is frozen.
    RunSeconds(0.2);
    EXPECT_THAT(store->AwaitCommit(), testing::Optional(testing::Ne(std::this_thread::get_id())));
}

TEST_F(PreferencesTest, AFailedFlushSaysSoOnceAndLosesNothing) {
    store->full = true;
    Preferences::SetInt("kept", 1);
    Preferences::SetInt("changed", 1);
    EXPECT_FALSE(Preferences::Flush());
    EXPECT_FALSE(Preferences::Flush());
    // The key changes again while its first value is still unsaved; the later value has to win.
    Preferences::SetInt("changed", 2);
    EXPECT_FALSE(Preferences::Flush());
    // Three flushes failed, but one report is enough until a commit succeeds.
    EXPECT_EQ(log.TakeErrors("disk full"), 1);

    store->full = false;
    EXPECT_TRUE(Preferences::Flush());
    EXPECT_EQ(store->Load(), (PreferenceValues{{"kept", std::int64_t{1}}, {"changed", std::int64_t{2}}}));
}

// The earlier report promised another try; quitting ends the tries, so the player is told what did not make it.
TEST_F(PreferencesTest, QuittingWithChangesThatCannotBeSavedSaysTheyAreLost) {
    store->full = true;
    Preferences::SetInt("a", 1);
    EXPECT_FALSE(Preferences::Flush());
    EXPECT_EQ(log.TakeErrors("keeps trying"), 1);
    Relaunch();
    EXPECT_EQ(log.TakeErrors("is lost"), 1);
    EXPECT_FALSE(Preferences::HasKey("a"));

    // Nothing unsaved at the quit, or a store that takes it then, leaves nothing to tell.
    Relaunch();
    Preferences::SetInt("b", 2);
    // The store has room again before the quit, so the last attempt succeeds.
    store->full = false;
    Relaunch();
    EXPECT_EQ(log.TakeErrors(""), 0);
    EXPECT_EQ(Preferences::GetInt("b"), 2);
}

}  // namespace
