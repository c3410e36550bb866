#pragma once

#include "engine/scene/component.h"

/// Switches its object off a while after each time that it is switched on.
class Destructure final : public Component {
public:
    struct Settings {
        float timeToDestruct = 1;
    } settings;

    Routine Destruc();

private:
    void OnEnable() override { StartRoutine(Destruc()); }
};
