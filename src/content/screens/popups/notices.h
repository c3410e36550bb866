#pragma once

class GuiManager;
class SceneObject;

namespace Screens {

/// What lies above all else in any scene with a hub: the Wi-Fi popup, the toast, and the black cover and notice for
/// adverts. Outside a map the hub is `canvas.Add<GuiManager>({.isGameplay = false})`.
void AddNotices(SceneObject& canvas, GuiManager& gui);

/// Opens by itself when the scene starts on a muted device. It is a card beside the gear that blocks nothing, since a
/// machine without a sound device would meet it on every visit.
void AddMutePopup(SceneObject& parent);

}  // namespace Screens
