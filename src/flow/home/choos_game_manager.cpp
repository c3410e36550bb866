/*
 * On the first frame, sets up the Wi-Fi hint, the shop button and the wardrobe's single greeting
 * from what the backend reports.
 */
#include "flow/home/choos_game_manager.h"

#include "services/backend_util.h"

namespace {

struct WardrobeGreeting {
    bool shown = false;
};

}  // namespace

bool ChoosGameManager::IsAccessoryOpen() { return RunState<WardrobeGreeting>().shown; }

void ChoosGameManager::OnFirstFrame() {
    const BackendUtil& backend = BackendUtil::Instance();
    if (!backend.FetchSuccess()) settings.wifiSeting->SetActive(true);
    // While the accessory system is off, the greeting's flag is left untouched, so the greeting
    // stays due.
    if (!backend.IsShowAccessorySystem()) {
        settings.btnShop->SetActive(false);
    } else if (!std::exchange(RunState<WardrobeGreeting>().shown, true) && settings.accessory) {
        settings.accessory->SetActive(true);
    }
}
