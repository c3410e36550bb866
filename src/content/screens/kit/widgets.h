#pragma once

#include "content/screens/kit/buttons.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"

namespace Kit {

struct PillParts {
    SceneObject& root;
    Image& icon;
    Label& text;
};
/// A dark capsule with text, and a small picture before it unless `icon` is empty.
PillParts Pill(SceneObject& parent, std::string_view icon, std::string_view text, const Placement& place,
               Color color = kInk.WithAlpha(0.72f));
/// A pill for time that is running out: a needle swings on its clock face.
PillParts TimerPill(SceneObject& parent, std::string_view text, const Placement& place,
                    Color color = kInk.WithAlpha(0.72f));
/// A currency's pill, with its picture hanging over the left end. About 126 by 38.
PillParts Counter(SceneObject& parent, std::string name, std::string_view icon, const Placement& place);

struct BarParts {
    SceneObject& root;
    Image& fill;  ///< Starts empty: SetFillAmount.
    Label& text;  ///< Starts empty.
};
BarParts Bar(SceneObject& parent, std::string name, const Placement& place, const Palette& palette = kGreen);
/// A dark disc, or rounded box, that covers a share of its parent clockwise: a cooldown. Starts empty.
Image& RadialCover(SceneObject& parent, const Placement& place = Fill(), float radius = kRound);

/// A small plate with a word: "NEW", "EPIC". Its object is the text's parent.
Label& Badge(SceneObject& parent, std::string_view text, const Placement& place, const Palette& palette = kRed);
/// The pulsing red "!" on the parent's top right corner.
SceneObject& AlertDot(SceneObject& parent);

/// A control with two looks: switch `on` on to show the second.
struct ToggleParts {
    Button& button;
    SceneObject& on;
};
/// `on` starts hidden.
ToggleParts Tab(SceneObject& parent, std::string name, std::string_view text, const Placement& place);
/// About 112 by 56.
ToggleParts Switch(SceneObject& parent, std::string name, const Placement& place);

/// About 56 high, for the finger; the track is thinner. Its fill is `settings.fill`.
Slider& SliderBar(SceneObject& parent, std::string name, const Placement& place);

inline constexpr Vec2 kCellSize{149, 146};
/// The marks start hidden. Put a name or price in `footer` with Pill(footer, icon, text, Fill(), kInk).
struct CellParts {
    Button& button;
    Image& plate;
    Image& picture;
    SceneObject& footer;
    SceneObject& selected;
    SceneObject& tick;
    SceneObject& lock;
};
/// Makes `cell` itself an item's cell, so that it can be a template's recipe.
CellParts MakeCell(SceneObject& cell, const Palette& palette = kCellBlue, Vec2 size = kCellSize);

/// Each returns the content: add the items to it. The ScrollView is on its parent.
SceneObject& ScrollGrid(SceneObject& parent, const Placement& place, Vec2 cellSize = kCellSize, float spacing = 12);

}  // namespace Kit
