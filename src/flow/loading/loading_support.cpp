/*
 * Answers whether the accessory catalogue is ready, counting an absent manager as not loaded, and
 * writes progress as a whole percentage.
 */
#include "flow/loading/loading_support.h"

#include "accessory/catalogue/accessory_manager.h"
#include "engine/canvas/label.h"

namespace Loading {

using AccessorySystem::AccessoryManager;

bool AccessoryManagerExists() { return AccessoryManager::TryGetInstance() != nullptr; }

bool IsCatalogueLoaded() { return AccessoryManagerExists() && AccessoryManager::TryGetInstance()->IsLoaded(); }

// A fraction of 0.256 reads "26%".
void ShowPercent(Label* label, float fraction) {
    if (label) label->SetText(fmt::format("{}%", RoundToInt(fraction * 100)));
}

}  // namespace Loading
