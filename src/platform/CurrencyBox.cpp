/*
 * Shows a number box's value as dollars and strips the dollar signs and commas from written text
 * before the base class parses it.
 */
#include "platform/CurrencyBox.h"

#include "core/Numbers.h"

namespace corvalith {

CurrencyBox::CurrencyBox(QWidget* parent) : NumberBox(parent) {
    setDecimals(2);
}

QString CurrencyBox::displayText() const {
    if (isEmpty())
        return QString();
    // Negative decimals() still show two places; at 0 places the pattern has no point.
    const int places = decimals() < 0 ? 2 : shownDecimals();
    QString pattern = QStringLiteral("$#,##0");
    if (places > 0)
        pattern += QLatin1Char('.') + QString(places, QLatin1Char('0'));
    return numbers::formatPattern(value(), pattern);
}

std::optional<double> CurrencyBox::parseWritten(const QString& text) const {
    QString plain = text.trimmed();
    plain.remove(QLatin1Char('$'));
    plain.remove(QLatin1Char(','));
    return NumberBox::parseWritten(plain);
}

} // namespace corvalith
