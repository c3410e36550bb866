// Plays the game by commands on standard input, one to a line, and answers each with a line of JSON.
#include <cxxopts.hpp>
#include <iostream>

#include "playtest/commands.h"

namespace {

GameDriver::Options ReadOptions(int argc, char** argv) {
    GameDriver::Options options{.terminalLevel = LogLevel::Info};
    std::string dataFolder;
    std::string size = "1280x720";
    cxxopts::Options syntax("playtest");
    auto add = syntax.add_options();
    add("data-dir", "", cxxopts::value(dataFolder));
    add("server", "", cxxopts::value(options.server));
    add("size", "", cxxopts::value(size));
    add("developer", "", cxxopts::value(options.developer));
    add("seed", "", cxxopts::value(options.seed));
    add("window", "", cxxopts::value(options.window));
    // Parsing writes straight into the variables bound above, so an option that is not given keeps
    // its default, such as 1280x720 for the size.
    const cxxopts::ParseResult given = syntax.parse(argc, argv);
    // The parser collects stray words without throwing, so they are refused here.
    if (!given.unmatched().empty()) throw DriverError("unexpected argument " + given.unmatched().front());

    const Result<WindowSize> parsedSize = WindowSize::Parse(size);
    if (!parsedSize) throw DriverError(parsedSize.Error());
    options.size = *parsedSize;
    // Left empty when no folder was named, which makes the driver create a throw-away one.
    options.dataFolder = dataFolder;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        GameDriver game(ReadOptions(argc, argv));
        for (std::string line; std::getline(std::cin, line);) {
            // Flushed after each answer, so that a program that waits for it before sending its
            // next command is not kept waiting. Empty lines get no answer.
            if (!line.empty()) std::cout << RunCommand(game, line).Dump() << std::endl;
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 2;
    }
}
