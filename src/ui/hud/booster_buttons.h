#pragma once

#include "data/counter_events.h"
#include "data/saves/pref.h"
#include "engine/scene/component.h"

class GameManager;
class Label;

/// Beside a Button: asks the session for a booster, and shows whether the next use is free or costs an advert.
class BoosterButton : public Component {
public:
    struct Settings {
        Ref<SceneObject> freeIcon;
        Ref<SceneObject> adsIcon;
        Ref<Label> txtFreeUses;
    } settings;

    void ApplyVisual(int freeUses) const;

private:
    void OnCreate() override;
    virtual void Request(GameManager& session) = 0;
};

/// Follows one saved count of free uses for as long as it is enabled.
template <class Changed, auto SavedFreeUses>
class CountedBoosterButton : public BoosterButton, public TovEventListener<Changed> {
public:
    void OnEvent(const Changed& event) override { ApplyVisual(event.freeUses); }

private:
    void OnEnable() override {
        EventStartListening<Changed>(*this);
        ApplyVisual(SavedFreeUses());
    }
    void OnDisable() override { EventStopListening<Changed>(*this); }
};

class BtnBoosterJetpackUI final
    : public CountedBoosterButton<EventBoosterJetpackFreeUsesChanged, Pref::BoosterJetpackFreeUses> {
    void Request(GameManager& session) override;
};

class BtnBoosterShieldUI final
    : public CountedBoosterButton<EventBoosterShieldFreeUsesChanged, Pref::BoosterShieldFreeUses> {
    void Request(GameManager& session) override;
};

class BtnBoosterEvoJumpPowerDoubleUI final : public CountedBoosterButton<EventBoosterEvoJumpPowerDoubleFreeUsesChanged,
                                                                         Pref::BoosterEvoJumpPowerDoubleFreeUses> {
    void Request(GameManager& session) override;
};
