#pragma once

#include <cctype>
#include <string>
#include <string_view>

inline constexpr std::string_view kProductName = "Skyhop";

namespace QorExtensions {

/// In lower case and with underscores for blanks, fit for a file name.
inline std::string ProductNameSimplified(std::string_view name = kProductName) {
    std::string simple;
    for (const unsigned char letter : name) simple += letter == ' ' ? '_' : static_cast<char>(std::tolower(letter));
    return simple;
}

}  // namespace QorExtensions
