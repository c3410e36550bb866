#pragma once

#include <string_view>

#include "playtest/game_driver.h"

/// Carries out one line of the playtest language, and gives its answer: `{"ok": true, ...}` or the error.
Json RunCommand(GameDriver& game, std::string_view line);
