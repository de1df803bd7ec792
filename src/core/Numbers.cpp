#include "core/Numbers.h"

#include "core/DecimalDigits.h"
#include "core/DisplayPattern.h"
#include "core/Error.h"

#include <QHash>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace corvalith::numbers {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The longest number at `pos`: sign, digits, point, digits, and an exponent only when digits
// follow its letter and sign. On return `pos` is just past it; `number` holds it in the form
// std::from_chars takes (no '+'), empty when no digit of a mantissa was found.
struct Scan {
    std::string number;
    qsizetype end = 0;
    // Decimal magnitude of the first significant digit (1 for "5", 0 for "0.5"), to tell an
    // overflow from an underflow when the value does not fit a double.
    long long magnitude = 0;
};

Scan scanNumber(const QString& text, qsizetype pos) {
    Scan s;
    const qsizetype n = text.size();
    std::string out;
    if (pos < n && (text[pos] == u'+' || text[pos] == u'-')) {
        if (text[pos] == u'-')
            out.push_back('-');
        ++pos;
    }
    bool anyDigit = false;
    bool significantSeen = false;
    long long wholeCount = 0;
    long long leadingFractionZeros = 0;
    while (pos < n && isDigit(text[pos])) {
        const char c = char(text[pos].unicode());
        out.push_back(c);
        anyDigit = true;
        if (c != '0' || significantSeen) {
            significantSeen = true;
            ++wholeCount;
        }
        ++pos;
    }
    if (pos < n && text[pos] == u'.') {
        out.push_back('.');
        ++pos;
        while (pos < n && isDigit(text[pos])) {
            const char c = char(text[pos].unicode());
            out.push_back(c);
            anyDigit = true;
            if (!significantSeen) {
                if (c == '0')
                    ++leadingFractionZeros;
                else
                    significantSeen = true;
            }
            ++pos;
        }
    }
    if (!anyDigit)
        return s;
    long long exponent = 0;
    if (pos < n && (text[pos] == u'E' || text[pos] == u'e')) {
        qsizetype p = pos + 1;
        bool negativeExp = false;
        if (p < n && (text[p] == u'+' || text[p] == u'-')) {
            negativeExp = text[p] == u'-';
            ++p;
        }
        if (p < n && isDigit(text[p])) {
            out.append(negativeExp ? "e-" : "e");
            while (p < n && isDigit(text[p])) {
                out.push_back(char(text[p].unicode()));
                if (exponent < 1'000'000'000)
                    exponent = exponent * 10 + (text[p].unicode() - u'0');
                ++p;
            }
            if (negativeExp)
                exponent = -exponent;
            pos = p;
        }
    }
    s.number = std::move(out);
    s.end = pos;
    s.magnitude = (wholeCount > 0 ? wholeCount : -leadingFractionZeros) + exponent;
    return s;
}

// The plain text of the largest doubles: their 15 digits round up past the largest double.
constexpr long double LargestPlainText = 1.79769313486232E+308L;

// Error 6 when the number does not fit a double; an underflow gives zero. A number up to the
// largest plain text reads as the largest double, so that every plain text reads back.
double valueOf(const Scan& s) {
    double value = 0;
    const char* first = s.number.data();
    const char* last = first + s.number.size();
    const auto res = std::from_chars(first, last, value);
    if (res.ec == std::errc::result_out_of_range) {
        const bool negative = s.number.front() == '-';
        if (s.magnitude <= 0)
            return negative ? -0.0 : 0.0;
        long double wide = 0;
        if (std::from_chars(first, last, wide).ec != std::errc() ||
            std::fabs(wide) > LargestPlainText)
            throw Error(ErrorNumber::Overflow);
        const double largest = std::numeric_limits<double>::max();
        return negative ? -largest : largest;
    }
    return value;
}

qsizetype skipBlanks(const QString& text, qsizetype pos) {
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    return pos;
}

void requireFinite(double value) {
    if (!std::isfinite(value))
        throw Error(ErrorNumber::Overflow);
}

QString plainTextWithDigits(double value, int significant, int fixedBelowExponent) {
    requireFinite(value);
    if (value == 0)
        return QStringLiteral("0"); // negative zero too
    const DecimalDigits d = DecimalDigits::fromDouble(value, significant);
    const std::string& digits = d.significantDigits();
    const int e = d.scientificExponent();
    std::string out = d.isNegative() ? "-" : "";
    if (e >= -4 && e < fixedBelowExponent) {
        const std::string whole = d.wholeDigits();
        out += whole.empty() ? "0" : whole;
        const int fraction = static_cast<int>(digits.size()) - (e + 1);
        if (fraction > 0)
            out += '.' + d.fractionDigits(fraction);
    } else {
        out += digits.front();
        if (digits.size() > 1)
            out += '.' + digits.substr(1);
        out += e < 0 ? "E-" : "E+";
        const int absExp = e < 0 ? -e : e;
        if (absExp < 10)
            out += '0';
        out += std::to_string(absExp);
    }
    return QString::fromLatin1(out);
}

constexpr int significantDigits = 15;

double roundWith(double value, int decimals, DecimalDigits::Tie tie) {
    if (!std::isfinite(value) || value == 0)
        return value;
    DecimalDigits d = DecimalDigits::fromDouble(value, significantDigits);
    // A place beyond the digits the text shows leaves the value as it is; otherwise the result
    // is the double nearest the rounded decimal (0.1 + 0.2 to two decimals is 0.3 itself).
    if (d.scientificExponent() + 1 + decimals >= significantDigits)
        return value;
    d.roundTo(decimals, tie);
    return d.toDouble();
}

} // namespace

