#pragma once

#include <string>

#include "engine/scene/message_bus.h"
#include "services/analytics_names.h"

// What the services publish on the MessageBus.

/// The remote configuration was activated.
struct BackendInitEvent {
    static void Trigger() { MessageBus::Publish(BackendInitEvent{}); }
};

/// The advert network started and its adverts are loading.
struct AdsInitEvent {
    static void Trigger() { MessageBus::Publish(AdsInitEvent{}); }
};

/// An app-open advert closed, failed to display or was skipped.
struct AdsOAFirstEvent {
    static void Trigger() { MessageBus::Publish(AdsOAFirstEvent{}); }
};

/// An interstitial or rewarded advert was asked for, clicked or completed.
struct AdsActionEvent {
    AnalyticsEventMKTEnum eventName{};
    std::string placement;

    static void Trigger(AnalyticsEventMKTEnum eventName, std::string placement) {
        MessageBus::Publish(AdsActionEvent{eventName, std::move(placement)});
    }
};

/// A purchase ended.
struct IAPEvent {
    std::string productID;
    bool isSuccess = false;

    static void Trigger(std::string productID, bool isSuccess) {
        MessageBus::Publish(IAPEvent{std::move(productID), isSuccess});
    }
};
