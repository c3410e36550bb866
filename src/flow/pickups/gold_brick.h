#pragma once

#include "engine/core/signal.h"
#include "flow/triggers/player_trigger.h"
#include "flow/zones/walk_in_zone.h"

class AudioSource;

/// The zone that switches a gold brick on for a while, for a rewarded advert or, once in a lifetime, for nothing.
/// Unlike the other zones, it hears the player through the hit box, as the brick does.
class GoldBrickInteraction final : public WalkInZone, public IPlayerTriggerStay, public IPlayerTriggerExit {
public:
    /// Shared by all gold bricks.
    static constexpr std::string_view PREF_FREE_CLAIMED = "GoldBrick_FreeClaimed";

    /// The pieces of the display are all optional.
    struct Settings {
        float coinCollectValue = 1;  ///< For each touch.
        float activeTimeSeconds = 60;
        bool isFreeFirstTime = false;
        Ref<Label> txtCoin;
        Ref<Label> txtTimeLeft;
        Ref<Label> txtTime;  ///< What a start adds, or that it is free.
        Ref<AudioSource> coinCollectSound;
        Ref<Button> btnMoreTime;
        Ref<SceneObject> iconAds;
        Ref<Image> fill;
        float timeFill = 0.5f;
    } settings;

    float TimeLeftSeconds() const { return _timeLeftSeconds; }
    float CoinCollectValue() const { return settings.coinCollectValue; }
    AudioSource* CoinCollectSound() const { return settings.coinCollectSound.Get(); }
    void NotifyBuyHoldDown() override;
    void OnPlayerStay(Test::PlayerController& /*player*/) override { OnPlayerInside(); }
    void OnPlayerExit(Test::PlayerController& /*player*/) override { OnPlayerLeft(); }

private:
    void OnTriggerStay(Collider& /*other*/) override {}
    void OnTriggerExit(Collider& /*other*/) override {}
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPlayerInside() override;
    void OnPlayerLeft() override;
    void OnFilled() override;

    bool OffersFreeStart() const;
    void SwitchOn();
    void Refresh() const;

    float _timeLeftSeconds = 0;
    bool _requireReEntry = false;  ///< So that standing by as the time runs out does not start an advert.
};

/// On the brick itself, below its GoldBrickInteraction: pays for each touch while the brick is on.
class GoldBrickCollector final : public Component, public IPlayerTriggerEnter {
public:
    Signal<> collected;

    void OnPlayerEnter(Test::PlayerController& player) override;

private:
    void OnCreate() override { _goldBrick = Object().GetInParents<GoldBrickInteraction>(); }

    Ref<GoldBrickInteraction> _goldBrick;
};
