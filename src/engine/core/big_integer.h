/*
 * Declares a whole number stored as decimal text, which makes ToString free and leaves the cost of
 * conversion to the arithmetic.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A whole number of any size.
class BigInteger {
public:
    // Implicit, so that plain integers can stand as operands, as in `number == 0`.
    BigInteger(std::int64_t value = 0) : _decimal(std::to_string(value)) {}
    static std::optional<BigInteger> Parse(std::string_view text);
    static BigInteger Pow(const BigInteger& base, unsigned exponent);

    const std::string& ToString() const { return _decimal; }
    double ToDouble() const;

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
    /// Division cuts towards zero, and throws for a divisor of zero.
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
    // The remainder takes the sign of the dividend: -7 % 3 is -1.
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b);
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);
    // Comparing the text is enough, because equal numbers are spelled alike.
    friend bool operator==(const BigInteger& a, const BigInteger& b) = default;

private:
    struct Arithmetic;
    std::string _decimal;
};
