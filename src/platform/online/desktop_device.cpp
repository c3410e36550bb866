/*
 * Tries known settings programs in turn until one can be spawned; true means that it was started,
 * not that it succeeded.
 */
#include "platform/online/desktop_device.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <thread>

#include "engine/core/log.h"

namespace {

using Command = std::array<const char*, 3>;

// At most two of the three places are filled, so a null always ends the argument list.
constexpr Command kNetworkSettings[] = {
    {"gnome-control-center", "wifi"},
    {"systemsettings", "kcm_networkmanagement"},
    {"nm-connection-editor"},
};

}  // namespace

bool DesktopDevice::OpenNetworkSettings() {
    for (const Command& command : kNetworkSettings) {
        pid_t child = 0;
        if (posix_spawnp(&child, command[0], nullptr, nullptr, const_cast<char* const*>(command.data()), environ) ==
            0) {
            // Reaps the child when it exits, without blocking the caller; otherwise it would stay
            // a zombie.
            std::thread([child] { waitpid(child, nullptr, 0); }).detach();
            return true;
        }
    }
    Log::Warning("This desktop has no known program for network settings.");
    return false;
}
