/*
 * Builds the screen-covering objects that pages and popups stand on. Backdrop makes a switched-off
 * group with a dim image over it, and Popup sets a plate, a title ribbon and, if asked, a close
 * button on such a backdrop. Switching the root on starts both the fade of the dim and the spring
 * of the panel.
 */
#include "content/screens/kit/popup.h"

#include "content/screens/kit/motion.h"
#include "engine/canvas/canvas_tweens.h"

namespace Kit {
namespace {

constexpr float kDimSeconds = 0.15f;
constexpr float kTitleSize = 40;

Label& AddRibbon(SceneObject& panel, const PopupLook& look) {
    // Estimated from the title's byte count, not measured: "Pets" wants 4 * 40 * 0.54 + 80 = 166.4
    // and gets 260. The panel's width less 130 wins over that floor.
    const float wanted = static_cast<float>(look.title.size()) * kTitleSize * 0.54f + 80;
    const float width = std::min(std::max(wanted, 260.0f), look.size.x - 130);
    SceneObject& ribbon = Plate(panel, "Title", Top(0, -5, width, 70), look.ribbon, 26).Object();
    ribbon.SetActive(!look.title.empty());
    return Text(ribbon, look.title, Fill(20, 0, 20, 8), {.size = kTitleSize, .ink = look.ribbon.ink});
}

}  // namespace

PopupParts Popup(SceneObject& parent, std::string name, const PopupLook& look) {
    SceneObject& root = Backdrop(parent, std::move(name));
    // Low by half the ribbon's overhang, so that the whole is centred.
    SceneObject& panel = Plate(root, "_Panel", Center(0, -18, look.size.x, look.size.y), kFrame, 36).Object();
    PopIn(panel);
    Label& title = AddRibbon(panel, look);
    return {root, panel, title, look.closeButton ? &CloseButton(panel, TopRight(15, 8, 62, 66)) : nullptr};
}

SceneObject& Backdrop(SceneObject& parent, std::string name, Color color) {
    SceneObject& root = Group(parent, std::move(name)).SetActive(false);
    Image& dim = root.Add<Image>({.boxes = {{{.color = color}, Vec4(-2)}}, .pointerTarget = true});
    if (color.a < 1) {
        Animate(root, [&dim] {
            dim.SetAlpha(0);
            return Tweens::Fade(dim, 1, kDimSeconds);
        });
    }
    return root;
}

}  // namespace Kit
