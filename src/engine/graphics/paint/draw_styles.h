#pragma once

#include <optional>

#include "engine/core/color.h"

/// The part of a box or sprite that is shown.
struct FillAmount {
    enum class From {
        Left,
        Right,
        Bottom,
        Top,
        Clockwise,  ///< Both sweeps start at twelve o'clock.
        CounterClockwise,
    };

    float amount = 1;
    From from = From::Left;
};

/// A rounded rectangle. A button is a few of them on top of one another.
struct BoxStyle {
    Color color = kWhite;
    std::optional<Color> bottomColor;  ///< Makes a vertical gradient.
    float radius = 0;                  ///< Cut down to half the shorter side, so a large one gives a pill or a disc.
    float stroke = 0;                  ///< Above 0, only a line this wide just inside the edge.
    float softness = 0;                ///< Blurs the edge over about this width, for shadows.
    float rays = 0;                    ///< The strength of a white sunburst from the middle; 1 is usual.
    float raysTurn = 0;                ///< Degrees.
    FillAmount fill;
};

struct SpriteStyle {
    Color tint = kWhite;
    bool keepAspect = true;   ///< Centred within the rectangle rather than stretched.
    bool silhouette = false;  ///< The tint alone, in the sprite's shape.
    FillAmount fill;
};

enum class TextAlign { Left, Center, Right };
enum class TextAnchor { Top, Middle, Bottom };

struct TextStyle {
    float size = 24;  ///< Of the font; a line is 1.25 times as high.
    Color color = kWhite;
    std::optional<Color> bottomColor;  ///< Makes a vertical gradient over each line.
    float outline = 0;                 ///< About a ninth of the size looks right; at most a fifth is drawn.
    Color outlineColor = 0x35225E;
    float shadow = 0;  ///< A copy in the outline's colour, this far below. About a twelfth of the size looks right.
    TextAlign align = TextAlign::Center;
    TextAnchor anchor = TextAnchor::Middle;
    bool wrap = false;         ///< Breaks lines at the rectangle's width. A line feed always breaks.
    bool shrinkToFit = false;  ///< Draws smaller rather than overflow the width, or when wrapping the height.
};

enum class LinePattern { Solid, Soft, Dashes, Arrows };
