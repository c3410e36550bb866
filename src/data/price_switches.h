#pragma once

#include "framework/seam.h"

/// The remote switches that change what items cost. All count as off until the remote configuration fills this.
class PriceSwitches : public Seam<PriceSwitches> {
public:
    struct Values {
        bool isOneRwAds = false;  ///< Every skin and wing costs one advert.
        bool testIsUnLockSkin = false;
        bool testIslimitSkin = false;
    };

    virtual Values ReadPriceSwitches() = 0;

    static Values Now() { return Registered() ? Registered()->ReadPriceSwitches() : Values{}; }

protected:
    ~PriceSwitches() = default;
};
