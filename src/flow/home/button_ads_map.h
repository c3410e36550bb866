#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

class Button;

/// An overlay that keeps a button shut until one rewarded advert has been watched.
class ButtonAdsMap final : public Component {
public:
    struct Settings {
        Ref<Button> buttonBg;  ///< The button that it covers. Connect `event` to open it in the same visit.
        std::string prefKey = "AdsUnlocked";
        std::string rewardPlacementOverride;
    } settings;

    Signal<> event;

    void Unlock();
    void ApplyUnlock();

private:
    void OnFirstFrame() override;

    bool _restoreFeedback = false;  ///< The covered button's feedback was switched off while shut.
};
