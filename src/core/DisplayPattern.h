#pragma once

#include <QString>
#include <vector>

namespace corvalith::numbers {

// A display pattern such as "###.##", "$#,##0.00", "##.00" or "0.0": '#' an optional digit,
// '0' a digit always shown, '.' the decimal point, ',' between whole digits groups thousands,
// '%' shows the value times 100, '\' quotes the next character and "..." a text; anything else
// is shown as it stands. Rounds halves away from zero.
class DisplayPattern {
public:
    explicit DisplayPattern(const QString& pattern);

    // Error 6 for an infinite or NaN value.
    QString format(double value) const;

private:
    enum class Kind { Literal, WholeDigit, Point, FractionDigit, Percent };
    struct Token {
        Kind kind;
        QString text; // Literal only
    };

    std::vector<Token> m_tokens;
    int m_minWholeDigits = 0;
    int m_fractionDigits = 0;
    int m_minFractionDigits = 0;
    bool m_grouping = false;
    bool m_percent = false;
    bool m_empty = false;
};

} // namespace corvalith::numbers
