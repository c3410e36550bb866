#pragma once

#include "framework/seam.h"

/// What the advert service needs of the scene's screens. The screen hub fills it; a scene may have none.
class AdScreens : public Seam<AdScreens> {
public:
    virtual void ShowBlackGUI(bool show) = 0;
    virtual void ShowWifiSetting() = 0;
    virtual void HideShopMapGUI() = 0;

protected:
    ~AdScreens() = default;
};
