/*
 * Turns numbers into text by a picture, and text into whole numbers. Format takes the significant
 * digits from fmt in scientific notation, lays them out as plain digits with a known place for the
 * decimal point, rounds that string by hand, then trims or pads both sides as the picture asks. It
 * reads the exponent with ParseInt, which accepts the plus sign that fmt writes.
 */
#include "engine/core/number_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

/// Rounds the decimal digits that the type really carries, so that 2.675 shows as 2.68 and not as its binary neighbour.
std::string Format(double value, int significantDigits, std::string_view picture) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

    const std::string_view wholePicture = picture.substr(0, picture.find('.'));
    const std::string_view fractionPicture = picture.substr(std::min(wholePicture.size() + 1, picture.size()));
    const auto zeros = [](std::string_view part) { return static_cast<std::size_t>(std::ranges::count(part, '0')); };

    fmt::memory_buffer written;
    fmt::format_to(std::back_inserter(written), "{:.{}e}", std::abs(value), significantDigits - 1);
    const std::string_view scientific(written.data(), written.size());
    const std::size_t mark = scientific.find('e');
    const int exponent = *ParseInt(scientific.substr(mark + 1));
    // The leading zeros give a carry somewhere to go, and put small numbers in their place.
    const auto padding = static_cast<std::size_t>(1 + std::max(0, -exponent));
    // The decimal point falls after this many digits: 2.675 is laid out as 02675 with two whole
    // digits, and under "0.00" the last 5 lifts the 7, giving 02.68.
    const auto wholeCount = static_cast<std::size_t>(2 + std::max(0, exponent));
    const std::size_t kept = wholeCount + fractionPicture.size();
    std::string digits = std::string(padding, '0') + scientific[0];
    digits += scientific.substr(2, std::min(mark - 2, kept));
    digits.resize(kept + 1, '0');
    if (digits[kept] >= '5') {
        // The first digit is a zero, so a run of nines stops there at the latest: 9.99 under "0.0"
        // goes from 0999 to 100, shown as 10.0.
        std::size_t carry = kept;
        while (digits[--carry] == '9') digits[carry] = '0';
        ++digits[carry];
    }
    digits.resize(kept);

    std::string whole = digits.substr(0, wholeCount);
    whole.erase(0, whole.find_first_not_of('0'));
    if (whole.size() < zeros(wholePicture)) whole.insert(0, zeros(wholePicture) - whole.size(), '0');
    if (wholePicture.find(',') != std::string_view::npos) {
        for (std::size_t group = whole.size(); group > 3;) whole.insert(group -= 3, 1, ',');
    }
    std::string fraction = digits.substr(wholeCount);
    while (fraction.size() > zeros(fractionPicture) && fraction.back() == '0') fraction.pop_back();

    // A value that rounds to nothing loses its sign: -0.001 under "0.00" gives 0.00.
    const bool negative = value < 0 && digits.find_first_not_of('0') != std::string::npos;
    return fmt::format("{}{}{}{}", negative ? "-" : "", whole, fraction.empty() ? "" : ".", fraction);
}

}  // namespace

std::string FormatNumber(double value, std::string_view picture) { return Format(value, 15, picture); }
std::string FormatNumber(float value, std::string_view picture) { return Format(value, 7, picture); }

std::optional<int> ParseInt(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    text = text.substr(0, text.find_last_not_of(kSpace) + 1);
    // from_chars accepts a minus but no plus, so one plus is dropped here; in "+-5" it stays and
    // makes the parse fail.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Blank text, trailing characters and numbers outside int all end here.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}
