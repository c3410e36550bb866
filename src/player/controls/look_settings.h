#pragma once

class FollowCamera;
class UIVirtualLook;

/// The saved look speed and field of view. Until one is saved, the scene's own value is stored as the saved one.
namespace LookSettings {

void LoadOrStoreFieldOfView(FollowCamera& camera);
void LoadOrStoreSpeed(UIVirtualLook& look);

}  // namespace LookSettings
