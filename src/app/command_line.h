#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/application.h"

struct WindowSize {
    int width = 1280;
    int height = 720;

    /// From "WIDTHxHEIGHT".
    static Result<WindowSize> Parse(std::string_view text);
};

/// What the player asked for on the command line.
struct CommandLine {
    Application::Options application;
    WindowSize size;
    bool fullscreen = false;
    /// The help or the version: print it instead of playing.
    std::optional<std::string> answer;

    static Result<CommandLine> Parse(int argc, const char* const* argv);
};
