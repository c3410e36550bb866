/*
 * Keeps the evolve hint in step with the rules by asking them afresh on enabling, on the first
 * frame, on jump progress and on each published notice.
 */
#include "flow/evolution/evolve_tutorial_outside_button.h"

#include "engine/scene/message_bus.h"
#include "flow/evolution/evolve_pet_unlock_conditions.h"
#include "framework/helpers/helper.h"

namespace {

// Carries no data: receivers read the saved flag themselves. Being local to this file, it can be
// sent from elsewhere only through NotifyHandTutorialPrefMayHaveChanged.
struct HandTutorialChanged {};

}  // namespace

void EvolveTutorialOutsideButton::NotifyHandTutorialPrefMayHaveChanged() { MessageBus::Publish(HandTutorialChanged{}); }

void EvolveTutorialOutsideButton::OnEnable() {
    MessageBus::Subscribe<HandTutorialChanged>(*this, [this](const HandTutorialChanged&) { OnJumpProgress(); });
    JumpProgressWatcher::OnEnable();
    OnJumpProgress();
}

void EvolveTutorialOutsideButton::OnDisable() {
    MessageBus::Unsubscribe<HandTutorialChanged>(*this);
    JumpProgressWatcher::OnDisable();
    PimEx::Helper::SetAcive(settings.tutorialEvoButton, false);
}

void EvolveTutorialOutsideButton::OnJumpProgress() {
    PimEx::Helper::SetAcive(settings.tutorialEvoButton,
                            EvolvePetUnlockConditions::ShouldShowFirstTimeEvolveHandTutorial());
}
