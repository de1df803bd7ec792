/*
 * Turns a double into a string of decimal digits and a point position, rounds that string by hand,
 * and gives back its parts or a double. Zero is known by an empty string, and the digits carry no
 * trailing zeros, so code that changes them must trim again.
 */
#include "core/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace corvalith::numbers {

// 2.675 is printed as "2.67500000000000e+00", which leaves the digits "2675" and the point at 1:
// 0.2675 x 10^1.
DecimalDigits DecimalDigits::fromDouble(double value, int significant) {
    DecimalDigits d;
    significant = std::clamp(significant, 1, 17);
    d.m_negative = std::signbit(value);
    if (value == 0)
        return d;
    // "d.ddde+XX" in the C locale whatever the process locale.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                   std::chars_format::scientific, significant - 1);
    const std::string_view text(buf, res.ptr - buf);
    const auto e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.')
            d.m_digits.push_back(c);
    int exponent = 0;
    const auto expText = text.substr(e + 1);
    // from_chars accepts a minus sign but not a plus, so a plus is stepped over.
    std::from_chars(expText.data() + (expText.front() == '+' ? 1 : 0),
                    expText.data() + expText.size(), exponent);
    d.m_point = exponent + 1;
    d.trimTrailingZeros();
    return d;
}

void DecimalDigits::trimTrailingZeros() {
    while (!m_digits.empty() && m_digits.back() == '0')
        m_digits.pop_back();
}

void DecimalDigits::roundTo(int decimals, Tie tie) {
    if (isZero())
        return;
    // The count of digits that stay: 2.675 to 2 decimals keeps 1 + 2 = 3 of its 4.
    const long long keep = static_cast<long long>(m_point) + decimals;
    if (keep >= static_cast<long long>(m_digits.size()))
        return;
    if (keep < 0) {
        // Below a tenth of the last kept place: never half.
        m_digits.clear();
        return;
    }
    const char first = m_digits[keep];
    const bool restNonZero = m_digits.find_first_not_of('0', keep + 1) != std::string::npos;
    m_digits.resize(keep);
    bool up = first > '5' || (first == '5' && restNonZero);
    if (first == '5' && !restNonZero) {
        // With ToEven, 2.675 becomes 2.68 (7 is odd) and 2.665 becomes 2.66. No digit left counts
        // as even, so 0.5 becomes 0.
        const bool lastOdd = !m_digits.empty() && (m_digits.back() - '0') % 2 == 1;
        up = tie == Tie::AwayFromZero || lastOdd;
    }
    if (up) {
        int i = static_cast<int>(m_digits.size()) - 1;
        while (i >= 0 && m_digits[i] == '9')
            m_digits[i--] = '0';
        if (i >= 0) {
            ++m_digits[i];
        } else {
            // The carry ran off the front: 9.99 to 1 decimal leaves "99", which turns to "00",
            // then "100" with the point at 2, so 10.
            m_digits.insert(m_digits.begin(), '1');
            ++m_point;
        }
    }
    trimTrailingZeros();
}

std::string DecimalDigits::wholeDigits() const {
    if (isZero() || m_point <= 0)
        return {};
    std::string whole = m_digits.substr(0, std::min<size_t>(m_point, m_digits.size()));
    // Restores the zeros that trimming took: "12" with the point at 4 gives "1200".
    whole.append(m_point - whole.size(), '0');
    return whole;
}

std::string DecimalDigits::fractionDigits(int count) const {
    std::string out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Negative for zeros just after the point: 0.05 has the point at -1, so two digits give
        // "05".
        const long long pos = static_cast<long long>(m_point) + i;
        out.push_back(pos >= 0 && pos < static_cast<long long>(m_digits.size()) ? m_digits[pos]
                                                                                : '0');
    }
    return out;
}

double DecimalDigits::toDouble() const {
    if (isZero())
        return m_negative ? -0.0 : 0.0;
    const std::string text = (m_negative ? "-0." : "0.") + m_digits + 'e' + std::to_string(m_point);
    double value = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars leaves value unchanged here, so the sign of the exponent tells overflow from
    // underflow.
    if (res.ec == std::errc::result_out_of_range)
        return m_point > 0 ? (m_negative ? -HUGE_VAL : HUGE_VAL) : (m_negative ? -0.0 : 0.0);
    return value;
}

} // namespace corvalith::numbers
