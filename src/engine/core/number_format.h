#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Formats by a picture such as "0", "00", "0.00", "0.##" or "#,##0": '0' is a digit always shown, '#' one shown when
/// it matters, and a comma groups thousands. Halves round away from zero.
std::string FormatNumber(double value, std::string_view picture);
std::string FormatNumber(float value, std::string_view picture);
inline std::string FormatNumber(int value, std::string_view picture) {
    return FormatNumber(static_cast<double>(value), picture);
}

/// The whole text as a decimal integer; a sign and surrounding white space are allowed.
std::optional<int> ParseInt(std::string_view text);
