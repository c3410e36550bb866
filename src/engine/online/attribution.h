#pragma once

#include <string>

/// Tells which adverts earned what. It writes to the journal.
namespace Attribution {

struct Config {
    std::string appToken;  ///< Never written anywhere.
    std::string environment;
    std::string logLevel;
};

struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
};

void Start(const Config& config);
void TrackAdRevenue(const AdRevenue& record);

}  // namespace Attribution
