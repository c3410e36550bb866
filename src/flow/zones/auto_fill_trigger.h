#pragma once

#include "engine/core/signal.h"
#include "flow/zones/walk_in_zone.h"

/// Stand here for a moment, and something that the scene has wired up happens.
class AutoFillTrigger final : public WalkInZone {
public:
    struct Settings {
        Ref<Image> fill;
        float fillDuration = 0.5f;
        bool oneShot = true;  ///< Otherwise it works again on each new entry.
    } settings;

    Signal<> onCompleted;

private:
    void OnFirstFrame() override;
    void OnDisable() override { OnPlayerLeft(); }
    void OnPlayerInside() override;
    void OnPlayerLeft() override;
    void OnFilled() override;

    bool _isSpent = false;
};
