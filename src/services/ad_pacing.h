#pragma once

#include <algorithm>

/// When the next uninvited advert may come. Times are game seconds since launch.
struct AdPacing {
    static constexpr float kQuietAfterRewarded = 15;
    static constexpr float kQuietAfterAppOpen = 30;

    float nextInterstitial = 0;
    float nextRefocus = -1;  ///< For the app-open advert on a return to the app.

    void HoldInterstitialsUntil(float time) { nextInterstitial = std::max(nextInterstitial, time); }

    /// Passing the gate closes it for the interval.
    bool PassRefocusGate(float now, float interval) {
        if (now < nextRefocus) return false;
        nextRefocus = now + interval;
        return true;
    }

    /// The wait before a load is tried again: 2, 4, 8 and so on, up to 64.
    static float RetryDelay(int failuresInARow) { return static_cast<float>(1 << std::min(failuresInARow, 6)); }
};
