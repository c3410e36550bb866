/*
 * Adds the developer aids to a scene in three sets that are called for separately. The pool keys
 * and the readouts are left out altogether without developer mode, while the cheat overlay is
 * always built and only its HackPC component is enabled or disabled by it. The mode is read once,
 * when the objects are made.
 */
#include "content/screens/developer_tools.h"

#include "content/screens/kit/buttons.h"
#include "content/screens/kit/kit.h"
#include "devtools/captures.h"
#include "devtools/cheats.h"
#include "devtools/fps_logger.h"
#include "devtools/nm_link_placer.h"
#include "devtools/test_components.h"
#include "engine/scene/resources.h"
#include "framework/pools/object_pool_data.h"

namespace {

constexpr int kOverlayOrder = 1;
// High, so that the readouts lie over screens of a lower order, the overlay among them.
constexpr int kReadoutOrder = 2000;

class KeptAcrossScenes final : public Component {
    void OnCreate() override { Object().KeepAcrossScenes(); }
};

}  // namespace

void Screens::AddCheats(SceneObject& root) {
    SceneObject& screen = Canvas::AddScreen(root, "DeveloperScreen", kOverlayOrder);
    // Disabled rather than left out without developer mode, because the overlay's Back and Next
    // buttons are connected to it either way.
    auto& cheats = screen.Add<HackPC>();
    cheats.SetEnabled(Engine::Current().IsDeveloper());

    SceneObject& overlay = Kit::Group(screen, "Developer");
    overlay.Add<UIHack>();
    Button& previous = Kit::TextButton(overlay, "Previous", "Back", Kit::Bottom(-66, 136, 120, 56), Kit::kPurple);
    Button& next = Kit::TextButton(overlay, "Next", "Next", Kit::Bottom(66, 136, 120, 56), Kit::kPurple);
    Button& links = Kit::TextButton(overlay, "Links", "Links", Kit::Bottom(0, 200, 120, 56), Kit::kPurple);
    previous.clicked.Connect(cheats, &HackPC::OnPreviousCheckPoint);
    next.clicked.Connect(cheats, &HackPC::OnNextCheckPoint);
    // Logs the course's jump and ladder links whose ends have come off the walkable ground.
    links.clicked.Connect(screen.Add<BrenkX1Tool::NM_Link_Placer>({.parent = root}),
                          &BrenkX1Tool::NM_Link_Placer::CheckBrokenNavMeshLinks);
    screen.Add<HackGUI>({.listUI = {previous.Object(), next.Object(), links.Object()}});
}

void Screens::AddPoolTestKeys(SceneObject& root) {
    const auto* pools = Resources::Find<PimEx::ObjectPoolData>(PimEx::ObjectPoolData::kResource);
    // A missing pool resource also means no keys, since both prefabs are taken from it right here.
    if (!Engine::Current().IsDeveloper() || !pools) return;
    root.Add<PimEx::PoolingObjTest>({.bullet1 = pools->GetPrefab(PimEx::ObjectPoolKey::Bullet),
                                     .vfx = pools->GetPrefab(PimEx::ObjectPoolKey::GlassBreak),
                                     .parent = root.AddChild("PoolTest")});
}

void Screens::AddDeveloperReadouts(SceneObject& root) {
    if (!Engine::Current().IsDeveloper()) return;
    SceneObject& screen = Canvas::AddScreen(root, "DeveloperReadouts", kReadoutOrder);
    // Keeps the screen and all that is added to it below when the scene changes. Nothing here
    // looks for an earlier set, so this is to be called once in a run.
    screen.Add<KeptAcrossScenes>();
    screen.Add<ScreenShot>({.captureKey = "F12"});
    screen.Add<QorExtension::Common::TakeScreenShot>();
    screen.Add<PoolingUITest>();
    Label& readout = Kit::Text(screen, "", Placement::At(Anchor::kBottomLeft, {70, 16}, {130, 24}), {.size = 18});
    screen.Add<AccessorySystem::FPSLogger>({.fpsText = readout});
}
