/*
 * Gathers one paid impression from the network's report and the caller's ad unit and country, then
 * gives the same record to both receivers, so that their figures agree.
 */
#include "services/analytics/tracking_revenue_util.h"

#include "services/analytics/ad_impression.h"
#include "services/analytics/attribution_util.h"
#include "services/backend_util.h"
#include "services/sdk_config.h"

void TrackingRevenueUtil::LogEventAdImp(const std::string& adUnitId, const AdInfo& info,
                                        const std::string& countryCode) const {
    const AdNetwork* network = Engine::Current().BackEnd<AdNetwork>();
    // Without an advert network the platform name is empty, and the impression is still reported.
    // The currency is the fixed one from SDKConfig, not taken from the report.
    const AdImpression impression{.adUnitId = adUnitId,
                                  .adPlatform = network ? network->PlatformName() : "",
                                  .adSource = info.networkName,
                                  .adUnitName = info.unitId,
                                  .currency = SDKConfig::kCurrency,
                                  .value = info.revenue,
                                  .placement = info.placement,
                                  .countryCode = countryCode,
                                  .adFormat = ToString(info.format)};
    BackendUtil::Instance().LogEventAdImp(impression);
    // Attribution ignores this until it has started, while the analytics call above has no such
    // condition.
    AttributionUtil::Instance().LogEventAdImp(impression);
}
