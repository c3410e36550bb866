#pragma once

#include "flow/zones/walk_in_zone.h"

/// The zone that offers a jetpack flight for a rewarded advert, to a player who is not flying already.
class JetpackTrigger final : public WalkInZone {
public:
    struct Settings {
        ZonePanel panel;
        bool useLifetime = false;  ///< The zone goes when its time is up or its jetpack is taken.
        float lifetime = 30;       ///< Game seconds; they do not run while the bar fills.
    } settings;

    void InitLifetime(float lifetime, bool useLifetime);
    void NotifyBuyHoldDown() override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPlayerInside() override;
    void OnPlayerLeft() override;
    void OnFilled() override;
    void ShowButton(bool show) const;
    void Grant();

    float _lifetimeRemaining = 0;
};
