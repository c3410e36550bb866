#pragma once

#include "engine/online/device.h"
#include "engine/scene/component.h"

/// On the Wi-Fi popup's root: opens the device's network settings and hides the popup. Where nothing could be opened
/// the popup stays, so that the player still sees why the offer is not there.
class WifiSettingsOpener final : public Component {
public:
    void OpenWifiSettings() {
        if (Device::OpenWifiSettings()) Object().SetActive(false);
    }
};
