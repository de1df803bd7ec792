#include "platform/PlainNumberValidator.h"

#include <QRegularExpression>
#include <limits>

namespace corvalith {

PlainNumberValidator::PlainNumberValidator(QObject* parent)
    : QValidator(parent), m_minimum(-std::numeric_limits<double>::max()),
      m_maximum(std::numeric_limits<double>::max()) {}

void PlainNumberValidator::setRange(double minimum, double maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
}

QValidator::State PlainNumberValidator::validate(QString& input, int&) const {
    static const QRegularExpression shape(QStringLiteral("^(-?)(\\d*)(\\.(\\d*))?$"));
    const QRegularExpressionMatch match = shape.match(input);
    if (!match.hasMatch())
        return Invalid;
    const bool negative = !match.captured(1).isEmpty();
    if (negative && m_minimum >= 0)
        return Invalid;
    if (match.hasCaptured(3)) {
        if (m_decimals == 0)
            return Invalid;
        if (m_decimals > 0 && match.captured(4).size() > m_decimals)
            return Invalid;
    }
    if (match.captured(2).isEmpty() && match.captured(4).isEmpty())
        return Intermediate; // "", "-", "." or "-."
    bool ok = false;
    const double value = input.toDouble(&ok); // QString::toDouble always reads the C form
    if (!ok)
        return Invalid;
    // Further digits only move a number away from zero, so a number beyond the bound on its
    // own side of zero can never come back into the range.
    if ((value > m_maximum && value >= 0) || (value < m_minimum && value <= 0))
        return Invalid;
    if (value > m_maximum || value < m_minimum)
        return Intermediate;
    return Acceptable;
}

} // namespace corvalith
