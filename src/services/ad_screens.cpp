/*
 * Keeps the registered screens beside a reference to their owner, so that Current gives null once
 * that reference no longer holds.
 */
#include "services/ad_screens.h"

#include "engine/scene/engine.h"

namespace {

struct RegisteredScreens {
    Ref<const Referable> owner;
    AdScreens* screens = nullptr;
};

}  // namespace

void AdScreens::Register(const Referable& owner, AdScreens& screens) {
    RunState<RegisteredScreens>() = {&owner, &screens};
}

AdScreens* AdScreens::Current() {
    const RegisteredScreens& registered = RunState<RegisteredScreens>();
    return registered.owner ? registered.screens : nullptr;
}
