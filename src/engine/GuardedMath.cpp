/*
 * Turns a failed strict number conversion into a type-mismatch error that names the input and
 * quotes the offending text.
 */
#include "engine/GuardedMath.h"

#include "core/Numbers.h"

namespace corvalith::engine {

double convertedNumber(const QString& text, const QString& what) {
    try {
        return numbers::converted(text);
    } catch (const Error&) {
        throw Error(ErrorNumber::TypeMismatch,
                    QStringLiteral("Type mismatch: %1 is not a number (\"%2\")").arg(what, text));
    }
}

} // namespace corvalith::engine
