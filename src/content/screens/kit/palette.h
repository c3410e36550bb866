#pragma once

#include "engine/core/color.h"

namespace Kit {

/// The colours of one raised plate.
struct Palette {
    Color top;
    Color bottom;
    Color lip;
    Color ink;  ///< Outlines the text and glyphs on it.
};

inline constexpr Color kInk = 0x35225E;
inline constexpr Color kDim = Color(0x24144A).WithAlpha(0.66f);
inline constexpr Color kLemon = 0xFFDD55;

inline constexpr Palette kGreen{0x8CEB4B, 0x46C432, 0x2A8F2B, 0x1E7024};   ///< Accepts.
inline constexpr Palette kBlue{0x5CD0FF, 0x2E9BF5, 0x1D68C8, 0x17509E};    ///< Neutral.
inline constexpr Palette kYellow{0xFFE14D, 0xFFB020, 0xD67A12, 0x8A4410};  ///< Coins and titles.
inline constexpr Palette kRed{0xFF7A70, 0xF0404C, 0xB02438, 0x8E1A30};     ///< Closes.
inline constexpr Palette kPink{0xFF8FC8, 0xF7559F, 0xBD2F78, 0x8F1F5A};
inline constexpr Palette kPurple{0xB78CFF, 0x8A5CF0, 0x5E3ABD, kInk};
inline constexpr Palette kFrame{0x9C74FA, 0x7C50E6, 0x5634B0, kInk};  ///< A popup's body.
inline constexpr Palette kMuted{0x7654D8, 0x6442C4, 0x472C98, kInk};  ///< A tab at rest, a quiet button.
inline constexpr Palette kCream{0xFFFFFF, 0xFFF3E0, 0xD9BFD8, kInk};  ///< Cards.
inline constexpr Palette kPearl{0xFFFFFF, 0xE4DEF8, 0xA99BD8, kInk};  ///< Knobs.

// Pale plates that an item's picture stands out on.
inline constexpr Palette kCellBlue{0xC8F0FF, 0x84D0FF, 0x4A9CE0, kInk};
inline constexpr Palette kCellGreen{0xDDFBC8, 0x9BE58A, 0x54B257, kInk};
inline constexpr Palette kCellPurple{0xF0DCFF, 0xC9A4FF, 0x9468E0, kInk};
inline constexpr Palette kCellPink{0xFFE0F0, 0xFFA3CF, 0xE0679F, kInk};
inline constexpr Palette kCellGold{0xFFF4B8, 0xFFD060, 0xE09A28, kInk};

}  // namespace Kit
