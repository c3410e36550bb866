/*
 * Counts device requests in the run's state and passes those that need a host to the engine's back
 * ends, answering false where there is none.
 */
#include "engine/online/device.h"

#include "engine/online/server.h"
#include "engine/scene/engine.h"

namespace {

struct DeviceState {
    int vibrations = 0;
    int wifiSettingsOpened = 0;
};

}  // namespace

void Device::Vibrate() { ++RunState<DeviceState>().vibrations; }

int Device::VibrationCount() { return RunState<DeviceState>().vibrations; }

bool Device::IsNetworkReachable() {
    const Server* server = Engine::Current().BackEnd<Server>();
    return server && server->IsReachable();
}

bool Device::OpenWifiSettings() {
    // Counted before the host is asked, so requests that open nothing are included.
    ++RunState<DeviceState>().wifiSettingsOpened;
    auto* backEnd = Engine::Current().BackEnd<DeviceBackEnd>();
    return backEnd && backEnd->OpenNetworkSettings();
}

int Device::WifiSettingsOpenCount() { return RunState<DeviceState>().wifiSettingsOpened; }
