#pragma once

#include "engine/scene/component.h"

// Each sits on its popup's root. Declining shows an interstitial first when one is allowed.

class ReviveGUI final : public Component {
public:
    /// Back to the respawn checkpoint.
    void BtnNoThanks();
};

/// The offer of a way back after a long fall.
class CpBackGUI final : public Component {
public:
    void BtnNoThanks();
};

/// The offer of a way back after a death that costs the whole run.
class CpBackTele final : public Component {
public:
    /// Begins the run again.
    void BtnClose();
};

/// The offer to revive with a shield. The game stands still while it is open.
class ShieldGUI final : public Component {
public:
    void ButtonGetIt();

private:
    void OnEnable() override { Time::SetScale(0); }
    void OnDisable() override { Time::SetScale(1); }
};
