#pragma once

#include "engine/scene/component.h"
#include "services/service_events.h"

/// A pattern to copy for a component that waits for the remote configuration and polls. It does nothing itself.
class DemoSDK final : public Component {
private:
    void OnFirstFrame() override {
        MessageBus::Subscribe<BackendInitEvent>(*this, [](const BackendInitEvent&) {});
        StartRoutine(StepEverySecond());
    }

    static Routine StepEverySecond() {
        for (;;) co_await Seconds{1};
    }
};
