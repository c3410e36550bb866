/*
 * Switches a gold brick on for a limited time and pays for touches meanwhile. _timeLeftSeconds
 * decides the state: at zero the WalkInZone gauge can fill, and OnFilled leads to SwitchOn,
 * directly for the free start or through a rewarded advert; above zero OnFrame counts down
 * instead. GoldBrickCollector finds the zone among its parents and reads the remaining time from
 * it at each touch.
 */
#include "flow/pickups/gold_brick.h"

#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/storage/preferences.h"
#include "flow/pickups/collect_in_map.h"
#include "framework/helpers/helper.h"
#include "services/adverts.h"

void GoldBrickInteraction::NotifyBuyHoldDown() {
    if (_timeLeftSeconds > 0) return;
    // Holding the button is a deliberate request, so it works even for a player who has not
    // stepped out since the last run.
    _requireReEntry = false;
    gauge.Press();
}

void GoldBrickInteraction::OnFirstFrame() {
    Connect(settings.fill, settings.timeFill, settings.btnMoreTime);
    Refresh();
}

void GoldBrickInteraction::OnFrame() {
    if (_timeLeftSeconds <= 0) return WalkInZone::OnFrame();
    const int shownSeconds = CeilToInt(_timeLeftSeconds);
    _timeLeftSeconds = std::max(0.0f, _timeLeftSeconds - Time::Delta());
    // Redraws only when the rounded-up second changes: 59.4 to 59.3 stays at 60s, 59.01 to 58.99
    // goes to 59s. The step to 0 counts as a change too, and that redraw brings the button back.
    if (CeilToInt(_timeLeftSeconds) != shownSeconds) Refresh();
}

void GoldBrickInteraction::OnPlayerInside() {
    // Being inside during a run sets the flag, and only leaving or pressing the button clears it.
    if (_timeLeftSeconds > 0) _requireReEntry = true;
    if (!_requireReEntry) gauge.Enter();
}

void GoldBrickInteraction::OnPlayerLeft() {
    _requireReEntry = false;
    gauge.Leave();
}

void GoldBrickInteraction::OnFilled() {
    if (!OffersFreeStart()) {
        return Adverts::Rewarded(*this, AnalyticsEventMKTEnum::popup_gold_brick, [this] { SwitchOn(); });
    }
    // Stored before SwitchOn, whose Refresh asks OffersFreeStart again and must no longer write
    // "FREE".
    Preferences::SetInt(PREF_FREE_CLAIMED, 1);
    Preferences::Flush();
    SwitchOn();
}

bool GoldBrickInteraction::OffersFreeStart() const {
    return settings.isFreeFirstTime && Preferences::GetInt(PREF_FREE_CLAIMED) != 1;
}

void GoldBrickInteraction::SwitchOn() {
    _requireReEntry = true;
    _timeLeftSeconds = std::max(0.0f, settings.activeTimeSeconds);
    gauge.Cancel();
    Refresh();
}

void GoldBrickInteraction::Refresh() const {
    const auto write = [](const Ref<Label>& label, const std::string& text) {
        if (label) label->SetText(text);
    };
    const bool running = _timeLeftSeconds > 0;
    write(settings.txtCoin, fmt::format("+{}", RoundToInt(settings.coinCollectValue)));
    write(settings.txtTimeLeft, running ? fmt::format("{}s", CeilToInt(_timeLeftSeconds)) : "0");
    write(settings.txtTime, OffersFreeStart() ? "FREE" : fmt::format("+{}s", RoundToInt(settings.activeTimeSeconds)));
    PimEx::Helper::SetAcive(settings.iconAds, !OffersFreeStart());
    if (settings.btnMoreTime) PimEx::Helper::SetAcive(settings.btnMoreTime->Object(), !running);
}

void GoldBrickCollector::OnPlayerEnter(Test::PlayerController& /*player*/) {
    // Pays nothing when there is no zone above the brick or its time is up.
    if (!_goldBrick || _goldBrick->TimeLeftSeconds() <= 0) return;
    PayCoinPickup(_goldBrick->CoinCollectValue());
    if (AudioSource* sound = _goldBrick->CoinCollectSound()) sound->Play();
    collected.Raise();
}
