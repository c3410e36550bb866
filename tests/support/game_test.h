#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "engine/scene/scene.h"
#include "playtest/game_driver.h"
#include "support/log_recorder.h"

/// The game a test has launched. Using it before the launch, or after a reset, fails the test instead of reading
/// nothing.
class LaunchedGame {
public:
    GameDriver& emplace(GameDriver::Options options) { return _driver.emplace(std::move(options)); }
    void reset() { _driver.reset(); }

    GameDriver& operator*() { return Driver(); }
    GameDriver* operator->() { return &Driver(); }

private:
    GameDriver& Driver() {
        if (!_driver) throw std::logic_error("the game is not running: call Launch first");
        return *_driver;
    }

    std::optional<GameDriver> _driver;
};

/// The whole game under the driver. The test fails on any logged error that it did not take.
class GameTest : public ::testing::Test {
protected:
    /// Starts where the game starts, on a fresh save.
    GameDriver& Launch(GameDriver::Options options = {}) { return game.emplace(std::move(options)); }

    LogRecorder log;
    LaunchedGame game;
};
