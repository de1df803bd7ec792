/*
 * Serves one result row by field position or by field name. The name list is held by shared
 * pointer and the values belong to the row; a name's position is also its value's position, so
 * both lists must come in the same order. Lookups by name run through indexOf, and the typed
 * readers run through value, so an unknown field throws there too.
 */
#include "data/Row.h"

#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "core/Numbers.h"
#include "data/SqlValue.h"

namespace corvalith {

Row::Row(std::shared_ptr<const QStringList> names, QVector<QVariant> values)
    : m_names(std::move(names)), m_values(std::move(values)) {}

QStringList Row::fieldNames() const {
    return m_names ? *m_names : QStringList();
}

// A linear scan in which the first match wins: of two columns with the same name, the second can
// be read only by its index.
int Row::indexOf(const QString& name) const {
    if (!m_names)
        return -1;
    for (qsizetype i = 0; i < m_names->size(); ++i) {
        if (m_names->at(i).compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

bool Row::hasField(const QString& name) const {
    return indexOf(name) >= 0;
}

QVariant Row::value(const QString& name) const {
    const int index = indexOf(name);
    if (index < 0)
        throw Error(ErrorNumber::ItemNotFound,
                    QStringLiteral("Item not found in this collection: no field '%1'.").arg(name));
    return m_values.at(index);
}

QVariant Row::value(int index) const {
    if (index < 0 || index >= m_values.size())
        throw Error(ErrorNumber::ItemNotFound,
                    QStringLiteral("Item not found in this collection: no field %1.").arg(index));
    return m_values.at(index);
}

QString Row::text(const QString& name) const {
    return SqlValue::text(value(name));
}

QString Row::text(int index) const {
    return SqlValue::text(value(index));
}

// Numeric values convert directly; text, blobs and null go through their text form first.
double Row::number(const QString& name) const {
    const QVariant v = value(name);
    if (SqlValue::isNumber(v))
        return v.toDouble();
    return numbers::asNumber(SqlValue::text(v));
}

bool Row::isNull(const QString& name) const {
    return value(name).isNull();
}

} // namespace corvalith
