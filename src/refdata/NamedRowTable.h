#pragma once

#include "core/Error.h"
#include "data/Database.h"

#include <optional>
#include <type_traits>
#include <vector>

namespace corvalith {

class DataFolderDatabases;

// One table of a data-folder file whose rows go by a name column. Every call opens the file,
// works and lets it go; names travel as parameters and compare without regard to case. The
// rows are read with their rowid first; a field the table lacks is named with the table and
// the file. Failures throw corvalith::Error.
class NamedRowTable {
public:
    NamedRowTable(DataFolderDatabases& databases, QString file, QString table, QString nameField);

    // Every row in name order, each made a record by read.
    template <typename Read> auto all(Read read) {
        std::vector<std::invoke_result_t<Read, const Row&>> records;
        for (const Row& row : rowsInNameOrder())
            records.push_back(recordOf(read, row));
        return records;
    }
    // The first row of that name; "" finds a row stored without a name (NULL) as well.
    template <typename Read>
    auto find(const QString& name, Read read)
        -> std::optional<std::invoke_result_t<Read, const Row&>> {
        const std::optional<Row> row = firstNamed(name);
        if (!row)
            return std::nullopt;
        return recordOf(read, *row);
    }

    void add(const FieldValues& fields);
    void update(qint64 rowId, const FieldValues& fields);
    void remove(qint64 rowId);

private:
    std::vector<Row> rowsInNameOrder();
    std::optional<Row> firstNamed(const QString& name);
    Error withTable(const Error& error) const;
    template <typename Read> auto recordOf(Read read, const Row& row) const {
        try {
            return read(row);
        } catch (const Error& error) {
            throw withTable(error);
        }
    }

    DataFolderDatabases& m_databases;
    QString m_file;
    QString m_table;
    QString m_nameField;
};

} // namespace corvalith
