#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/graphic.h"
#include "engine/graphics/paint/draw_styles.h"

/// UTF-8 text, drawn smaller where it would not fit its rectangle.
class Label final : public Graphic {
public:
    struct Settings {
        std::string text;
        TextStyle style;
    } settings;

    const std::string& Text() const { return settings.text; }
    /// Costs no more than a copy of the characters.
    void SetText(std::string_view text) { settings.text = text; }

    Color GetColor() const override { return settings.style.color; }
    /// The outline fades with its alpha.
    void SetColor(Color color) override { settings.style.color = color; }
    void Paint(DrawList& list, const Rect& rect, bool greyed) override;
};