double asNumber(const QString& text) {
    const Scan s = scanNumber(text, skipBlanks(text, 0));
    return s.number.empty() ? 0.0 : valueOf(s);
}

double converted(const QString& text) {
    const Scan s = scanNumber(text, skipBlanks(text, 0));
    if (s.number.empty() || skipBlanks(text, s.end) != text.size())
        throw Error(ErrorNumber::TypeMismatch);
    return valueOf(s);
}

bool isNumeric(const QString& text) {
    try {
        converted(text);
        return true;
    } catch (const Error&) {
        return false;
    }
}

double roundWholeHalfEven(double value) {
    const double nearest = std::round(value); // halves away from zero
    // value - nearest is exact (the two lie within a factor of 2 of each other, or nearest is 0).
    if (std::fabs(value - nearest) == 0.5)
        return 2 * std::round(value / 2);
    return nearest;
}

double roundHalfEven(double value, int decimals) {
    if (decimals == 0)
        return roundWholeHalfEven(value);
    return roundWith(value, decimals, DecimalDigits::Tie::ToEven);
}

double roundHalfAway(double value, int decimals) {
    return roundWith(value, decimals, DecimalDigits::Tie::AwayFromZero);
}

qint32 toLong(double value) {
    const double r = roundWholeHalfEven(value);
    if (!(r >= std::numeric_limits<qint32>::min() && r <= std::numeric_limits<qint32>::max()))
        throw Error(ErrorNumber::Overflow);
    return static_cast<qint32>(r);
}

qint16 toInteger(double value) {
    const double r = roundWholeHalfEven(value);
    if (!(r >= std::numeric_limits<qint16>::min() && r <= std::numeric_limits<qint16>::max()))
        throw Error(ErrorNumber::Overflow);
    return static_cast<qint16>(r);
}

QString plainText(double value) {
    return plainTextWithDigits(value, significantDigits, significantDigits);
}

QString plainTextSingle(float value) {
    return plainTextWithDigits(value, 7, 7);
}

QString formatPattern(double value, const QString& pattern) {
    // The program shows a handful of patterns thousands of times: each is parsed once (per
    // thread, so no lock is needed).
    constexpr qsizetype MostKept = 256;
    thread_local QHash<QString, DisplayPattern> parsed;
    auto found = parsed.constFind(pattern);
    if (found == parsed.cend()) {
        if (parsed.size() >= MostKept)
            parsed.clear();
        found = parsed.insert(pattern, DisplayPattern(pattern));
    }
    return found->format(value);
}

QString currencyText(double value) {
    return formatPattern(value, QStringLiteral("$#,##0.00"));
}

double divide(double dividend, double divisor) {
    if (divisor == 0) {
        // 0 / 0 has no value at all and is reported as an overflow, as callers rely on.
        if (dividend == 0 || std::isnan(dividend))
            throw Error(ErrorNumber::Overflow);
        throw Error(ErrorNumber::DivisionByZero);
    }
    const double q = dividend / divisor;
    requireFinite(q);
    return q;
}

} // namespace corvalith::numbers
