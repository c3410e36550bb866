#pragma once

#include <map>
#include <string>

#include "engine/graphics/screen.h"
#include "framework/screens/base_gui.h"
#include "framework/singletons/singleton.h"

class Camera;

namespace QorExtension::GUI {

/// Opens and hides screens by name, making each from its template on first use.
class GUIController final : public Common::Singleton<GUIController> {
public:
    struct Settings {
        std::string uiPath = "GUI/";  ///< Where the templates are among the resources.
    } settings;

    /// Null when there is no such template.
    BaseGUI* GetGUI(const std::string& guiName);
    void ShowGUI(const std::string& guiName, std::span<const std::any> pars);
    void ShowGUI(const std::string& guiName);
    void HideGUI(const std::string& guiName);
    void HideAllGUI();

    /// Takes the new scene's main camera. Canvases follow the main camera by themselves.
    void OnChangeScene();
    Camera* MainCamera() const { return _mainCamera.Get(); }

private:
    /// Its screens are looked at, not touched, for long stretches.
    void SetUp() override {
        Screen::SetSleepTimeout(Screen::SleepTimeout::NeverSleep);
        OnChangeScene();
    }
    BaseGUI* GetOrReport(const std::string& guiName);

    std::map<std::string, Ref<BaseGUI>> _listGuis;
    Ref<Camera> _mainCamera;
};

}  // namespace QorExtension::GUI
