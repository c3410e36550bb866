#pragma once

#include <string>

#include "engine/online/service.h"

struct AdInfo;

/// Passes each paid-revenue report on to analytics and to attribution.
class TrackingRevenueUtil final : public Service<TrackingRevenueUtil> {
public:
    void LogEventAdImp(const std::string& adUnitId, const AdInfo& info, const std::string& countryCode) const;
};
