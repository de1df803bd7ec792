#pragma once

#include <QString>
#include <string>

namespace corvalith::numbers {

// A finite double as the decimal digits of its text with a given number of significant digits,
// so that rounding and patterns work on the number the user sees rather than on its binary
// neighbour (2.675 is a decimal half here, though its double lies just below it).
class DecimalDigits {
public:
    enum class Tie { ToEven, AwayFromZero };

    // value must be finite; significant is 1 to 17.
    static DecimalDigits fromDouble(double value, int significant = 15);

    // Rounds to the given number of decimals (negative: to tens, hundreds, ...).
    void roundTo(int decimals, Tie tie);

    bool isZero() const { return m_digits.empty(); }
    bool isNegative() const { return m_negative; }
    // The exponent of the scientific form d.ddd x 10^e; 0 for zero.
    int scientificExponent() const { return isZero() ? 0 : m_point - 1; }
    // Digits without leading or trailing zeros ("" for zero).
    const std::string& significantDigits() const { return m_digits; }

    // The digits left of the point, without leading zeros ("" when the whole part is 0).
    std::string wholeDigits() const;
    // The first count digits right of the point, padded with zeros.
    std::string fractionDigits(int count) const;

    double toDouble() const;

private:
    bool m_negative = false;
    std::string m_digits; // value = 0.<digits> x 10^m_point
    int m_point = 0;

    void trimTrailingZeros();
};

} // namespace corvalith::numbers
