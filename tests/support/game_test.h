#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "playtest/game_driver.h"
#include "support/log_recorder.h"

/// The whole game under the driver. The test fails on any logged error that it did not take.
class GameTest : public ::testing::Test {
protected:
    /// Starts where the game starts, on a fresh save.
    GameDriver& Launch(GameDriver::Options options = {}) { return game.emplace(std::move(options)); }

    LogRecorder log;
    std::optional<GameDriver> game;
};
