/*
 * Builds the Error values that the controls throw; nothing is thrown here.
 */
#include "platform/ControlErrors.h"

namespace corvalith::controlErrors {

namespace {
// Puts the detail in brackets after the fixed text, so "rows -1" gives "Invalid property value
// (rows -1)"; an empty detail adds no brackets.
QString withDetail(const QString& text, const QString& what) {
    return what.isEmpty() ? text : text + QStringLiteral(" (") + what + QLatin1Char(')');
}
} // namespace

Error invalidPropertyValue(const QString& what) {
    return Error(ErrorNumber::InvalidPropertyValue,
                 withDetail(QStringLiteral("Invalid property value"), what));
}

Error invalidArrayIndex(const QString& what) {
    return Error(ErrorNumber::InvalidArrayIndex,
                 withDetail(QStringLiteral("Invalid property array index"), what));
}

Error arrayElementMissing(int index) {
    return Error(ErrorNumber::ArrayElementMissing,
                 QStringLiteral("Control array element '%1' doesn't exist").arg(index));
}

} // namespace corvalith::controlErrors
