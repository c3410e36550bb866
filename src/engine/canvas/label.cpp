/*
 * Draws the text with an opaque style colour and applies the label's alpha as a fade on the list,
 * between Save and Restore so that later drawing is not faded too.
 */
#include "engine/canvas/label.h"

#include "engine/graphics/paint/draw_list.h"

void Label::Paint(DrawList& list, const Rect& rect, bool greyed) {
    if (settings.text.empty() || Alpha() <= 0) return;
    TextStyle style = settings.style;
    style.shrinkToFit = true;
    style.color.a = 1;
    if (greyed) style.outlineColor = Greyed(style.outlineColor);
    list.Save();
    list.Fade(Alpha());
    list.DrawText(rect, settings.text, style);
    list.Restore();
}
