/*
 * Holds the signals behind the item event functions in one record obtained from RunState. Each
 * accessor returns a reference to a field of it, so a shop and a zone that never meet connect to
 * and raise the same signal.
 */
#include "data/item_events.h"

#include "data/saves/pref.h"
#include "engine/scene/engine.h"

namespace {

struct ItemSignals {
    Signal<int> skin, wing, shoe, keyboard, pet;
    // These carry no id, so a listener has to look up the current state itself.
    Signal<> vipSection, headOrLegs;
};

}  // namespace

Signal<int>& ModelSkinShopEvents::ModelSkinStateChanged() { return RunState<ItemSignals>().skin; }
Signal<int>& WingSkinShopEvents::WingSkinStateChanged() { return RunState<ItemSignals>().wing; }
Signal<int>& ShoeShopEvents::ShoeOwnedStateChanged() { return RunState<ItemSignals>().shoe; }
Signal<int>& KeyboardSkinShopEvents::KeyboardSkinStateChanged() { return RunState<ItemSignals>().keyboard; }
Signal<>& KeyboardSkinShopEvents::VipSectionUnlockChanged() { return RunState<ItemSignals>().vipSection; }
Signal<int>& CompanionPetBagEvents::PetOwnedStateChanged() { return RunState<ItemSignals>().pet; }
Signal<>& JumpEvolutionAttachEvents::HeadOrLegsChanged() { return RunState<ItemSignals>().headOrLegs; }

bool KeyboardSkinShopEvents::IsVipKeyboardSectionUnlocked() { return Pref::VipKeyboardSectionUnlocked(); }

void KeyboardSkinShopEvents::MarkVipKeyboardSectionUnlocked() {
    if (IsVipKeyboardSectionUnlocked()) return;
    // Saved before the signal is raised, so a listener that asks IsVipKeyboardSectionUnlocked
    // already gets the new answer.
    Pref::SetVipKeyboardSectionUnlocked(true);
    RaiseVipSectionUnlockChanged();
}
