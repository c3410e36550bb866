#pragma once

#include <span>

#include "content/models/runner/mascot.h"

namespace Models {

struct Skin {
    std::string_view name;
    MascotLook look;
};

/// The first is the mascot as it comes.
std::span<const Skin> Skins();
/// The first skin's for an unknown name.
const MascotLook& SkinLook(std::string_view name);

/// Registers "skins/NAME/body", "/head" and "/icon", and the effects and trails that some of them come with.
void RegisterSkins();

}  // namespace Models
