#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace PimEx {

/// A colour tag for rich-text log lines: `name % Colorize::kYellow`.
class Colorize {
public:
    explicit Colorize(Color color);
    /// `hex` carries its own "#".
    explicit Colorize(std::string_view hex);

    static const Colorize kRed, kYellow, kGreen, kBlue, kCyan, kMagenta;
    static const Colorize kOrange, kOlive, kPurple, kDarkRed, kDarkGreen, kDarkOrange, kGold, kGray;

    friend std::string operator%(std::string_view text, const Colorize& color) {
        return color._prefix + std::string(text) + "</color>";
    }

private:
    std::string _prefix;
};

}  // namespace PimEx
