#pragma once

#include <span>

#include "content/models/runner/mascot.h"

namespace Models {

struct Skin {
    std::string_view name;
    MascotLook look;
};

/// The first is the mascot as it comes. Each is also the template and the sprite "skins/NAME".
std::span<const Skin> Skins();
/// The first skin's for an unknown name.
const MascotLook& SkinLook(std::string_view name);

/// Registers each skin's body, head and portrait, and the effects and trails that some of them come with.
void RegisterSkins();

}  // namespace Models
