/*
 * Opens real windows on a virtual X display and checks that the screen takes the size asked for.
 * Setup starts the display server, waits for its number and points DISPLAY at it; teardown
 * restores the environment before the server goes.
 */
#include "platform/window.h"

#include <cstdlib>

#include "engine/graphics/screen.h"
#include "support/child_process.h"
#include "support/engine_test.h"

namespace {

/// Opens real windows, on a display of the test's own and never on the desktop's.
class WindowTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // With -displayfd 1 Xvfb picks a free display itself and writes its number and a line
        // break to standard output, which is why setup waits for that line break.
        _display.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "1600x1200x24",
                                                  "-nolisten", "tcp", "-noreset"});
        ASSERT_TRUE(Eventually([&] { return _display->Output().ends_with('\n'); })) << _display->ErrorOutput();
        // The variables are cleared so that SDL cannot choose another display or driver, and kept
        // for teardown.
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
            if (const char* value = std::getenv(variable)) _before.emplace_back(variable, value);
            unsetenv(variable);
        }
        const std::string output = _display->Output();
        setenv("DISPLAY", (":" + output.substr(0, output.find('\n'))).c_str(), 1);
    }

    void TearDown() override {
        unsetenv("DISPLAY");
        for (const auto& [variable, value] : _before) setenv(variable.c_str(), value.c_str(), 1);
        _display.reset();
        EngineTest::TearDown();
    }

private:
    std::optional<ChildProcess> _display;
    std::vector<std::pair<std::string, std::string>> _before;
};

TEST_F(WindowTest, OpensAtEverySizeTheCommandLineAccepts) {
    const glm::ivec2 sizes[] = {{240, 240}, {240, 1024}, {1280, 240}, {1280, 720}};
    for (const glm::ivec2& size : sizes) {
        const auto window = Window::Open({.title = "Skyhop test", .width = size.x, .height = size.y});
        ASSERT_TRUE(window) << window.Error();
        (*window)->PumpEvents();
        EXPECT_EQ(Screen::Size(), Vec2(size)) << size.x << "x" << size.y;
    }
}

}  // namespace
