/*
 * Looks names up by enumerator value, so both lists share one order.
 */
#include "engine/online/ad_network.h"

const char* ToString(AdFormat format) {
    constexpr const char* kNames[kAdFormatCount] = {"appOpen", "interstitial", "rewarded", "banner", "rectangle"};
    return kNames[static_cast<int>(format)];
}
