/*
 * Listens for currency events only while enabled, and shows the saved amount on each enable, which
 * covers changes made in between.
 */
#pragma once

#include "accessory/accessory_events.h"
#include "engine/scene/component.h"
#include "framework/events/tov_event_manager.h"

class Label;

namespace AccessorySystem {

/// Shows the wardrobe's gems, and counts towards each new amount.
class UICurrency final : public Component, public TovEventListener<EventUpdateCurrency> {
public:
    struct Settings {
        Ref<Label> txtCurrency;
    } settings;

    void UpdateCurrency(float newCurrency);

private:
    void OnEnable() override;
    void OnDisable() override { EventStopListening<EventUpdateCurrency>(*this); }
    void OnEvent(const EventUpdateCurrency& event) override { UpdateCurrency(event.newCurrency); }

    // The amount on the label, not the goal. A change that comes when a count from 100 to 200 has
    // reached 150 goes on from 150.
    float _currentCurrency = 0;
};

}  // namespace AccessorySystem
