#pragma once

#include <functional>

#include "services/ad_callback.h"

class Component;

/// The two ways in which the game asks for an advert. Nothing is called once the owner is gone.
namespace Adverts {

/// Shows a rewarded advert and calls `onReward` when it has been watched. `onFailure` is called when none can be shown;
/// an advert that the player abandons calls neither.
void Rewarded(Component& owner, const AdPlacement& placement, std::function<void()> onReward,
              std::function<void()> onFailure = {});

/// Calls `then` after an interstitial, however that ends, or at once when none may show.
void InterstitialThen(Component& owner, const AdPlacement& placement, std::function<void()> then = {});

}  // namespace Adverts
