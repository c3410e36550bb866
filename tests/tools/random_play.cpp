// Lets the random player loose for as long as one likes. Each seed is a fresh save that visits a few maps.
#include <cxxopts.hpp>

#include "content/courses/map_definition.h"
#include "data/scene_type.h"
#include "playtest/random_player.h"

namespace {

constexpr int kMapsPerSeed = 3;

struct Totals {
    double seconds = 0;
    int faults = 0;
    std::map<std::string, int> taps;
};

void PlaySeed(std::uint64_t seed, double seconds, const std::string& onlyMap, Totals& totals) {
    GameDriver game(RandomPlayer::OptionsFor(seed));
    RandomPlayer player(game, seed);
    RandomGenerator itinerary(seed);
    try {
        for (int visit = 0; visit < kMapsPerSeed; ++visit) {
            const std::string map = onlyMap.empty() ? ToString(itinerary.Pick(AllMaps()).scene) : onlyMap;
            fmt::print("seed {}: {}\n", seed, map);
            std::fflush(stdout);
            player.Play(map, seconds / kMapsPerSeed);
        }
    } catch (const DriverError& fault) {
        fmt::print("FAULT with seed {}: {}\n", seed, fault.what());
        ++totals.faults;
    }
    totals.seconds += player.SecondsPlayed();
    for (const auto& [button, count] : player.Taps()) totals.taps[button] += count;
}

}  // namespace

// An exception that gets this far is a fault, and ends the program with its message rather than a quiet exit code.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    std::uint64_t firstSeed = 1;
    int seeds = 8;
    double minutes = 10;
    std::string map;
    bool listTaps = false;
    cxxopts::Options syntax("random_play");
    auto add = syntax.add_options();
    add("seed", "the first seed", cxxopts::value(firstSeed));
    add("seeds", "how many seeds to play", cxxopts::value(seeds));
    add("minutes", "of game time for each seed", cxxopts::value(minutes));
    add("map", "keep to this map", cxxopts::value(map));
    add("taps", "list the buttons that were pressed", cxxopts::value(listTaps));
    try {
        syntax.parse(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n{}", error.what(), syntax.help());
        return 2;
    }

    Totals totals;
    for (int i = 0; i < seeds; ++i) PlaySeed(firstSeed + i, minutes * 60, map, totals);
    if (listTaps) {
        for (const auto& [button, count] : totals.taps) fmt::print("{:7} {}\n", count, button);
    }
    fmt::print("{:.2f} hours of game time, {} faults\n", totals.seconds / 3600, totals.faults);
    return totals.faults == 0 ? 0 : 1;
}
