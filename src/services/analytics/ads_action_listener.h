/*
 * Subscribes on its first frame to AdsActionEvent and forwards the event name and placement of
 * each one to BackendUtil, which builds the analytics records.
 */
#pragma once

#include "engine/online/service.h"
#include "services/backend_util.h"
#include "services/service_events.h"

/// Turns what happens to adverts into analytics events.
class AdsActionListener final : public Service<AdsActionListener> {
public:
    static void LogActionEvent(const AdsActionEvent& event) {
        BackendUtil::Instance().LogEventAdAction(event.eventName, event.placement);
    }

private:
    void OnFirstFrame() override { MessageBus::Subscribe<AdsActionEvent>(*this, LogActionEvent); }
};
