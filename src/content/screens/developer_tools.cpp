#include "content/screens/developer_tools.h"

#include "content/screens/kit/buttons.h"
#include "content/screens/kit/kit.h"
#include "devtools/captures.h"
#include "devtools/cheats.h"
#include "devtools/fps_logger.h"

namespace {

constexpr int kOverlayOrder = 1;
constexpr int kReadoutOrder = 2000;

class KeptAcrossScenes final : public Component {
    void OnCreate() override { Object().KeepAcrossScenes(); }
};

}  // namespace

void Screens::AddCheats(SceneObject& root) {
    SceneObject& screen = Canvas::AddScreen(root, "DeveloperScreen", kOverlayOrder);
    auto& cheats = screen.Add<HackPC>();
    cheats.SetEnabled(Engine::Current().IsDeveloper());

    SceneObject& overlay = Kit::Group(screen, "Developer");
    overlay.Add<UIHack>();
    Button& previous = Kit::TextButton(overlay, "Previous", "Back", Kit::Bottom(-66, 136, 120, 56), Kit::kPurple);
    Button& next = Kit::TextButton(overlay, "Next", "Next", Kit::Bottom(66, 136, 120, 56), Kit::kPurple);
    previous.clicked.Connect(cheats, &HackPC::OnPreviousCheckPoint);
    next.clicked.Connect(cheats, &HackPC::OnNextCheckPoint);
    screen.Add<HackGUI>({.listUI = {previous.Object(), next.Object()}});
}

void Screens::AddDeveloperReadouts(SceneObject& root) {
    if (!Engine::Current().IsDeveloper()) return;
    SceneObject& screen = Canvas::AddScreen(root, "DeveloperReadouts", kReadoutOrder);
    screen.Add<KeptAcrossScenes>();
    screen.Add<ScreenShot>({.captureKey = "F12"});
    Label& readout = Kit::Text(screen, "", Placement::At(Anchor::kBottomLeft, {70, 16}, {130, 24}), {.size = 18});
    screen.Add<AccessorySystem::FPSLogger>({.fpsText = readout});
}
