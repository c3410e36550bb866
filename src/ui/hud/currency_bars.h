/*
 * Keeps a label in step with one saved amount: written at once when enabled, then counted to with
 * each change event.
 */
#pragma once

#include "data/counter_events.h"
#include "data/saves/pref.h"
#include "ui/hud/counting_label.h"

/// Follows one saved amount for as long as it is enabled.
template <class Changed, auto SavedAmount>
class CurrencyBar : public CountingLabel, public TovEventListener<Changed> {
public:
    void OnEvent(const Changed& event) override { Show(event.amount, false); }

private:
    void OnEnable() override {
        EventStartListening<Changed>(*this);
        // Changes missed while disabled are caught up from the save, without animation.
        Show(SavedAmount(), true);
    }
    void OnDisable() override {
        EventStopListening<Changed>(*this);
        // This override replaces the base one, which stops the count and resets the pulse's scale,
        // so it has to be called.
        CountingLabel::OnDisable();
    }
};

class UICoinBar final : public CurrencyBar<EventGameCoinChanged, Pref::GameCoin> {};
class UIDiamondBar final : public CurrencyBar<EventGameDiamondChanged, Pref::GameDiamond> {};
class UICupBar final : public CurrencyBar<EventEvoCupChanged, Pref::EvoCupCount> {};
