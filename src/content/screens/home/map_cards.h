#pragma once

#include <string_view>

#include "data/scene_type.h"

class SceneObject;

namespace Screens {

struct MapBlurb {
    SceneType map;
    std::string_view title;
    std::string_view hint;  ///< Read while the map loads.
};

/// Empty texts for a scene that is no map.
MapBlurb BlurbOf(SceneType map);

/// A grid with a card for every map, in the order that the server's lists refer to.
SceneObject& AddMapCards(SceneObject& parent);

}  // namespace Screens
