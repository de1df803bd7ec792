#pragma once

#include "core/Error.h"

#include <QString>

namespace corvalith::engine {

// A division whose divisor can come from the user's inputs: a zero divisor is Error 11 naming
// the input, never inf or NaN.
inline double divideBy(double dividend, double divisor, const char* what,
                       ErrorCause cause = ErrorCause::Unnamed) {
    if (divisor == 0)
        throw Error(ErrorNumber::DivisionByZero,
                    QStringLiteral("Division by zero: %1 is 0").arg(QLatin1String(what)), cause);
    return dividend / divisor;
}

// Error 11 naming the input when a divisor-to-be is 0.
inline void requireNonZero(double divisor, const char* what,
                           ErrorCause cause = ErrorCause::Unnamed) {
    divideBy(1, divisor, what, cause);
}

// The strict ("converted") reading of a text that must be a number; Error 13 naming it.
double convertedNumber(const QString& text, const QString& what);

} // namespace corvalith::engine
