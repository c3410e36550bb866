#pragma once

struct MapScene;

namespace Bots {

/// Gives a map its navigation mesh, links, waypoints and bots, all worked out from its course's route.
void AddToMap(MapScene& map);

}  // namespace Bots
