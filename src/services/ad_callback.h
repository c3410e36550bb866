#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/online/ad_network.h"
#include "services/analytics_names.h"

/// Where in the game an advert was asked for: one of the analytics names, or any text.
struct AdPlacement {
    AdPlacement(AnalyticsEventMKTEnum event) : name(ToString(event)) {}
    AdPlacement(std::string text) : name(std::move(text)) {}
    AdPlacement(const char* text) : name(text) {}

    std::string name;
};

/// How a request for an advert ended. A failure carries only the placement.
struct AdResult {
    std::string placement;
    std::optional<std::string> adUnit;
    std::optional<AdInfo> info;
    std::optional<std::string> countryCode;

    bool IsSuccess() const { return adUnit || info || countryCode; }
};

using AdCallback = std::function<void(const AdResult&)>;
