#pragma once

#include <functional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/signal.h"

enum class AdFormat { AppOpen, Interstitial, Rewarded, Banner, Rectangle };
inline constexpr int kAdFormatCount = 5;

constexpr bool IsFullScreen(AdFormat format) { return format != AdFormat::Banner && format != AdFormat::Rectangle; }

/// "appOpen", "interstitial", "rewarded", "banner" or "rectangle".
const char* ToString(AdFormat format);

/// The network's record of one advert.
struct AdInfo {
    AdFormat format = AdFormat::Banner;
    std::string unitId;
    std::string placement;
    std::string networkName;
    double revenue = 0;
};

enum class AdEvent { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, RewardReceived, RevenuePaid, Hidden };

enum class AdPosition { BottomCenter, CenterLeft };

/// How a banner or a rectangle lies over the game.
struct AdViewOptions {
    AdPosition position = AdPosition::BottomCenter;
    Color background = kClear;
    int width = 0;  ///< 0 for the format's own.
};

/// Loads and shows adverts, one of each format at a time. Everything is reported on the main thread.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    /// How the network is named in revenue reports.
    virtual std::string PlatformName() const = 0;

    virtual void Initialize(std::function<void()> done) = 0;
    /// Empty when unknown.
    virtual std::string CountryCode() const = 0;

    /// For a banner or a rectangle. A banner loads and refreshes itself from then on.
    virtual void CreateView(AdFormat format, const std::string& unitId, const AdViewOptions& options) = 0;
    virtual void HideView(AdFormat format) = 0;
    /// To a point in screen pixels.
    virtual void MoveView(AdFormat format, int x, int y) = 0;

    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    virtual void Show(AdFormat format, const std::string& placement) = 0;

    /// The text is the reason for a failure.
    Signal<AdEvent, const AdInfo&, const std::string&> reported;
};
