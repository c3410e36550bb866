#pragma once

/// What only the host can do for the Device.
class DeviceBackEnd {
public:
    virtual ~DeviceBackEnd() = default;
    /// Whether a settings program was started.
    virtual bool OpenNetworkSettings() = 0;
};

/// The machine that the game runs on. Whether it is muted is told by Audio.
namespace Device {

/// A desktop cannot vibrate, so the requests are only counted.
void Vibrate();
int VibrationCount();

/// Whether the server is worth asking. False when the run has none.
bool IsNetworkReachable();
/// Whether the settings were opened; a run without a host has none to open.
bool OpenWifiSettings();
int WifiSettingsOpenCount();

}  // namespace Device
