#pragma once

#include "engine/core/signal.h"

/// What only the host can do for the Device.
class DeviceBackEnd {
public:
    virtual ~DeviceBackEnd() = default;
    virtual void OpenNetworkSettings() = 0;
};

/// The machine that the game runs on.
namespace Device {

/// A desktop cannot vibrate, so the requests are only counted.
void Vibrate();
int VibrationCount();

/// Whether the server is worth asking. False when the run has none.
bool IsNetworkReachable();
void OpenWifiSettings();
int WifiSettingsOpenCount();

/// The host sets this when it finds no sound device.
bool IsMuted();
void SetMuted(bool muted);
Signal<bool>& MuteChanged();

}  // namespace Device
