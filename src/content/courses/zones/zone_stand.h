#pragma once

#include <string>
#include <string_view>

#include "content/screens/kit/palette.h"
#include "flow/zones/walk_in_zone.h"

/// The scenery that all walk-in zones share.
namespace Zones {

/// How much floor a zone takes, around its position.
inline constexpr float kRadius = 1.4f;

struct StandLook {
    std::string_view title;
    Kit::Palette palette = Kit::kBlue;
    float showHeight = 0;  ///< Of the exhibit's origin above its plinth.
    float showScale = 1;
    bool button = true;
    std::string_view caption;  ///< On the button until the zone writes its own, or on the bar if there is no button.
    std::string_view ownedText = "Step in to wear";
};

struct Stand {
    SceneObject& sign;       ///< A canvas that faces the camera.
    SceneObject& turntable;  ///< Put the exhibit here.
    ZonePanel panel;
};

/// Makes `zone` a glowing pad with its trigger, a plinth at the back with a turntable, and a sign above.
Stand BuildStand(SceneObject& zone, const StandLook& look);

}  // namespace Zones
