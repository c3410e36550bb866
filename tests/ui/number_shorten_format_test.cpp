/*
 * Checks the shortened texts for amounts of each numeric type, from plain numbers to lettered
 * units.
 */
#include "ui/number_shorten_format.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/big_integer.h"

TEST(NumberShortenFormatTest, WritesEachKindOfAmount) {
    using namespace NumberShortenFormat;
    // The unit is chosen before rounding: 999'999 is 999.999K, which rounds to 1000K and doesn't
    // move up to 1M. The units end at ah, 10 to the power 39, so 10 to the power 45 is written as
    // 1000000ah.
    const std::pair<std::string, const char*> cases[] = {
        {FormatShorten(999), "999"},
        {FormatShorten(1000), "1K"},
        {FormatShorten(999'999), "1000K"},
        {FormatShorten(1'234'567), "1.2M"},
        {FormatShorten(2'000'000'000), "2B"},
        {FormatShorten(-5000), "-5000"},
        {FormatShorten(999.5), "999.5"},
        {FormatShorten(0.126f), "0.13"},
        {FormatShorten(std::numeric_limits<double>::infinity()), "0"},
        {FormatShorten(std::numeric_limits<float>::quiet_NaN()), "0"},
        {FormatLong(std::int64_t{1'500'000}), "1.5M"},
        {FormatLong(1e21), "1000aa"},
        {FormatLongPetGoldBonus(2500), "x2.5K"},
        {FormatBigInteger(999), "999"},
        {FormatBigInteger(10'000), "10K"},
        {FormatBigInteger(1'235'000), "1.24M"},
        {FormatBigInteger(BigInteger::Pow(10, 18)), "1aa"},
        {FormatBigInteger(BigInteger::Pow(10, 38) * 15), "1.5ah"},
        {FormatBigInteger(BigInteger::Pow(10, 45)), "1000000ah"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}
