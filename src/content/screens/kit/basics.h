#pragma once

#include <string>
#include <string_view>

#include "content/screens/kit/palette.h"
#include "content/screens/kit/places.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"

/// Every builder adds a child to `parent` and returns its main component; `.Object()` takes further children.
namespace Kit {

/// An empty rectangle. Start the name with '_' to keep it out of the paths of the buttons below it.
SceneObject& Group(SceneObject& parent, std::string name, const Placement& place = Fill());
/// These arrange their active children, centred unless `align` says otherwise.
SceneObject& Row(SceneObject& parent, const Placement& place, float spacing, Vec2 align = Anchor::kCenter);
SceneObject& Column(SceneObject& parent, const Placement& place, float spacing, Vec2 align = Anchor::kCenter);

struct TextLook {
    float size = 24;
    Color color = kWhite;
    Color ink = kInk;    ///< The outline's colour.
    float outline = -1;  ///< Negative suits the size; 0 is none.
    Vec2 align = Anchor::kCenter;
    bool wrap = false;
};
/// Dark text without an outline, for cream wells and cards.
constexpr TextLook Dark(float size, bool wrap = false) {
    return {.size = size, .color = kInk, .outline = 0, .wrap = wrap};
}
/// White text without an outline, for pills.
constexpr TextLook Plain(float size) { return {.size = size, .outline = 0}; }

/// Shrinks to fit its box.
Label& Text(SceneObject& parent, std::string_view text, const Placement& place, const TextLook& look = {});

// `icon` is a sprite's path ("icons/coin"), loaded when first drawn; it may be empty, for code to set a sprite.
// The white glyphs are the files of assets/icons/: "icons/home", "icons/gear", "icons/lock", "icons/tick"...

/// As it is, keeping its proportions.
Image& Picture(SceneObject& parent, std::string_view icon, const Placement& place);
/// With a thin outline, for a picture of a model.
Image& Sticker(SceneObject& parent, std::string_view icon, const Placement& place);
/// A white glyph, tinted, with a bold outline.
Image& Glyph(SceneObject& parent, std::string_view icon, const Placement& place, Color ink = kInk,
             Color color = kWhite);

/// A radius that makes any box fully round.
inline constexpr float kRound = 1000;

/// A flat rounded box.
Image& Box(SceneObject& parent, const Placement& place, Color color, float radius = kRound);
/// A raised plate with outline, lip, gloss and shadow: the body of every button, card and popup. It blocks pointers.
Image& Plate(SceneObject& parent, std::string name, const Placement& place, const Palette& palette, float radius = 24);
/// The same on an object that already has its rectangle.
Image& MakePlate(SceneObject& object, const Palette& palette, float radius = 24);
void Repaint(Image& plate, const Palette& palette);
/// A sunken, outlined area inside a popup: cream unless coloured.
Image& Well(SceneObject& parent, const Placement& place, Color top = 0xFFF6E6, Color bottom = 0xFFEBD6,
            float radius = 22);
/// Slowly turning sun rays that fade outwards, to lie behind a prize.
Image& Rays(SceneObject& parent, const Placement& place, Color color = kWhite.WithAlpha(0.35f));
/// A coloured well with rays: where a popup shows what it offers.
Image& Showcase(SceneObject& parent, const Placement& place, Color top = 0x38A8FF, Color bottom = 0xA8E8FF);

/// Registers the files of assets/icons/ as the sprites "icons/NAME".
void RegisterIcons();

}  // namespace Kit
