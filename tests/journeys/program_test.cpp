// The real programs, started as a person would start them.
#include <csignal>
#include <regex>
#include <sstream>

#include "engine/core/files.h"
#include "engine/graphics/screen.h"
#include "engine/storage/preferences.h"
#include "support/child_process.h"
#include "support/game_test.h"

namespace {

using ::testing::HasSubstr;

class ProgramTest : public GameTest {
protected:
    using Command = std::vector<std::string>;

    /// On the test's own display, if it has one, and never on the desktop's.
    Command On(const Command& command) const {
        Command wrapped{"env", "-u",      "WAYLAND_DISPLAY",    "-u", "SDL_VIDEODRIVER",
                        "-u",  "DISPLAY", "ALSOFT_DRIVERS=null"};
        if (display) wrapped.push_back("DISPLAY=:" + display->Output().substr(0, display->Output().find('\n')));
        wrapped.insert(wrapped.end(), command.begin(), command.end());
        return wrapped;
    }

    Command Skyhop(const Command& arguments = {}) const {
        Command command{Files::ProgramFolder() / "skyhop", "--data-dir", data.Path()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return On(command);
    }

    void StartDisplay() {
        display.emplace(
            Command{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset"});
        ASSERT_TRUE(Eventually([&] { return display->Output().ends_with('\n'); })) << display->ErrorOutput();
    }

    static int Occurrences(std::string_view text, std::string_view part) {
        int count = 0;
        for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }

    bool Recorded(const std::string& file, std::string_view text) const {
        const Result<std::string> contents = Files::Read(data.Path() / file);
        return contents && contents->find(text) != std::string::npos;
    }

    TemporaryFolder data;
    std::optional<ChildProcess> display;
};

TEST_F(ProgramTest, SaysInOneLineWhyItCannotStart) {
    const std::vector<std::tuple<Command, int, const char*>> cases{
        {{"--size", "big"}, 2, "--size"},
        {{"--size", "0x0"}, 2, "--size"},
        {{"--fast"}, 2, "fast"},
        {{"--server"}, 2, "server"},
        {{"extra"}, 2, "extra"},
        {{}, 1, "display"},
        {{"--data-dir", "/dev/null"}, 2, "--data-dir needs a folder"},
    };
    for (const auto& [arguments, status, reason] : cases) {
        ChildProcess program(Skyhop(arguments));
        EXPECT_EQ(program.Wait(), status) << reason;
        EXPECT_THAT(program.ErrorOutput(), HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(program.ErrorOutput(), '\n'), 1) << program.ErrorOutput();
    }
    ChildProcess help(Skyhop({"--help"}));
    EXPECT_EQ(help.Wait(), 0);
    EXPECT_THAT(help.Output(), HasSubstr("--data-dir DIR"));
}

// Without --data-dir the folder comes from the environment, and the reason names that folder rather than the option.
TEST_F(ProgramTest, SaysWhenTheDataFolderThatItChoseIsAFile) {
    ASSERT_TRUE(Files::Write(data.Path() / ".local/share/skyhop", "not a folder"));
    ChildProcess program(On(
        {"env", "-u", "XDG_DATA_HOME", "HOME=" + data.Path().string(), (Files::ProgramFolder() / "skyhop").string()}));
    EXPECT_EQ(program.Wait(), 2);
    EXPECT_THAT(program.ErrorOutput(), HasSubstr(fmt::format("the data folder '{}' is not a folder",
                                                             (data.Path() / ".local/share/skyhop").string())));
    EXPECT_THAT(program.ErrorOutput(), Not(HasSubstr("--data-dir needs")));
    EXPECT_EQ(std::ranges::count(program.ErrorOutput(), '\n'), 1) << program.ErrorOutput();
}

TEST_F(ProgramTest, AClickInTheRealWindowOpensAMapAndASignalSavesAndQuits) {
    Launch().WaitUntil([&] { return game->HasButton("Maps/Obby"); });
    game->Wait(1);
    const std::vector<Pressable> buttons = game->Buttons();
    const auto card = std::ranges::find(buttons, "Maps/Obby", &Pressable::name);
    ASSERT_NE(card, buttons.end());
    const glm::ivec2 point(card->point.x, Screen::Size().y - card->point.y);
    game.reset();

    ASSERT_NO_FATAL_FAILURE(StartDisplay());
    ChildProcess program(Skyhop());
    // Until Home is up the clicks fall on nothing. Once in the map, running straight on ends in the lava.
    EXPECT_TRUE(Eventually([&] {
        ChildProcess(On({"xdotool", "mousemove", std::to_string(point.x), std::to_string(point.y), "click", "1",
                         "keydown", "w", "sleep", "0.5", "keyup", "w"}))
            .Wait();
        return Recorded("events.jsonl", "level_failed");
    })) << program.ErrorOutput();

    ChildProcess secondCopy(Skyhop());
    EXPECT_EQ(secondCopy.Wait(), 1);
    EXPECT_THAT(secondCopy.ErrorOutput(), HasSubstr("already"));

    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(), 0) << program.ErrorOutput();
    EXPECT_FALSE(Recorded("skyhop.log", "error: "));
    Launch({.dataFolder = data.Path()});
    EXPECT_GT(Preferences::GetFloat("TIME_PLAYObby"), 0);
    game.reset();
}

// A closed terminal or the end of a desktop session hangs up on the game, often just after asking it to end.
TEST_F(ProgramTest, AHangUpSavesAndQuitsEvenDuringTheQuitThatATermStarted) {
    ASSERT_NO_FATAL_FAILURE(StartDisplay());
    for (const std::vector<int>& signals : {std::vector{SIGHUP}, std::vector{SIGTERM, SIGHUP}}) {
        std::filesystem::remove(data.Path() / "events.jsonl");
        ChildProcess program(Skyhop());
        ASSERT_TRUE(Eventually([&] { return Recorded("events.jsonl", "remote_load_result"); }))
            << program.ErrorOutput();
        for (const int signal : signals) program.Signal(signal);
        EXPECT_EQ(program.Wait(), 0) << signals.size() << program.ErrorOutput();
    }
    EXPECT_FALSE(Recorded("skyhop.log", "error: "));
    Launch({.dataFolder = data.Path()});
    EXPECT_TRUE(Preferences::HasKey("REMOVE_ADS_UI_PROMPT_ALLOWED_THIS_ENTRY"));
    game.reset();
}

// The system may hand a signal to any thread of the game: the graphics driver's, the sound library's, the saver's.
TEST_F(ProgramTest, ATermThatLandsOnAnotherThreadSavesAndQuitsAlike) {
    ASSERT_NO_FATAL_FAILURE(StartDisplay());
    ChildProcess program(Skyhop());
    ASSERT_TRUE(Eventually([&] { return Recorded("events.jsonl", "remote_load_result"); })) << program.ErrorOutput();
    program.SignalOtherThreads(SIGTERM);
    EXPECT_EQ(program.Wait(), 0) << program.ErrorOutput();
    EXPECT_FALSE(Recorded("skyhop.log", "error: "));
    Launch({.dataFolder = data.Path()});
    EXPECT_TRUE(Preferences::HasKey("REMOVE_ADS_UI_PROMPT_ALLOWED_THIS_ENTRY"));
    game.reset();
}

TEST_F(ProgramTest, SaysOnceThatItHasNoSoundDeviceAndPlaysOnWithout) {
    ASSERT_NO_FATAL_FAILURE(StartDisplay());
    for (const char* drivers : {"null", "nowhere"}) {
        std::filesystem::remove(data.Path() / "skyhop.log");
        std::filesystem::remove(data.Path() / "events.jsonl");
        ChildProcess program(On({"env", fmt::format("ALSOFT_DRIVERS={}", drivers),
                                 (Files::ProgramFolder() / "skyhop").string(), "--data-dir", data.Path().string()}));
        ASSERT_TRUE(Eventually([&] { return Recorded("events.jsonl", "remote_load_result"); }))
            << program.ErrorOutput();
        program.Signal(SIGTERM);
        EXPECT_EQ(program.Wait(), 0) << program.ErrorOutput();
        const Result<std::string> log = Files::Read(data.Path() / "skyhop.log");
        ASSERT_TRUE(log);
        EXPECT_EQ(Occurrences(*log, "no sound device"), drivers == std::string_view("null") ? 0 : 1) << drivers;
    }
}

// Started by a launcher or a service with no terminal at all, the game's standard streams may be closed. The files and
// connections that it opens must not take their places, or the log's lines would be written into them: here the
// warning that there is no sound device.
TEST_F(ProgramTest, PlaysAndSavesWithItsStandardStreamsClosed) {
    ASSERT_NO_FATAL_FAILURE(StartDisplay());
    // A game that hangs does not answer a request to quit either: the time limit ends it.
    ChildProcess program(
        On({"timeout", "-s", "KILL", "90", "sh", "-c", R"(ALSOFT_DRIVERS=nowhere exec "$@" <&- >&- 2>&-)", "sh",
            (Files::ProgramFolder() / "skyhop").string(), "--data-dir", data.Path().string()}));
    ASSERT_TRUE(Eventually([&] { return Recorded("events.jsonl", "remote_load_result"); }, 60));
    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(), 0);
    EXPECT_FALSE(Recorded("skyhop.log", "error: "));
    Launch({.dataFolder = data.Path()});
    EXPECT_TRUE(Preferences::HasKey("REMOVE_ADS_UI_PROMPT_ALLOWED_THIS_ENTRY"));
}

// Writes that fail for want of a reader or of room are reported or dropped, as on a full disk, and play goes on.
TEST_F(ProgramTest, PlaysOnWhenItsTerminalHasGoneOrItsFilesReachTheirLimit) {
    ASSERT_NO_FATAL_FAILURE(StartDisplay());
    const std::filesystem::path pipe = data.Path() / "terminal";
    const std::pair<const char*, const char*> cases[] = {
        // A pipe that the game holds the only end of: its reader, like a pager that was quit, has gone.
        {"standard error read by nobody", R"(mkfifo "$0" && exec 3<>"$0" && exec "$@" 2>"$0" 3<&-)"},
        {"files limited to 4 KB", R"(ulimit -f 8 && exec "$@")"},
    };
    for (const auto& [name, shell] : cases) {
        std::filesystem::remove(data.Path() / "events.jsonl");
        std::filesystem::remove(data.Path() / "prefs.db");
        ChildProcess program(
            On({"timeout", "-s", "KILL", "90", "sh", "-c", shell, pipe.string(), "env", "ALSOFT_DRIVERS=nowhere",
                (Files::ProgramFolder() / "skyhop").string(), "--data-dir", data.Path().string()}));
        EXPECT_TRUE(Eventually([&] { return Recorded("events.jsonl", "remote_load_result"); }, 60)) << name;
        program.Signal(SIGTERM);
        EXPECT_EQ(program.Wait(), 0) << name;
    }
    EXPECT_TRUE(Recorded("skyhop.log", "cannot be saved"));
}

TEST_F(ProgramTest, EveryLineOfTheLogSaysWhenAndHowBadItIs) {
    Launch({.dataFolder = data.Path()});
    Log::Error("The first of two lines\nand the second");
    EXPECT_EQ(log.TakeErrors("The first of two lines"), 1);
    const Result<std::string> contents = Files::Read(data.Path() / "skyhop.log");
    ASSERT_TRUE(contents);
    const std::regex stamped(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d (warning: |error: )?\S.*)");
    std::istringstream lines(*contents);
    for (std::string line; std::getline(lines, line);) EXPECT_TRUE(std::regex_match(line, stamped)) << line;
    EXPECT_THAT(*contents, HasSubstr("error: and the second\n"));
    game.reset();
}

// A shot still to come is kept through a later one that is refused for want of a file name.
TEST_F(ProgramTest, PlaytestKeepsAWaitingShotThroughARefusedOne) {
    const std::filesystem::path shot = data.Path() / "jump.png";
    const std::string script = fmt::format(
        "open Obby\nsnap 1 {}\nsnap 1\nsnapbot jump\nkey Space down\nwait 0.2\nkey Space up\nwait 2\n", shot.string());
    ChildProcess program({Files::ProgramFolder() / "playtest"}, script);
    EXPECT_EQ(program.Wait(), 0) << program.ErrorOutput();
    EXPECT_THAT(program.Output(), HasSubstr(R"({"ok":false,"error":"an argument is missing"})"));
    EXPECT_TRUE(std::filesystem::exists(shot)) << program.Output();
}

TEST_F(ProgramTest, PlaytestAnswersEachCommandWithALineAndReplaysASeed) {
    const std::string script =
        "pref GameCoin 12.5\nopen Obby\nkey w down\nwait 2\nstate\nfind AIBot\npref GameCoin\ntap Nothing\nwait soon\n"
        "key Dee down\n";
    const auto play = [&] {
        ChildProcess program({Files::ProgramFolder() / "playtest", "--seed", "7"}, script);
        EXPECT_EQ(program.Wait(), 0) << program.ErrorOutput();
        return program.Output();
    };
    const std::string answers = play();
    EXPECT_EQ(std::ranges::count(answers, '\n'), std::ranges::count(script, '\n'));
    EXPECT_THAT(answers, HasSubstr(R"({"ok":true,"value":12.5})"));
    EXPECT_THAT(answers, HasSubstr(R"("scene":"Obby")"));
    EXPECT_THAT(answers, HasSubstr(R"({"ok":false,"error":"'soon' is not a number"})"));
    // A key is named in any case, and a name that is no key is refused instead of doing nothing.
    EXPECT_THAT(answers, Not(HasSubstr(R"("position":[0.0,0.0,0.0])")));
    EXPECT_THAT(answers, HasSubstr(R"({"ok":false,"error":"'Dee' is not the name of a key"})"));
    EXPECT_EQ(play(), answers);
}

}  // namespace
