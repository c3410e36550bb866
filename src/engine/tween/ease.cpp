/*
 * Derives every easing from one function per family, found by the easing's place in the enum.
 * After Linear the enum runs in threes (In, Out, InOut), so it and kFamilies must change together.
 */
#include "engine/tween/ease.h"

#include <array>

#include "engine/core/math.h"

namespace {

// Four parabolas that meet at height 1, since kFall is kSpan squared. At 1 / kSpan the first gives
// 1 and the second 0.25 + 0.75.
float BounceOut(float time) {
    constexpr float kFall = 7.5625f;
    constexpr float kSpan = 2.75f;
    const auto arc = [time](float middle, float top) {
        const float offset = time - middle / kSpan;
        return kFall * offset * offset + top;
    };
    if (time < 1 / kSpan) return arc(0, 0);
    if (time < 2 / kSpan) return arc(1.5f, 0.75f);
    if (time < 2.5f / kSpan) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// The "In" form of each family, in the order of Ease. The other two forms are reflections of it.
constexpr std::array<float (*)(float), 10> kFamilies{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t * 10 - 10.75f) * 2 * kPi / 3); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Eased(Ease ease, float time) {
    // The ends are answered here because some families miss them: the exponential one gives about
    // 0.001 at time 0.
    if (ease == Ease::Linear || time <= 0 || time >= 1) return Clamp01(time);
    // OutCubic is 8 in the enum, so index 7: family 2, form 1.
    const auto index = static_cast<std::size_t>(ease) - 1;
    const auto in = kFamilies.at(index / 3);
    if (index % 3 == 0) return in(time);
    if (index % 3 == 1) return 1 - in(1 - time);
    // InOutQuad at 0.75 gives 1 - 0.25 / 2 = 0.875.
    return time < 0.5f ? in(time * 2) / 2 : 1 - in(2 - time * 2) / 2;
}
