/*
 * Places the object on a sine wave about its start, from the clock rather than step by step.
 */
#include "course/decor/float_swing.h"

void FloatSwing::OnFrame() {
    const float swing = std::sin(2 * kPi * settings.frequency * (Time::Now() + settings.phaseOffset));
    Object().SetLocalPosition(_startPos + Normalized(settings.swingDirection) * settings.amplitude * swing);
}
