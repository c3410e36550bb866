#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class Label;

/// The saved seconds for which the starter pack is still on offer.
namespace StarterPackRemain {

/// Starts the countdown, unless it has ever been started.
void EnsureInitialized(int fullDurationSeconds);
int RemainingSeconds();
/// False when no time was left.
bool TryDecrementOneSecond();

}  // namespace StarterPackRemain

/// A pack that can be taken once, for nothing, while its countdown runs.
class StarterPackUI final : public Component {
public:
    static constexpr int kCoins = 5000;
    static constexpr int kDiamonds = 100;
    static constexpr int kCups = 10;
    static constexpr int kBoosterUses = 5;

    struct Settings {
        std::vector<int> idSkins;
        int idPet = 0;
        Ref<Label> txtTime;
    } settings;

    void BtnBuy();
    void SetTimeText(std::string_view text) const;

private:
    void BuySuccess() const;
};

/// The display's button for the starter pack. The countdown runs in real time, and only while this is showing.
class BtnStarterPackUI final : public Component {
public:
    static constexpr int kDurationMinutes = 30;

    struct Settings {
        Ref<Label> txtTime;
        Ref<StarterPackUI> starterPackPnl;
    } settings;

    /// "29:59".
    static std::string FormatRemain(int totalSeconds);

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Routine TickEverySecond();
    void ApplyTimeTexts() const;
    void HideOffer();
};
