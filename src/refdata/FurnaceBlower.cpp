/*
 * Works out a furnace's fan and type fields from two master values that may be null, text or
 * numbers. derive reads each through numberOf, settles the undefined cases first, then takes the
 * share and compares it with the limit. An error from share is thrown on with the model and both
 * figures added.
 */
#include "refdata/FurnaceBlower.h"

#include "core/Error.h"
#include "core/Numbers.h"

#include <optional>

namespace corvalith {

namespace {

// A master value as a number; nothing for null or the empty text.
std::optional<double> numberOf(const QVariant& value, const QString& field, const QString& model) {
    if (value.isNull())
        return std::nullopt;
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::LongLong)
        return value.toDouble();
    const QString text = value.toString();
    if (text.trimmed().isEmpty())
        return std::nullopt;
    if (!numbers::isNumeric(text))
        throw Error(ErrorNumber::TypeMismatch,
                    QStringLiteral("Type mismatch: the %1 of the furnace model '%2' is '%3', "
                                   "which is not a number.")
                        .arg(field, model, text));
    return numbers::converted(text);
}

} // namespace

// With EAE 500 and EF 60 the electric part is 1706 and the share 1706 / 61706, about 0.0276, which
// gives "c"; with EAE 400 it is 1364.8 / 61364.8, about 0.0222, which gives "v".
double FurnaceBlower::share(double eae, double ef) {
    const double electric = 3.412 * eae;
    return numbers::divide(electric, electric + 1000 * ef);
}

FurnaceBlower::Fields FurnaceBlower::derive(const QVariant& eae, const QVariant& ef,
                                            const QString& model) {
    const std::optional<double> electric = numberOf(eae, QStringLiteral("EAE KWHRYR One"), model);
    const std::optional<double> fuel = numberOf(ef, QStringLiteral("EF BTUYR One"), model);
    // One zero alone is still defined: EF 0 gives a share of 1, EAE 0 a share of 0.
    if (!electric || !fuel || (*electric == 0 && *fuel == 0))
        return {QVariant(), QStringLiteral("c")};
    double value = 0;
    // The sum can still be 0 here when figures of opposite sign cancel out.
    try {
        value = share(*electric, *fuel);
    } catch (const Error& error) {
        throw Error(error.number(),
                    QStringLiteral("%1: the electric share of the furnace model "
                                   "'%2' (EAE %3, EF %4) has no value.")
                        .arg(error.description(), model, numbers::plainText(*electric),
                             numbers::plainText(*fuel)));
    }
    return {numbers::plainText(value),
            isVariableSpeed(value) ? QStringLiteral("v") : QStringLiteral("c")};
}

} // namespace corvalith
