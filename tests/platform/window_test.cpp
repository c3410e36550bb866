#include "platform/window.h"

#include <cstdlib>

#include "engine/graphics/screen.h"
#include "support/engine_test.h"

namespace {

using WindowTest = EngineTest;

TEST_F(WindowTest, OpensAtEverySizeTheCommandLineAccepts) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display";
    const glm::ivec2 sizes[] = {{240, 240}, {240, 1024}, {1280, 240}, {1280, 720}};
    for (const glm::ivec2& size : sizes) {
        const auto window = Window::Open({.title = "Skyhop test", .width = size.x, .height = size.y});
        ASSERT_TRUE(window) << window.Error();
        (*window)->PumpEvents();
        EXPECT_EQ(Screen::Size(), Vec2(size)) << size.x << "x" << size.y;
    }
}

}  // namespace
