/*
 * Reads fields of one record as text or number and throws an Error naming table and field when a
 * field is absent or a needed value is null. All reads pass through require() before they touch
 * the value.
 */
#include "selection/RecordField.h"

#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "core/Numbers.h"
#include "data/Row.h"

namespace corvalith {

void RecordField::require(const QString& name, bool valueNeeded) const {
    if (!m_record.hasField(name))
        throw Error(ErrorNumber::TooFewParameters,
                    QStringLiteral("Too few parameters or unknown field: table '%1' has no field "
                                   "'%2'.")
                        .arg(QString::fromLatin1(m_table), name));
    // Reached only for a field that exists, so absence and null give different error numbers.
    if (valueNeeded && m_record.isNull(name))
        throw Error(ErrorNumber::InvalidUseOfNull,
                    QStringLiteral("Invalid use of Null: field '%2' of table '%1' has no value.")
                        .arg(QString::fromLatin1(m_table), name));
}

QString RecordField::read(const QString& field, FieldForm form, double factor) const {
    switch (form) {
    case FieldForm::Stored:
        require(field, true);
        return m_record.text(field);
    case FieldForm::Formatted:
        // Only this form lets a null through to text(); the other three throw.
        require(field, false);
        return m_record.text(field);
    case FieldForm::Number:
        return numbers::plainText(number(field));
    case FieldForm::Times:
        // A stored 2.5 with factor 1000 gives the text of 2500.
        return numbers::plainText(number(field) * factor);
    }
    return QString();
}

double RecordField::number(const QString& field) const {
    require(field, true);
    return m_record.number(field);
}

double RecordField::numberOrZero(const QString& field) const {
    // Null counts as 0, but an absent field still throws.
    require(field, false);
    return m_record.isNull(field) ? 0 : m_record.number(field);
}

} // namespace corvalith
