/*
 * Turns amounts into short texts by dividing by powers of a thousand and adding a suffix.
 * Floating-point amounts are divided directly; big integers stay in integer arithmetic, so size
 * costs no precision.
 */
#include "ui/number_shorten_format.h"

#include <array>
#include <cmath>

#include "engine/core/big_integer.h"
#include "engine/core/number_format.h"

namespace {

constexpr std::array kSuffixes{"", "K", "M", "B", "T", "Q", "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah"};
// The index of "aa"; larger amounts keep that suffix and grow in digits.
constexpr std::size_t kLastLongSuffix = 6;

template <class Real>
std::string Shorten(Real amount) {
    if (!std::isfinite(amount)) return "0";
    // Negative amounts end here too, so they are never shortened.
    if (amount < 1000) return FormatNumber(amount, "0.##");
    if (amount < Real(1e6)) return FormatNumber(amount / Real(1e3), "0.#") + "K";
    if (amount < Real(1e9)) return FormatNumber(amount / Real(1e6), "0.#") + "M";
    return FormatNumber(amount / Real(1e9), "0.#") + "B";
}

}  // namespace

namespace NumberShortenFormat {

std::string FormatShorten(int amount) {
    return amount < 1000 ? std::to_string(amount) : Shorten(static_cast<float>(amount));
}
std::string FormatShorten(float amount) { return Shorten(amount); }
std::string FormatShorten(double amount) { return Shorten(amount); }

std::string FormatLong(std::int64_t amount) { return FormatLong(static_cast<double>(amount)); }

std::string FormatLong(double amount) {
    std::size_t suffix = 0;
    // 2500000 is divided twice, giving 2.5 and "M".
    for (; amount >= 1000 && suffix < kLastLongSuffix; ++suffix) amount /= 1000;
    return FormatNumber(amount, "0.##") + kSuffixes[suffix];
}

std::string FormatLongPetGoldBonus(double amount) { return "x" + FormatLong(amount); }

std::string FormatBigInteger(const BigInteger& amount) {
    if (amount < 1000) return amount.ToString();
    // Seven digits, as in 1234567, give (7 - 1) / 3 = 2, so "M".
    const std::size_t suffix = std::min((amount.ToString().size() - 1) / 3, kSuffixes.size() - 1);
    const BigInteger hundredth = BigInteger::Pow(1000, static_cast<unsigned>(suffix)) / 100;
    // Rounds to the nearest hundredth of the unit: (1234567 + 5000) / 10000 = 123, which becomes
    // "1.23M".
    std::string text = ((amount + hundredth / 2) / hundredth).ToString();
    text.insert(text.size() - 2, 1, '.');
    while (text.back() == '0') text.pop_back();
    // The point kept the loop from eating whole digits: 2000 goes from "2.00" to "2." to "2K".
    if (text.back() == '.') text.pop_back();
    return text + kSuffixes[suffix];
}

}  // namespace NumberShortenFormat
