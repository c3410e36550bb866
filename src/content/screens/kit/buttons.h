#pragma once

#include "content/screens/kit/basics.h"
#include "engine/canvas/button.h"

/// `Kit::TextButton(...).clicked.Connect(shop, &Shop::Buy)`. Every click is heard without further ado.
namespace Kit {

/// A plate that can be pressed, with nothing on it. A negative radius suits the height.
Button& PlateButton(SceneObject& parent, std::string name, const Placement& place, const Palette& palette,
                    float radius = -1);
Button& TextButton(SceneObject& parent, std::string name, std::string_view text, const Placement& place,
                   const Palette& palette = kGreen);
/// With a picture before the text, as for a price.
Button& IconTextButton(SceneObject& parent, std::string name, std::string_view icon, std::string_view text,
                       const Placement& place, const Palette& palette = kYellow);
/// With the play icon, for whatever shows an advert.
Button& AdvertButton(SceneObject& parent, std::string name, std::string_view text, const Placement& place,
                     const Palette& palette = kGreen);
/// With a white glyph, square or round.
Button& IconButton(SceneObject& parent, std::string name, std::string_view glyph, const Placement& place,
                   const Palette& palette = kBlue);
Button& RoundButton(SceneObject& parent, std::string name, std::string_view glyph, const Placement& place,
                    const Palette& palette = kBlue);
/// A picture above a caption, like the display's shop button.
Button& TileButton(SceneObject& parent, std::string name, std::string_view icon, std::string_view caption,
                   const Placement& place, const Palette& palette = kYellow);
/// The red round cross, named "Close".
Button& CloseButton(SceneObject& parent, const Placement& place);

/// The text, and the picture, of a button made above.
Label& CaptionOf(const Button& button);
Image& IconOf(const Button& button);

/// Makes the button switch an object on, or off.
void Opens(Button& button, SceneObject& target);
void Closes(Button& button, SceneObject& target);

}  // namespace Kit
