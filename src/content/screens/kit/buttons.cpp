/*
 * Assembles buttons from a plate, a Button component and optional glyphs, pictures and captions.
 * The builders go through PlateButton first, then measure the finished rectangle to scale what
 * lies on it. CaptionOf and IconOf find those children again by name, so the names given in Text,
 * Sticker and Glyph matter here. Opens and Closes connect a click to an object's active state.
 */
#include "content/screens/kit/buttons.h"

namespace Kit {
namespace {

Vec2 SizeOf(const Button& button) { return button.Object().Require<UiRect>().Size(); }

/// The lip is not part of the face, so what is on the face sits a little above the middle.
float LiftOf(const Button& button) { return SizeOf(button).y > 100 ? 4.5f : SizeOf(button).y > 50 ? 3 : 2; }

// The bottom inset is twice the lift, which equals the plate's lip, so the text centres on the
// face. At a height of 78 that is 6, with text of 35.1. The steps in LiftOf are half the lips in
// PlateBoxes and have to change with them.
void AddCaption(Button& button, std::string_view text, float left, const Palette& palette) {
    const float height = SizeOf(button).y;
    Text(button.Object(), text, Fill(left, 0, height * 0.2f, 2 * LiftOf(button)),
         {.size = std::min(height * 0.45f, 38.0f), .ink = palette.ink});
}

Button& WithGlyph(Button& button, std::string_view glyph, const Palette& palette) {
    // The smaller side decides, so the glyph fits an oblong button too: 64 by 68 gives 42.24.
    const float side = std::min(SizeOf(button).x, SizeOf(button).y) * 0.66f;
    Glyph(button.Object(), glyph, Center(0, LiftOf(button) + 1, side, side), palette.ink);
    return button;
}

}  // namespace

Button& PlateButton(SceneObject& parent, std::string name, const Placement& place, const Palette& palette,
                    float radius) {
    SceneObject& object = Group(parent, std::move(name), place);
    // Needs the rectangle made above. A height of 50 gives 15, and from 80 upwards the radius
    // stays at 24. A radius of 0 is kept and gives square corners.
    if (radius < 0) radius = std::min(object.Require<UiRect>().Height() * 0.3f, 24.0f);
    MakePlate(object, palette, radius);
    return object.Add<Button>();
}

Button& TextButton(SceneObject& parent, std::string name, std::string_view text, const Placement& place,
                   const Palette& palette) {
    Button& button = PlateButton(parent, std::move(name), place, palette);
    // The left inset matches the right one in AddCaption, which keeps the text in the middle.
    AddCaption(button, text, SizeOf(button).y * 0.2f, palette);
    return button;
}

Button& IconTextButton(SceneObject& parent, std::string name, std::string_view icon, std::string_view text,
                       const Placement& place, const Palette& palette) {
    Button& button = PlateButton(parent, std::move(name), place, palette);
    const float height = SizeOf(button).y;
    const float side = height * 0.7f;
    // The width limits the margin on narrow buttons. At 288 by 78 it is min(21.84, 20.16) = 20.16,
    // the picture is 54.6 wide, and the caption starts 4 after it, at 78.76.
    const float margin = std::min(height * 0.28f, SizeOf(button).x * 0.07f);
    Sticker(button.Object(), icon, Left(margin + side / 2, LiftOf(button), side, side));
    AddCaption(button, text, margin + side + 4, palette);
    return button;
}

Button& AdvertButton(SceneObject& parent, std::string name, std::string_view text, const Placement& place,
                     const Palette& palette) {
    Button& button = IconTextButton(parent, std::move(name), "icons/advert", text, place, palette);
    // The drawing has an outline of its own.
    IconOf(button).settings.outline = 0;
    return button;
}

Button& IconButton(SceneObject& parent, std::string name, std::string_view glyph, const Placement& place,
                   const Palette& palette) {
    return WithGlyph(PlateButton(parent, std::move(name), place, palette), glyph, palette);
}

Button& RoundButton(SceneObject& parent, std::string name, std::string_view glyph, const Placement& place,
                    const Palette& palette) {
    return WithGlyph(PlateButton(parent, std::move(name), place, palette, kRound), glyph, palette);
}

Button& TileButton(SceneObject& parent, std::string name, std::string_view icon, std::string_view caption,
                   const Placement& place, const Palette& palette) {
    Button& button = PlateButton(parent, std::move(name), place, palette, 20);
    const Vec2 size = SizeOf(button);
    const float side = std::min(size.x, size.y) * 0.8f;
    // Raised by 11% of the height to leave room for the caption below.
    Sticker(button.Object(), icon, Center(0, size.y * 0.11f, side, side));
    Text(button.Object(), caption, Bottom(0, 10, size.x, 28), {.size = 21});
    return button;
}

Button& CloseButton(SceneObject& parent, const Placement& place) {
    return RoundButton(parent, "Close", "icons/cross", place, kRed);
}

// Works only for buttons with a child called "Text"; those from IconButton and RoundButton have
// none.
Label& CaptionOf(const Button& button) { return Ref(button.Object().Find("Text"))->Require<Label>(); }

// Plain text buttons have no such child. The image may come from Sticker or Glyph, as both call it
// "Icon".
Image& IconOf(const Button& button) { return Ref(button.Object().Find("Icon"))->Require<Image>(); }

void Opens(Button& button, SceneObject& target) {
    button.clicked.Connect(target, [&target] { target.SetActive(true); });
}

// The lambda holds a plain reference to the target, which is why the target is also named as the
// listener. A button inside the target hides itself too, so something else must reopen it.
void Closes(Button& button, SceneObject& target) {
    button.clicked.Connect(target, [&target] { target.SetActive(false); });
}

}  // namespace Kit
