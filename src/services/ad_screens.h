#pragma once

#include "engine/core/ref.h"

/// What the advert service needs of the scene's screens. The screen hub fills it; a scene may have none.
class AdScreens {
public:
    virtual void ShowBlackGUI(bool show) = 0;
    virtual void ShowWifiSetting() = 0;
    virtual void HideShopMapGUI() = 0;

    /// `AdScreens::Register(*this, *this)`: it lasts as long as the owner.
    static void Register(const Referable& owner, AdScreens& screens);
    static AdScreens* Current();

protected:
    ~AdScreens() = default;
};
