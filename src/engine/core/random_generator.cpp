/*
 * Draws every number from one 64-bit state that each call to Next advances, so the order and count
 * of draws decide all later results.
 */
#include "engine/core/random_generator.h"

// SplitMix64: the standard library's distributions differ between compilers, which would break replays.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

// The top 24 bits fit a float exactly, so the largest result stays just below 1.
float RandomGenerator::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

float RandomGenerator::Range(float min, float max) { return min + (max - min) * Value(); }

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since the span of two ints can exceed int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

Vec2 RandomGenerator::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // The square root spreads points evenly over the area; without it they would crowd the middle.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomGenerator::InsideUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float ring = std::sqrt(1 - height * height);
    // The cube root does the same for volume.
    return Vec3(ring * std::cos(angle), height, ring * std::sin(angle)) * std::cbrt(Value());
}
