/*
 * Waits for AdsInitEvent before starting attribution, because the handler takes the app token from
 * the settings of AdsUtil. The handler then sets the flag that lets revenue reports through.
 */
#include "services/analytics/attribution_util.h"

#include "engine/online/attribution.h"
#include "services/ads_util.h"
#include "services/analytics/ad_impression.h"
#include "services/service_events.h"

void AttributionUtil::OnEnable() {
    MessageBus::Subscribe<AdsInitEvent>(*this, [this](const AdsInitEvent&) {
        Attribution::Start({.appToken = AdsUtil::Instance().settings.attributionToken,
                            .environment = "production",
                            .logLevel = "verbose"});
        // Set only after Start, so that no revenue is tracked before it. OnDisable leaves the flag
        // as it is.
        _initialized = true;
        Log::Info("Attribution is ready.");
    });
}

void AttributionUtil::OnDisable() { MessageBus::Unsubscribe<AdsInitEvent>(*this); }

void AttributionUtil::LogEventAdImp(const AdImpression& impression) const {
    // Impressions that come before the start are dropped, not queued.
    if (!_initialized) return;
    Attribution::TrackAdRevenue({.source = impression.adPlatform,
                                 .revenue = impression.value,
                                 .currency = SDKConfig::kCurrency,
                                 .network = impression.adSource,
                                 .unit = impression.adUnitName,
                                 .placement = impression.placement});
}
