#pragma once

#include <cstdint>
#include <string>

class BigInteger;

/// Amounts as the screens write them.
namespace NumberShortenFormat {

/// "999", "1.5K", "1.2M", "2B". What is not a finite number reads "0".
std::string FormatShorten(int amount);
std::string FormatShorten(float amount);
std::string FormatShorten(double amount);

/// With two decimals, on through "T" and "Q" to "aa".
std::string FormatLong(std::int64_t amount);
std::string FormatLong(double amount);
/// "x2.5K".
std::string FormatLongPetGoldBonus(double amount);
/// The same on to "ah".
std::string FormatBigInteger(const BigInteger& amount);

}  // namespace NumberShortenFormat
