#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

/// Cups that are paid as the player enters the trigger collider beside this.
class EvoCupPickup final : public Component {
public:
    struct Settings {
        int amount = 1;
        bool destroyOnPick = true;
    } settings;

    /// With the number of cups paid.
    Signal<int> collected;

private:
    void OnTriggerEnter(Collider& other) override;
};
