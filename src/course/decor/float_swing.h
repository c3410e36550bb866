/*
 * Holds the settings and start position of a sine bob; the start is read on the first frame, so
 * later moves from elsewhere are overwritten.
 */
#pragma once

#include "engine/scene/component.h"

/// Bobs along a direction.
class FloatSwing final : public Component {
public:
    struct Settings {
        Vec3 swingDirection = kUp;
        float amplitude = 0.5f;
        float frequency = 1;    ///< Hertz.
        float phaseOffset = 0;  ///< Seconds.
    } settings;

private:
    void OnFirstFrame() override { _startPos = Object().LocalPosition(); }
    void OnFrame() override;

    Vec3 _startPos{0};
};
