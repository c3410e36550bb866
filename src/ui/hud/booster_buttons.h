#pragma once

#include "data/counter_events.h"
#include "data/saves/pref.h"
#include "engine/scene/component.h"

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
    virtual void OnClick() = 0;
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
public:
    void OnClickJetpack();

private:
    void OnClick() override { OnClickJetpack(); }
};

class BtnBoosterShieldUI final
    : public CountedBoosterButton<EventBoosterShieldFreeUsesChanged, Pref::BoosterShieldFreeUses> {
public:
    void OnClickShield();

private:
    void OnClick() override { OnClickShield(); }
};

class BtnBoosterEvoJumpPowerDoubleUI final : public CountedBoosterButton<EventBoosterEvoJumpPowerDoubleFreeUsesChanged,
                                                                         Pref::BoosterEvoJumpPowerDoubleFreeUses> {
public:
    void OnClickBooster();

private:
    void OnClick() override { OnClickBooster(); }
};
