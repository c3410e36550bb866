/*
 * Turns the program's arguments into settings, or into a text to print instead of starting. Parse
 * declares the options and lets the library split the arguments, then Interpret checks the values
 * and falls back to a default data folder. Problems come back as a Failure with a message for the
 * player; exceptions do not leave Parse.
 */
#include "app/command_line.h"

#include <cstdlib>
#include <cxxopts.hpp>

#include "engine/core/number_format.h"

namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

Result<std::filesystem::path> DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative path is passed over, and the home folder is used instead.
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "skyhop";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local/share/skyhop";
    return Failure{"there is no home folder to save in: name one with --data-dir"};
}

Result<CommandLine> Interpret(const cxxopts::Options& syntax, const cxxopts::ParseResult& given) {
    if (!given.unmatched().empty()) return Failure{fmt::format("unexpected argument '{}'", given.unmatched().front())};
    CommandLine line;
    if (given.count("version")) line.answer = "Skyhop " SKYHOP_VERSION "\n";
    if (given.count("help")) line.answer = syntax.help();
    // Returns before the size and the folder are checked, so a bad value there does not block the
    // answer. With both options given, the help text replaces the version.
    if (line.answer) return line;

    const Result<WindowSize> size = WindowSize::Parse(given["size"].as<std::string>());
    if (!size) return Failure{size.Error()};
    line.size = *size;

    const bool named = given.count("data-dir") > 0;
    const Result<std::filesystem::path> folder =
        named ? std::filesystem::path(given["data-dir"].as<std::string>()) : DefaultDataFolder();
    if (!folder) return Failure{folder.Error()};
    // Whatever else is already there, a file or a device, cannot hold the saves.
    std::error_code unreadable;
    // The error code keeps this from throwing. A folder that does not exist yet is accepted; only
    // an empty path or something that is not a folder is refused.
    const std::filesystem::file_status found = std::filesystem::status(*folder, unreadable);
    if (folder->empty() || (std::filesystem::exists(found) && !std::filesystem::is_directory(found))) {
        // A player who named no folder is told which one was meant, and how to choose another.
        if (!named) {
            return Failure{
                fmt::format("the data folder '{}' is not a folder: name another with --data-dir", folder->string())};
        }
        return Failure{fmt::format("--data-dir needs a folder, not '{}'", folder->string())};
    }
    line.application.engine.dataFolder = *folder;
    line.application.engine.developer = given["developer"].as<bool>();
    // This option has no default, so its value may be read only when it was given.
    if (given.count("server")) line.application.server = given["server"].as<std::string>();
    line.fullscreen = given["fullscreen"].as<bool>();
    return line;
}

}  // namespace

Result<WindowSize> WindowSize::Parse(std::string_view text) {
    const std::size_t cross = text.find('x');
    // For "1280x720" the cross is at 4, which gives 1280 and 720. A side that is missing or not a
    // number becomes 0, which is below the smallest side and so fails the check that follows.
    const WindowSize size{ParseInt(text.substr(0, cross)).value_or(0),
                          cross == std::string_view::npos ? 0 : ParseInt(text.substr(cross + 1)).value_or(0)};
    if (std::min(size.width, size.height) >= kSmallestSide && std::max(size.width, size.height) <= kLargestSide)
        return size;
    return Failure{
        fmt::format("--size needs WIDTHxHEIGHT, each from {} to {}, not '{}'", kSmallestSide, kLargestSide, text)};
}

Result<CommandLine> CommandLine::Parse(int argc, const char* const* argv) {
    cxxopts::Options syntax("skyhop", "Run, jump and climb through twelve obstacle courses.");
    auto add = syntax.set_width(100).add_options();
    add("data-dir", "Where saves and the log live (default: $XDG_DATA_HOME/skyhop, else ~/.local/share/skyhop)",
        cxxopts::value<std::string>(), "DIR");
    add("server", "Where remote configuration and content come from", cxxopts::value<std::string>(), "FOLDER|URL");
    // The default goes through the same check as a typed size, and lets Interpret read the value
    // without asking whether it was given.
    add("size", "The window's size", cxxopts::value<std::string>()->default_value("1280x720"), "WxH");
    add("fullscreen", "Fill the screen");
    add("developer", "Switch on the cheat keys, the frame-rate readout and F12 captures");
    add("help", "Show this text");
    add("version", "Show the version");
    try {
        return Interpret(syntax, syntax.parse(argc, argv));
    } catch (const std::exception& error) {
        // The library throws on unknown options and missing values; its message becomes the
        // failure.
        return Failure{error.what()};
    }
}
