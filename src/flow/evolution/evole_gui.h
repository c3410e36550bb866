#pragma once

#include "engine/core/signal.h"
#include "flow/evolution/evolve_pet_unlock_conditions.h"
#include "flow/evolution/jump_progress_watcher.h"
#include "services/analytics_names.h"

class Button;
class Image;
class Label;
struct EvoPetAsset;

/// The evolve screen: compares the pet with the next one and evolves it, for cups or for an advert. The on-screen
/// controls are hidden while it is open; a `PlayPauser` beside it holds play still.
class EvoleGUI final : public JumpProgressWatcher {
public:
    struct PetView {
        Ref<Image> portrait;
        Ref<Label> txtJumpCount;
        Ref<Label> txtJumpPowerMult;
    };
    struct Settings {
        PetView current;
        PetView next;
        Ref<Image> imgJumpPowerFill;
        Ref<Label> txtJumpPower;
        Ref<Button> btnUpgradeCup;
        Ref<Button> btnUpgradeAd;
        Ref<Button> btnClose;
        Ref<Label> txtCupCost;
        EvolvePetUnlockConditions::Deps data;  ///< The data manager's unless set.
    } settings;

    Signal<> evolved;

    void Show() { Object().SetActive(true); }
    void OnClickUpgradeCup();
    void OnClickUpgradeAd();
    void ApplyEvolve(AnalyticsEventMKTEnum analyticsSource);
    int GetCupCostForEvolve() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnJumpProgress() override;

    Routine RefreshAgain();
    void Refresh();
    void RefreshPowerBar();
    void RefreshButtons();
    bool IsReady() const { return EvolvePetUnlockConditions::IsReady(settings.data); }
    /// The present pet at 0, the next at 1; null when there is none.
    const EvoPetAsset* PetAhead(int steps) const;
};
