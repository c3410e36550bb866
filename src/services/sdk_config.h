#pragma once

#include <string>

#include "engine/online/ad_network.h"

/// The game's accounts with the advert network and the attribution service. The start-up scene sets them.
struct SDKConfig {
    static constexpr const char* kCurrency = "USD";
    static constexpr AdPosition BANNER_POSITION = AdPosition::BottomCenter;
    static constexpr AdPosition MREC_POSITION = AdPosition::CenterLeft;

    std::string appOpenAdUnitId;
    std::string interAdUnitId;
    std::string bannerAdUnitId;
    std::string rewardAdUnitId;
    std::string mRecAdUnitId;
    std::string attributionToken;  ///< A secret: never log it.
};
