#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"

/// A small generator that gives the same numbers for a seed on every machine. The game draws from Random();
/// scenery that must look the same on every visit makes one of its own.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : _state(seed) {}

    /// In [0, 1).
    float Value();
    float Range(float min, float max);
    /// `max` is left out; an empty range gives `min`.
    int Range(int min, int max);
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

    /// The list must not be empty.
    template <class List>
    const auto& Pick(const List& list) {
        return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
    }

private:
    std::uint64_t Next();

    std::uint64_t _state;
};
