/*
 * Lists the dressers that a MascotLook can point to, one set for the skull and one for the spine.
 * They share the signature of its `headgear` and `back` pointers, so any of a set can be swapped
 * for another; BuildMascot calls the chosen one with the bone to dress and the look itself.
 */
#pragma once

#include "content/models/runner/mascot.h"

/// What a MascotLook can wear on its head.
namespace Models::Headgear {

void Aviator(SceneObject& skull, const MascotLook& look);
void Propeller(SceneObject& skull, const MascotLook& look);
void Headphones(SceneObject& skull, const MascotLook& look);
// Takes its colours from fixed values and ignores the look, as do Crown, ChefHat, WizardHat and
// Halo; the parameter is there to fit the pointer.
void Sprout(SceneObject& skull, const MascotLook& look);
void Crown(SceneObject& skull, const MascotLook& look);
void BearEars(SceneObject& skull, const MascotLook& look);
void PartyHat(SceneObject& skull, const MascotLook& look);
void Horns(SceneObject& skull, const MascotLook& look);
void ChefHat(SceneObject& skull, const MascotLook& look);
void WizardHat(SceneObject& skull, const MascotLook& look);
void TopHat(SceneObject& skull, const MascotLook& look);
void Halo(SceneObject& skull, const MascotLook& look);
void CatEars(SceneObject& skull, const MascotLook& look);
void Antenna(SceneObject& skull, const MascotLook& look);
void BobbleHat(SceneObject& skull, const MascotLook& look);
void Orbit(SceneObject& skull, const MascotLook& look);

}  // namespace Models::Headgear

/// What it can wear on its back, the side that the player sees most.
namespace Models::Backs {

void StarPack(SceneObject& spine, const MascotLook& look);
void HeartPack(SceneObject& spine, const MascotLook& look);
void Speaker(SceneObject& spine, const MascotLook& look);
void Flower(SceneObject& spine, const MascotLook& look);
void Cape(SceneObject& spine, const MascotLook& look);
void Bobtail(SceneObject& spine, const MascotLook& look);
void LongTail(SceneObject& spine, const MascotLook& look);
void SpikedTail(SceneObject& spine, const MascotLook& look);
void Bow(SceneObject& spine, const MascotLook& look);
// Ignores the look, like Bobtail, so the key stays gold whatever the accent.
void WindUpKey(SceneObject& spine, const MascotLook& look);
void AirTanks(SceneObject& spine, const MascotLook& look);

}  // namespace Models::Backs
