#pragma once

#include "engine/core/ref.h"

class GameManager;
class GuiManager;
class SceneObject;
struct MapScene;

namespace Screens {

/// The screens of a map, and the places in them where further buttons and screens go.
struct MapScreens {
    MapScene& map;
    GameManager& session;
    GuiManager& gui;

    // Layers that cover the screen, back to front.
    SceneObject& hud;
    SceneObject& pages;    ///< Shops and other screens that the player opens.
    SceneObject& popups;   ///< What the game opens, above any page.
    SceneObject& effects;  ///< Flying rewards: above the popups, below the toast.

    // Columns of the display. Each lines its active children up from the top, so give them only a size.
    Ref<SceneObject> menu;      ///< On the left: three tiles of kTileWidth by kTileHeight.
    Ref<SceneObject> menuMore;  ///< Beside it: three more.
    Ref<SceneObject> offers;    ///< Beside the boosters: three tiles.
    Ref<SceneObject> status;    ///< At the top, under the play time: rows up to 480 wide.

    Ref<SceneObject> coinCounter;
    Ref<SceneObject> diamondCounter;
    Ref<SceneObject> cupCounter;  ///< Only in the jump-evolution mode.
};

inline constexpr float kTileWidth = 80;
inline constexpr float kTileHeight = 84;

/// Adds the hub and every screen of a map, and wires them to its session, player, controls and finish.
void AddMapScreens(MapScene& map);

}  // namespace Screens
