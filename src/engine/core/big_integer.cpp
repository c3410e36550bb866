/*
 * Does arithmetic on numbers kept as decimal text: the operators read their operands into GMP
 * integers, compute there and write the result back as text. Comparison uses the text alone, so
 * each number must have just one spelling, without leading zeros, a plus sign or a minus on zero.
 * Parse brings its input to that form, and GMP's own output already has it.
 */
#include "engine/core/big_integer.h"

#include <gmpxx.h>

#include <limits>
#include <stdexcept>

struct BigInteger::Arithmetic {
    static mpz_class Read(const BigInteger& number) { return mpz_class(number._decimal, 10); }

    static mpz_class Divisor(const BigInteger& number) {
        // Checked up front because GMP answers a zero divisor by raising a signal, which callers
        // could not catch as an exception.
        if (number == 0) throw std::domain_error("Division by zero");
        return Read(number);
    }

    static BigInteger Write(const mpz_class& value) {
        BigInteger number;
        number._decimal = value.get_str();
        return number;
    }
};

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    // Drops leading zeros but keeps the last digit: in "000" no other digit is found, so two
    // characters go and "0" stays.
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    BigInteger number;
    number._decimal.clear();
    // "-0" becomes "0", or it would compare as less than zero.
    if (negative && text != "0") number._decimal += '-';
    number._decimal += text;
    return number;
}

BigInteger BigInteger::Pow(const BigInteger& base, unsigned exponent) {
    mpz_class power;
    mpz_pow_ui(power.get_mpz_t(), Arithmetic::Read(base).get_mpz_t(), exponent);
    return Arithmetic::Write(power);
}

double BigInteger::ToDouble() const {
    // Most are short enough to be read exactly without going to the heap, and some are read in every frame.
    if (_decimal.size() <= std::numeric_limits<double>::digits10) return static_cast<double>(std::stoll(_decimal));
    return Arithmetic::Read(*this).get_d();
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
    using Math = BigInteger::Arithmetic;
    return Math::Write(Math::Read(a) + Math::Read(b));
}

BigInteger operator-(const BigInteger& a, const BigInteger& b) {
    using Math = BigInteger::Arithmetic;
    return Math::Write(Math::Read(a) - Math::Read(b));
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
    using Math = BigInteger::Arithmetic;
    return Math::Write(Math::Read(a) * Math::Read(b));
}

BigInteger operator/(const BigInteger& a, const BigInteger& b) {
    using Math = BigInteger::Arithmetic;
    return Math::Write(Math::Read(a) / Math::Divisor(b));
}

BigInteger operator%(const BigInteger& a, const BigInteger& b) {
    using Math = BigInteger::Arithmetic;
    return Math::Write(Math::Read(a) % Math::Divisor(b));
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    const bool negative = a._decimal[0] == '-';
    if (negative != (b._decimal[0] == '-'))
        return negative ? std::strong_ordering::less : std::strong_ordering::greater;
    // Without leading zeros, the longer number is the farther from zero.
    const auto magnitude = [](const BigInteger& n) {
        // At equal length the order of the characters is the order of the digits.
        return std::pair(n._decimal.size(), std::string_view(n._decimal));
    };
    // Below zero the sides are swapped: -12 is longer than -5, and therefore less.
    return negative ? magnitude(b) <=> magnitude(a) : magnitude(a) <=> magnitude(b);
}
