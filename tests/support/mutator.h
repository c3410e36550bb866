#pragma once

#include <cstdint>
#include <string>

#include "engine/core/json.h"
#include "engine/core/random_generator.h"

/// Spoils good files at random, the same way for the same seed.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : _random(seed) {}

    /// Overwrites, cuts or repeats a few stretches of bytes.
    std::string SpoilBytes(std::string bytes);
    /// Replaces, drops or repeats a few values and leaves the text well-formed, so that the damage gets past the
    /// parser.
    std::string SpoilJson(const std::string& text);
    /// The same within a binary glTF file, with its lengths kept right.
    std::string SpoilGlb(const std::string& file);

    RandomGenerator& Chance() { return _random; }

private:
    Json Spoil(const Json& value, int& valuesToSkip);
    Json HostileValue();

    RandomGenerator _random;
};
