/*
 * Tests the preference store on real files: values survive reopening, damaged files are set aside,
 * and a commit either holds whole or is refused. The tests open the same folder again and again,
 * and since only one store at a time may hold it, they let go of one before they open the next.
 * Two guards, for a full disk and for an ordinary user, change the whole process and undo it when
 * they go out of scope.
 */
#include "platform/preference_database.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/files.h"
#include "engine/core/random_generator.h"
#include "playtest/temporary_folder.h"
#include "support/log_recorder.h"

namespace {

namespace fs = std::filesystem;

/// While this lives no file can be written to, as on a full disk.
class NoRoomOnDisk {
public:
    NoRoomOnDisk() {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit drops to zero. The hard limit stays, so that the destructor may
        // raise the soft one again without privileges.
        const rlimit nothing{0, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~NoRoomOnDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _before{};
    // A write past the limit raises SIGXFSZ, which would end the process; ignored, it makes the
    // write fail instead. As a member initializer this runs before the constructor lowers the
    // limit, and the destructor lifts the limit before it puts the handler back.
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// Nothing is read-only to root, so root works in that folder as somebody else while this lives.
class OrdinaryUser {
public:
    explicit OrdinaryUser(const fs::path& home) {
        constexpr uid_t kNobody = 65534;
        if (_before != 0) return;
        EXPECT_EQ(chown(home.c_str(), kNobody, kNobody), 0);
        EXPECT_EQ(seteuid(kNobody), 0);
    }
    ~OrdinaryUser() { EXPECT_EQ(seteuid(_before), 0); }

private:
    uid_t _before = geteuid();
};

class PreferenceDatabaseTest : public ::testing::Test {
protected:
    // The store closes at the end of the statement unless the caller keeps the pointer, so
    // Open()->Commit(...) followed by another Open() is no second copy.
    std::shared_ptr<PreferenceStore> Open() { return *OpenPreferenceDatabase(folder); }

    LogRecorder log;
    TemporaryFolder temporary;
    fs::path folder = temporary.Path() / "new folder?";
    fs::path file = folder / "prefs.db";
};

TEST_F(PreferenceDatabaseTest, KeepsEachTypeAndForgetsDeletedKeys) {
    // The length keeps the text from ending at its zero byte: 24 characters before it, the zero
    // itself and two bytes for é in UTF-8 make 27.
    const std::string awkward("'); DROP TABLE prefs; --\0é", 27);
    ASSERT_TRUE(Open()->Commit({{"whole", std::int64_t{-3}}, {"real", 2.0}, {awkward, awkward}, {"gone", "1"}}));
    ASSERT_TRUE(Open()->Commit({{"gone", std::nullopt}}));
    EXPECT_EQ(Open()->Load(), (PreferenceValues{{"whole", std::int64_t{-3}}, {"real", 2.0}, {awkward, awkward}}));
}

TEST_F(PreferenceDatabaseTest, ASecondCopyIsRefusedUntilTheFirstIsGone) {
    auto first = Open();
    EXPECT_THAT(OpenPreferenceDatabase(folder).Error(), ::testing::HasSubstr("already running"));
    first.reset();
    EXPECT_TRUE(OpenPreferenceDatabase(folder));
}

TEST_F(PreferenceDatabaseTest, EachDamagedFileIsSetAsideUntouched) {
    ASSERT_TRUE(Open()->Commit({{"long", std::string(20000, 'x')}}));
    const std::string sound = *Files::Read(file);
    // The third kind of damage keeps the first 4096 bytes sound. The long value makes the file
    // larger than that, as the unsigned subtraction needs.
    const std::string damaged[] = {"this is no database", sound.substr(0, sound.size() / 2),
                                   sound.substr(0, 4096) + std::string(sound.size() - 4096, '\x7F')};
    int number = 0;
    for (const std::string& bytes : damaged) {
        ASSERT_TRUE(Files::Write(file, bytes));
        const auto store = Open();
        EXPECT_TRUE(store->Load().empty());
        EXPECT_EQ(log.TakeWarnings("is damaged"), 1);
        EXPECT_TRUE(store->Commit({{"fresh", "start"}}));
        EXPECT_TRUE(*Files::Read(folder / fmt::format("prefs.db.damaged-{}", ++number)) == bytes) << number;
    }
    EXPECT_EQ(Open()->Load(), (PreferenceValues{{"fresh", "start"}}));
}

TEST_F(PreferenceDatabaseTest, OnAFullDiskItLoadsRefusesCommitsAndRecovers) {
    ASSERT_TRUE(Open()->Commit({{"old", "save"}}));
    const auto store = Open();
    // The limit covers whatever file this process writes, perhaps the test's own output, so both
    // results are kept and checked only after the reset.
    std::optional<NoRoomOnDisk> full(std::in_place);
    const PreferenceValues loaded = store->Load();
    const Status refused = store->Commit({{"new", "save"}});
    full.reset();

    EXPECT_EQ(loaded, (PreferenceValues{{"old", "save"}}));
    EXPECT_FALSE(refused);
    EXPECT_TRUE(store->Commit({{"new", "save"}}));
    EXPECT_EQ(store->Load(), (PreferenceValues{{"old", "save"}, {"new", "save"}}));
}

TEST_F(PreferenceDatabaseTest, ItLoadsFromAReadOnlyFolder) {
    const OrdinaryUser user(temporary.Path());
    ASSERT_TRUE(Open()->Commit({{"old", "save"}}));
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    const auto store = Open();
    EXPECT_EQ(store->Load(), (PreferenceValues{{"old", "save"}}));
    EXPECT_FALSE(store->Commit({{"new", "save"}}));
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(store->Commit({{"new", "save"}}));
}

// A game killed in play leaves its last commits in the journal beside the file, which a read-only disk cannot fold in.
TEST_F(PreferenceDatabaseTest, AKilledSaveLoadsWhenTheFolderTurnsReadOnly) {
    const OrdinaryUser user(temporary.Path());
    ASSERT_TRUE(Open()->Commit({{"old", "save"}}));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The temporary store lives until the end of the statement, which is never reached because
    // _exit does not return, so the child ends without closing the database. The exit status
    // carries the result of the commit.
    if (child == 0) _exit(Open()->Commit({{"new", "save"}}) ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0);
    std::error_code noJournal;
    ASSERT_GT(fs::file_size(folder / "prefs.db-wal", noJournal), 0u);

    const PreferenceValues saved{{"old", "save"}, {"new", "save"}};
    for (const fs::path& each : {folder, folder / "prefs.db", folder / "prefs.db-wal", folder / "prefs.db-shm"}) {
        fs::permissions(each, fs::perms::owner_write, fs::perm_options::remove);
    }
    auto store = Open();
    EXPECT_EQ(store->Load(), saved);
    EXPECT_FALSE(store->Commit({{"newer", "save"}}));
    EXPECT_EQ(log.TakeWarnings("cannot be read"), 0);
    for (const fs::path& each : {folder, folder / "prefs.db", folder / "prefs.db-wal", folder / "prefs.db-shm"}) {
        fs::permissions(each, fs::perms::owner_write, fs::perm_options::add);
    }
    EXPECT_TRUE(store->Commit({{"newer", "save"}}));
    store.reset();
    EXPECT_EQ(Open()->Load(), (PreferenceValues{{"old", "save"}, {"new", "save"}, {"newer", "save"}}));
    EXPECT_FALSE(fs::exists(folder / "prefs.db.damaged-1"));
}

TEST_F(PreferenceDatabaseTest, BeingKilledLosesNoCommitAndTearsNone) {
    RandomGenerator chance(1);
    std::int64_t confirmed = 0;
    for (int round = 0; round < 25; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const auto store = Open();
            for (std::int64_t next = confirmed + 1; store->Commit({{"first", next}, {"last", next}}); ++next) {
                // A number goes into the pipe only after its commit succeeded, so whatever the
                // parent reads must be in the database.
                if (write(reports[1], &next, sizeof next) < 0) break;
            }
            _exit(1);
        }
        // With the parent's copy of the write end closed, reading returns 0 once the child is
        // dead; left open, the loop below would wait forever.
        close(reports[1]);
        ASSERT_GT(read(reports[0], &confirmed, sizeof confirmed), 0);
        usleep(static_cast<useconds_t>(chance.Range(0, 5000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(reports[0], &confirmed, sizeof confirmed) > 0) continue;
        close(reports[0]);

        const PreferenceValues saved = Open()->Load();
        ASSERT_EQ(saved.size(), 2u);
        // The kill may fall between a commit and its report, so the file may be ahead of the pipe
        // but not behind it. Both keys went into one commit, so different numbers would mean that
        // half of it was kept.
        EXPECT_GE(std::get<std::int64_t>(saved.at("first")), confirmed);
        EXPECT_EQ(saved.at("first"), saved.at("last"));
    }
}

}  // namespace
