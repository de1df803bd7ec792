#include "proposals/MergeValueText.h"

#include "core/Error.h"
#include "core/Numbers.h"

namespace corvalith {

namespace {
using Kind = SummaryKeys::Kind;

// The patterns of the main window's boxes: a currency box, a price box (2 to 5 decimals as
// typed), the ROI and payback boxes, a whole-number box.
QString patternOf(Kind kind) {
    switch (kind) {
    case Kind::Amount:
        return QStringLiteral("$#,##0.00");
    case Kind::Price:
        return QStringLiteral("$#,##0.00###");
    case Kind::Percent:
    case Kind::Years:
        return QStringLiteral("0.00");
    case Kind::Whole:
        return QStringLiteral("0");
    case Kind::Text:
    case Kind::Motor:
        break;
    }
    return QString();
}

QString motorName(const QString& value) {
    if (value == QLatin1String("v"))
        return QStringLiteral("Variable Speed Motor");
    if (value == QLatin1String("m"))
        return QStringLiteral("Conventional Motor");
    return value;
}
} // namespace

QString MergeValueText::of(Kind kind, const QString& value) {
    if (kind == Kind::Motor)
        return motorName(value);
    const QString pattern = patternOf(kind);
    if (pattern.isEmpty() || !numbers::isNumeric(value))
        return value;
    try {
        return numbers::formatPattern(numbers::converted(value), pattern);
    } catch (const Error&) {
        return value; // beyond what a number holds
    }
}

} // namespace corvalith
