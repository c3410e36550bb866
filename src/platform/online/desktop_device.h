#pragma once

#include "engine/online/device.h"

/// Starts the desktop's network settings program, where there is one.
class DesktopDevice final : public DeviceBackEnd {
public:
    bool OpenNetworkSettings() override;
};
