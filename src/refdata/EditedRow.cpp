/*
 * Turns an editor's box texts into column values for an update or an insert, using the column list
 * read once in the constructor. changes sends each text through stored; newRow starts from changes
 * and then fills the text columns that are left. Column names match without regard to case, and
 * the database is not kept after construction.
 */
#include "refdata/EditedRow.h"

#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "data/JetLike.h"
#include "data/SqlValue.h"

#include <algorithm>

namespace corvalith {

EditedRow::EditedRow(Database& database, const QString& table)
    : m_table(table), m_fileName(database.fileName()) {
    for (const Row& row :
         database.rows(QStringLiteral("PRAGMA table_info(%1)").arg(sql::identifier(table))))
        m_columns.emplace_back(row.text(QStringLiteral("name")),
                               SqlValue::hasTextAffinity(row.text(QStringLiteral("type"))));
    if (m_columns.empty())
        throw Error(ErrorNumber::NoSuchTable,
                    QStringLiteral("Cannot find the input table or query '%1' in '%2'.")
                        .arg(table, m_fileName));
}

QVariant EditedRow::stored(const QString& column, const QString& text) const {
    for (const auto& [name, isText] : m_columns) {
        if (name.compare(column, Qt::CaseInsensitive) != 0)
            continue;
        if (!text.isEmpty())
            return text;
        return isText ? QVariant(QString(QLatin1String(""))) : QVariant();
    }
    throw Error(ErrorNumber::TooFewParameters,
                QStringLiteral("Unknown field '%1' of table '%2' in '%3'.")
                    .arg(column, m_table, m_fileName));
}

FieldValues EditedRow::changes(const ColumnTexts& texts) const {
    FieldValues values;
    values.reserve(texts.size());
    for (const auto& [column, text] : texts)
        values.emplace_back(column, stored(column, text));
    return values;
}

FieldValues EditedRow::newRow(const ColumnTexts& texts) const {
    FieldValues values = changes(texts);
    for (const auto& [name, isText] : m_columns) {
        // A number column the editor leaves out is not added to the values at all, while a text
        // column left out gets the empty text below.
        if (!isText)
            continue;
        const bool written = std::any_of(texts.begin(), texts.end(), [&](const auto& text) {
            return text.first.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!written)
            values.emplace_back(name, QString(QLatin1String("")));
    }
    return values;
}

} // namespace corvalith
