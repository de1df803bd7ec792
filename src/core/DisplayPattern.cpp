/*
 * Parses a pattern once into tokens and digit counts, then replays the tokens for each value. The
 * whole part goes out in one piece: at the first whole-digit token, at the point if that comes
 * first, or at the end if the pattern has neither. Fraction digits go out one per token. format()
 * changes no member, so one parsed pattern serves many values.
 */
#include "core/DisplayPattern.h"

#include "core/DecimalDigits.h"
#include "core/Error.h"
#include "core/Numbers.h"

#include <cmath>

namespace corvalith::numbers {

DisplayPattern::DisplayPattern(const QString& pattern) : m_empty(pattern.isEmpty()) {
    bool afterPoint = false;
    bool wholeDigitSeen = false;
    auto literal = [this](QString text) {
        if (!m_tokens.empty() && m_tokens.back().kind == Kind::Literal)
            m_tokens.back().text += text;
        else
            m_tokens.push_back({Kind::Literal, std::move(text)});
    };
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'\\') {
            if (i + 1 < pattern.size())
                literal(pattern[++i]);
        } else if (c == u'"') {
            const qsizetype close = pattern.indexOf(u'"', i + 1);
            // An unclosed quote runs to the end of the pattern.
            const qsizetype end = close < 0 ? pattern.size() : close;
            literal(pattern.mid(i + 1, end - i - 1));
            i = end;
        } else if (c == u'#' || c == u'0') {
            if (afterPoint) {
                ++m_fractionDigits;
                // The last '0' makes the places before it required too: "0.#0" keeps two decimals,
                // "0.0#" one.
                if (c == u'0')
                    m_minFractionDigits = m_fractionDigits;
                m_tokens.push_back({Kind::FractionDigit, {}});
            } else {
                wholeDigitSeen = true;
                if (c == u'0')
                    ++m_minWholeDigits;
                m_tokens.push_back({Kind::WholeDigit, {}});
            }
        } else if (c == u'.' && !afterPoint) {
            afterPoint = true;
            m_tokens.push_back({Kind::Point, {}});
        } else if (c == u',' && !afterPoint && wholeDigitSeen) {
            m_grouping = true;
        } else if (c == u'%') {
            m_percent = true;
            m_tokens.push_back({Kind::Percent, {}});
        } else {
            literal(c);
        }
    }
}

QString DisplayPattern::format(double value) const {
    if (m_empty)
        return plainText(value);
    const double shown = m_percent ? value * 100 : value;
    // Checked after the scaling, as value * 100 can overflow though value is finite.
    if (!std::isfinite(shown))
        throw Error(ErrorNumber::Overflow);
    DecimalDigits d = DecimalDigits::fromDouble(shown);
    // Rounded before the digits are split, so that a carry reaches the whole part: 9.5 under "0"
    // shows 10.
    d.roundTo(m_fractionDigits, DecimalDigits::Tie::AwayFromZero);

    std::string digits = d.wholeDigits();
    if (static_cast<int>(digits.size()) < m_minWholeDigits)
        digits.insert(0, m_minWholeDigits - digits.size(), '0');
    QString whole;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where a multiple of three digits remains: 1234567 breaks at i = 1 and 4,
        // giving 1,234,567.
        if (m_grouping && i > 0 && (digits.size() - i) % 3 == 0)
            whole += u',';
        whole += QChar(digits[i]);
    }
    std::string fraction = d.fractionDigits(m_fractionDigits);
    while (static_cast<int>(fraction.size()) > m_minFractionDigits && fraction.back() == '0')
        fraction.pop_back();

    // A value that rounds to nothing shows no minus sign.
    QString out = d.isNegative() && !d.isZero() ? QStringLiteral("-") : QString();
    bool wholeShown = false;
    size_t fractionIndex = 0;
    for (const Token& t : m_tokens) {
        switch (t.kind) {
        case Kind::Literal:
            out += t.text;
            break;
        case Kind::WholeDigit:
            if (!wholeShown)
                out += whole;
            wholeShown = true;
            break;
        case Kind::Point:
            // ".00" has no whole-digit token, yet 12.5 shows 12.50.
            if (!wholeShown)
                out += whole;
            wholeShown = true;
            out += u'.';
            break;
        case Kind::FractionDigit:
            // Places whose zeros were trimmed print nothing, but the point stays: 5 under "0.##"
            // shows "5.".
            if (fractionIndex < fraction.size())
                out += QChar(fraction[fractionIndex]);
            ++fractionIndex;
            break;
        case Kind::Percent:
            out += u'%';
            break;
        }
    }
    // With only literals or '%' in the pattern the number comes last: 0.5 under "%" shows %50.
    if (!wholeShown)
        out += whole;
    return out;
}

} // namespace corvalith::numbers
