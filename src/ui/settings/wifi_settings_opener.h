#pragma once

#include "engine/online/device.h"
#include "engine/scene/component.h"

/// On the Wi-Fi popup's root: opens the device's network settings and hides the popup.
class WifiSettingsOpener final : public Component {
public:
    void OpenWifiSettings() {
        Device::OpenWifiSettings();
        Object().SetActive(false);
    }
};
