/*
 * Builds fields of three kinds and checks a field's value against the limits of its kind. The
 * factories store what they are given unchecked, so a field may start out invalid; problem() is
 * where that shows. The kind decides which members count, and the rest keep their defaults.
 */
#include "platform/ValueField.h"

#include "core/Numbers.h"

#include <cmath>

namespace corvalith {

ValueField ValueField::numberField(const QString& label, double value, double minimum,
                                   double maximum, int decimals) {
    ValueField field;
    field.kind = Kind::Number;
    field.label = label;
    field.number = value;
    field.minimum = minimum;
    field.maximum = maximum;
    field.decimals = decimals;
    return field;
}

ValueField ValueField::choiceField(const QString& label, const QStringList& choices, int choice) {
    ValueField field;
    field.kind = Kind::Choice;
    field.label = label;
    field.choices = choices;
    field.choice = choice;
    return field;
}

ValueField ValueField::textField(const QString& label, const QString& text, int maxLength) {
    ValueField field;
    field.kind = Kind::Text;
    field.label = label;
    field.text = text;
    field.maxLength = maxLength;
    return field;
}

QString ValueField::problem() const {
    switch (kind) {
    case Kind::Number:
        // NaN compares false with both limits, so without the isfinite test it would pass as in
        // range.
        if (!std::isfinite(number) || number < minimum || number > maximum)
            return QStringLiteral("%1 must be between %2 and %3.")
                .arg(label, numbers::plainText(minimum), numbers::plainText(maximum));
        // The value passes when rounding leaves it unchanged: with 0 decimals, 3 passes and 2.5 is
        // refused.
        if (numbers::roundHalfEven(number, decimals) != number)
            return decimals == 0
                       ? QStringLiteral("%1 must be a whole number.").arg(label)
                       : QStringLiteral("%1 takes at most %2 decimals.").arg(label).arg(decimals);
        return {};
    case Kind::Choice:
        // An empty list refuses every index, and -1 (nothing selected) always fails.
        if (choice < 0 || choice >= choices.size())
            return QStringLiteral("Choose one of the entries of %1.").arg(label);
        return {};
    case Kind::Text:
        // The size counts UTF-16 units, so a character outside the basic plane takes two.
        if (text.size() > maxLength)
            return QStringLiteral("%1 takes at most %2 characters.").arg(label).arg(maxLength);
        return {};
    }
    return {};
}

} // namespace corvalith
