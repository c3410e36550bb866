/*
 * Keeps the number of held loads in the run's state.
 */
#include "engine/online/content/load_handle.h"

#include "engine/scene/engine.h"

namespace {

struct HeldLoads {
    std::shared_ptr<int> count = std::make_shared<int>(0);
};

}  // namespace

const char* ToString(LoadStatus status) {
    constexpr const char* kNames[] = {"Pending", "Succeeded", "Failed"};
    return kNames[static_cast<int>(status)];
}

// Sharing the counter keeps it alive for the destructor, even if the run's state goes first.
HeldLoad::HeldLoad() : _count(RunState<HeldLoads>().count) { ++*_count; }

int HeldLoad::Count() { return *RunState<HeldLoads>().count; }
