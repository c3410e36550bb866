#pragma once

#include <string>

/// One paid showing of an advert, as analytics and attribution hear of it.
struct AdImpression {
    std::string adUnitId;
    std::string adPlatform;
    std::string adSource;
    std::string adUnitName;
    std::string currency;
    double value = 0;
    std::string placement;
    std::string countryCode;
    std::string adFormat;
};
