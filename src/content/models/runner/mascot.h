#pragma once

#include <string_view>

#include "content/models/rig.h"

namespace Models {

/// One way of dressing the mascot, a hooded little aviator with a scarf.
struct MascotLook {
    Color suit = 0xFFAE38;
    Color accent = 0x1FC7C0;  ///< Scarf and shoes.
    /// Dresses the "Skull", whose origin is the middle of a head 1.12 m wide and 0.94 m tall.
    void (*headgear)(SceneObject& skull, const MascotLook& look) = nullptr;
    /// Dresses the back of the "Spine", whose origin is 0.5 m above the ground.
    void (*back)(SceneObject& spine, const MascotLook& look) = nullptr;
};

/// The figure alone (see MakeRunner): 1.75 m tall without headgear, feet at the origin, facing +z. Beside the bones of
/// RunnerAnimations it has "HeadTop", "LeftHand", "RightHand", "LeftFoot", "RightFoot" and "Point_Spine_Back".
void BuildMascot(SceneObject& figure, const MascotLook& look);
/// The head alone, on a neck at the origin.
void BuildMascotHead(SceneObject& neck, const MascotLook& look);

/// The mascot held in one moment of one of its states, for pictures and statues.
Model PosedMascot(const MascotLook& look, std::string_view state = "Idle", float phase = 0);

}  // namespace Models
