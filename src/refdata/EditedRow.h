#pragma once

#include "data/Database.h"

#include <QString>
#include <utility>
#include <vector>

namespace corvalith {

// Column names and the box texts an editor saves into them.
using ColumnTexts = std::vector<std::pair<QString, QString>>;

// What an editor's texts store in a row of one table. A text goes to the database as it is,
// which converts it to the column's type; an empty box stores no value in a number column and
// the empty text in a text column. A new row also gets the empty text in every text column the
// editor does not write, so that the pickers find it as they find the installed rows.
class EditedRow {
public:
    // Reads the table's columns: Error 3078 when there is no such table.
    EditedRow(Database& database, const QString& table);

    // The values for an existing row: Error 3061 for a column the table lacks.
    FieldValues changes(const ColumnTexts& texts) const;
    FieldValues newRow(const ColumnTexts& texts) const;

private:
    QVariant stored(const QString& column, const QString& text) const;

    QString m_table;
    QString m_fileName;
    std::vector<std::pair<QString, bool>> m_columns; // declared name, text affinity
};

} // namespace corvalith
