#pragma once

#include <span>
#include <string_view>

#include "content/models/runner/mascot.h"

/// The models of the wardrobe that ships with the game.
namespace Wardrobe {

/// Each is built about its equip point: the top of the head, the hips (for body and feet), a hand or the spine.
struct Wearable {
    std::string_view name;
    void (*build)(SceneObject& item);
    float iconYaw = 18;
};
std::span<const Wearable> Wearables();

/// Their heads and backs are left free for wearables.
struct Character {
    std::string_view name;
    Models::MascotLook look;
};
std::span<const Character> Characters();

}  // namespace Wardrobe
