#pragma once

#include <string_view>

#include "engine/core/color.h"

namespace Models {

/// The sky to show behind a map's picture, which has none of its own.
struct PictureBackdrop {
    Color top = 0x48B4FF;
    Color bottom = 0xC0EEFF;
};

/// By the map's SceneType name.
PictureBackdrop BackdropOf(std::string_view map);

/// Registers "maps/NAME/picture", a little diorama of each map.
void RegisterMapPictures();

}  // namespace Models
