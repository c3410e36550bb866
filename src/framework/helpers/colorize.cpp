/*
 * Builds the opening tag once per colour, so that colouring a text is plain joining. Numeric
 * colours are first turned into hexadecimal text and then take the same path as the named ones.
 */
#include "framework/helpers/colorize.h"

#include <fmt/format.h>

namespace PimEx {
namespace {

// Clamping keeps the result within 0 to 255, so each channel fills exactly two hexadecimal digits.
int ToByte(float channel) { return RoundToInt(Clamp01(channel) * 255); }

}  // namespace

Colorize::Colorize(Color color)
    : Colorize(fmt::format("#{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b))) {}

Colorize::Colorize(std::string_view hex) : _prefix(fmt::format("<color={}>", hex)) {}

const Colorize Colorize::kRed(Color{1, 0, 0});
// Comes out as "#FFEB04", since the channels scale to 255, 235 and 4.
const Colorize Colorize::kYellow(Color{1, 0.92156863f, 0.015686275f});
const Colorize Colorize::kGreen(Color{0, 1, 0});
const Colorize Colorize::kBlue(Color{0, 0, 1});
const Colorize Colorize::kCyan(Color{0, 1, 1});
const Colorize Colorize::kMagenta(Color{1, 0, 1});
const Colorize Colorize::kOrange("#FFA500");
const Colorize Colorize::kOlive("#808000");
const Colorize Colorize::kPurple("#800080");
const Colorize Colorize::kDarkRed("#8B0000");
const Colorize Colorize::kDarkGreen("#006400");
const Colorize Colorize::kDarkOrange("#FF8C00");
const Colorize Colorize::kGold("#FFD700");
const Colorize Colorize::kGray("#808080");

}  // namespace PimEx
