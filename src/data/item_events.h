#pragma once

#include "engine/core/signal.h"

// What keeps shops and walk-in zones in step: each tells, by catalogue id, that an item became owned or worn. Connect
// when enabled and disconnect when disabled.

namespace ModelSkinShopEvents {
Signal<int>& ModelSkinStateChanged();
inline void RaiseModelSkinStateChanged(int modelId) { ModelSkinStateChanged().Raise(modelId); }
}  // namespace ModelSkinShopEvents

namespace WingSkinShopEvents {
Signal<int>& WingSkinStateChanged();
inline void RaiseWingSkinStateChanged(int wingId) { WingSkinStateChanged().Raise(wingId); }
}  // namespace WingSkinShopEvents

namespace ShoeShopEvents {
Signal<int>& ShoeOwnedStateChanged();
inline void RaiseShoeOwnedStateChanged(int shoeId) { ShoeOwnedStateChanged().Raise(shoeId); }
}  // namespace ShoeShopEvents

namespace KeyboardSkinShopEvents {
Signal<int>& KeyboardSkinStateChanged();
inline void RaiseKeyboardSkinStateChanged(int keyboardId) { KeyboardSkinStateChanged().Raise(keyboardId); }
Signal<>& VipSectionUnlockChanged();
inline void RaiseVipSectionUnlockChanged() { VipSectionUnlockChanged().Raise(); }
bool IsVipKeyboardSectionUnlocked();
/// Saves the flag and tells of it, the first time only.
void MarkVipKeyboardSectionUnlocked();
}  // namespace KeyboardSkinShopEvents

namespace CompanionPetBagEvents {
Signal<int>& PetOwnedStateChanged();
inline void RaisePetOwnedStateChanged(int petId) { PetOwnedStateChanged().Raise(petId); }
}  // namespace CompanionPetBagEvents

namespace JumpEvolutionAttachEvents {
Signal<>& HeadOrLegsChanged();
inline void RaiseHeadOrLegsChanged() { HeadOrLegsChanged().Raise(); }
}  // namespace JumpEvolutionAttachEvents
