#pragma once

#include "flow/zones/walk_in_zone.h"

/// A jetpack zone that opens the offer's popup or, where the remote configuration has turned popups off, asks for the
/// advert itself. In the second variant of the offer, enough adverts earn the jetpack for the rest of the map.
class JetPackWalkTrigger final : public WalkInZone {
public:
    struct Settings {
        ZonePanel panel;  ///< It has no button.
    } settings;

private:
    void OnFirstFrame() override;
    void OnPlayerLeft() override;
    void OnFilled() override;
    void ShowCount() const;
    void CountAdvert();
};
