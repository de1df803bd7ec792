/*
 * Reads typed text as a number in a fixed form and judges it against the range and the decimals.
 * One pattern serves both read() and withinDecimals(), and taken() joins their answers for
 * validate().
 */
#include "platform/PlainNumberValidator.h"

#include <QRegularExpression>
#include <limits>

namespace corvalith {

namespace {
const QRegularExpression& numberShape() {
    static const QRegularExpression shape(
        QStringLiteral("^\\s*([-+]?)(\\d{1,3}(?:,\\d{3})+|\\d*)(?:\\.(\\d*))?\\s*$"));
    return shape;
}
} // namespace

PlainNumberValidator::PlainNumberValidator(QObject* parent)
    : QValidator(parent), m_minimum(-std::numeric_limits<double>::max()),
      m_maximum(std::numeric_limits<double>::max()) {}

void PlainNumberValidator::setRange(double minimum, double maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
}

std::optional<double> PlainNumberValidator::read(const QString& text) {
    const QRegularExpressionMatch match = numberShape().match(text);
    // The pattern lets both digit parts be empty, so "", "-" and "." match it and are turned away
    // here.
    if (!match.hasMatch() || (match.captured(2).isEmpty() && match.captured(3).isEmpty()))
        return std::nullopt;
    // "-1,234.5" gives "-", "1,234" and "5", joined again as "-1234.5".
    QString plain = match.captured(1) + match.captured(2).remove(QLatin1Char(','));
    if (match.hasCaptured(3))
        plain += QLatin1Char('.') + match.captured(3);
    bool ok = false;
    const double value = plain.toDouble(&ok); // QString::toDouble always reads the C form
    if (!ok)
        return std::nullopt;
    return value;
}

QValidator::State PlainNumberValidator::validate(QString& input, int&) const {
    // QLineEdit refuses a keystroke only on Invalid, which is never returned.
    return taken(input) ? Acceptable : Intermediate;
}

bool PlainNumberValidator::withinDecimals(const QString& text) const {
    const QRegularExpressionMatch match = numberShape().match(text);
    if (!match.hasMatch() || m_decimals < 0)
        return true;
    // Digits are counted as typed, trailing zeros included: with 2 decimals "1.25" passes and
    // "1.250" does not.
    return match.captured(3).size() <= m_decimals;
}

bool PlainNumberValidator::taken(const QString& text) const {
    const std::optional<double> value = read(text);
    return value && *value >= m_minimum && *value <= m_maximum && withinDecimals(text);
}

} // namespace corvalith
