#pragma once

/// What only the host can do for the Device.
class DeviceBackEnd {
public:
    virtual ~DeviceBackEnd() = default;
    virtual void OpenNetworkSettings() = 0;
};

/// The machine that the game runs on. Whether it is muted is told by Audio.
namespace Device {

/// A desktop cannot vibrate, so the requests are only counted.
void Vibrate();
int VibrationCount();

/// Whether the server is worth asking. False when the run has none.
bool IsNetworkReachable();
void OpenWifiSettings();
int WifiSettingsOpenCount();

}  // namespace Device
