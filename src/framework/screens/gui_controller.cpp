/*
 * Looks screens up by name, making a missing one from its template, and passes open and close
 * requests to them. The show and hide calls by name share one lookup that logs an error when no
 * screen results.
 */
#include "framework/screens/gui_controller.h"

#include "engine/graphics/camera.h"
#include "engine/scene/resources.h"

namespace QorExtension::GUI {

BaseGUI* GUIController::GetGUI(const std::string& guiName) {
    // Adds an empty entry for a new name. It stays empty if loading fails, so the next call tries
    // again.
    Ref<BaseGUI>& screen = _listGuis[guiName];
    if (screen) return screen.Get();
    Log::Info("[GuiController] Instantiate GUI: {}", guiName);
    // With the default path, "Shop" loads "GUI/Shop".
    if (const auto source = Resources::Load<Template>(settings.uiPath + guiName)) {
        screen = Instantiate(source, &Object()).SetName(guiName).Get<BaseGUI>();
    }
    return screen.Get();
}

BaseGUI* GUIController::GetOrReport(const std::string& guiName) {
    BaseGUI* screen = GetGUI(guiName);
    if (!screen) Log::Error("[GuiController] Not exist GUI: {}", guiName);
    return screen;
}

void GUIController::ShowGUI(const std::string& guiName, std::span<const std::any> pars) {
    if (BaseGUI* screen = GetOrReport(guiName)) screen->Open(pars, {});
}

void GUIController::ShowGUI(const std::string& guiName) {
    BaseGUI* screen = GetOrReport(guiName);
    if (!screen) return;
    Log::Info("[GuiController] Open gui: {}", guiName);
    screen->Open({}, {});
}

void GUIController::HideGUI(const std::string& guiName) {
    if (BaseGUI* screen = GetOrReport(guiName)) screen->Close({});
}

void GUIController::HideAllGUI() {
    for (const auto& [name, screen] : _listGuis) {
        // Entries can be empty after a failed load or once their screen is destroyed.
        if (screen) screen->Close({});
    }
}

void GUIController::OnChangeScene() { _mainCamera = Camera::Main(); }

}  // namespace QorExtension::GUI
