#include "content/scenes/services.h"

#include "content/wardrobe/wardrobe_catalogue.h"
#include "services/ads_util.h"
#include "services/analytics/ads_action_listener.h"
#include "services/analytics/attribution_util.h"
#include "services/analytics/tracking_revenue_util.h"
#include "services/backend_util.h"
#include "services/demo_sdk.h"

void AddServices(SceneObject& root) {
    root.AddChild("BackendUtil").Add<BackendUtil>();
    // The pattern for a service that waits for the remote configuration; it stays with the start-up screen.
    root.AddChild("DemoSDK").Add<DemoSDK>();
    // The house adverts and the journal need no account, so these only have to tell the units apart.
    root.AddChild("AdsUtil").Add<AdsUtil>({.appOpenAdUnitId = "000000000000a001",
                                           .interAdUnitId = "000000000000a002",
                                           .bannerAdUnitId = "000000000000a003",
                                           .rewardAdUnitId = "000000000000a004",
                                           .mRecAdUnitId = "000000000000a005",
                                           .attributionToken = "localjournal"});
    root.AddChild("TrackingRevenueUtil").Add<TrackingRevenueUtil>();
    root.AddChild("AttributionUtil").Add<AttributionUtil>();
    root.AddChild("AdsActionListener").Add<AdsActionListener>();
    root.AddChild("AccessoryManager").Add<AccessorySystem::AccessoryManager>(Wardrobe::CatalogueSettings());
}
