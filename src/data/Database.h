#pragma once

#include "data/DatabaseKey.h"
#include "data/Row.h"
#include "data/Statement.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct sqlite3;

namespace corvalith {

// Field name and value pairs for addRow and editRows.
using FieldValues = std::vector<std::pair<QString, QVariant>>;

// One open database file. Open it for one operation and let it go (it closes on destruction).
// Every failure throws corvalith::Error with the database numbers of core/ErrorNumber.h; the text
// names the file, never the key. Table and field names passed here are double-quoted in the SQL;
// they must come from the program's fixed lists, never from user input.
class Database {
public:
    enum class Mode { ReadOnly, ReadWrite };
    // FirstUse: the first open of a file in this run runs DatabaseDamageCheck on it. None: for
    // a caller that makes a fuller check of its own.
    enum class DamageCheck { FirstUse, None };

    // Opens an existing file, never creating one (Error 3024). With a key the file must decrypt
    // with it (Error 3031, or 3343 when it is a plain database); without one it must be a plain
    // database (Error 3343). An empty file, one too short for a database, or a damaged one is
    // Error 3343. Error 3051 when it is locked or cannot be written in ReadWrite. A change left
    // unfinished by a killed writer (a hot journal) is rolled back first, even for ReadOnly.
    static Database open(const QString& path, Mode mode,
                         const std::optional<DatabaseKey>& key = std::nullopt,
                         DamageCheck check = DamageCheck::FirstUse);
    // Creates a new empty database file (with a key: encrypted). For the installer only.
    // Refuses a file that exists already.
    static Database create(const QString& path,
                           const std::optional<DatabaseKey>& key = std::nullopt);

    Database(Database&& other) noexcept = default;
    Database& operator=(Database&& other) noexcept = default;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    QString path() const { return m_path; }
    QString fileName() const;
    Mode mode() const { return m_mode; }

    Statement prepare(const QString& sql);
    // Runs one statement with its parameters; returns the rows it changed.
    int execute(const QString& sql, const QVariantList& parameters = {});
    // Every row of a query.
    std::vector<Row> rows(const QString& sql, const QVariantList& parameters = {});
    // Every row of a query; on a connection shared through a ConnectionHold, asked again with
    // the same parameters while the file is unchanged, the rows read the first time.
    std::vector<Row> heldRows(const QString& sql, const QVariantList& parameters = {});

    // The first column of every row of a query, as text.
    QStringList texts(const QString& sql, const QVariantList& parameters = {});
    // The first row of a query: Error 3021 when it returns none.
    Row firstRow(const QString& sql, const QVariantList& parameters = {});
    // The first row of a query, or nothing.
    std::optional<Row> firstRowIfAny(const QString& sql, const QVariantList& parameters = {});
    // The first row of the table whose field equals value (texts compared without regard to
    // case), or nothing.
    std::optional<Row> findFirst(const QString& table, const QString& field, const QVariant& value);

    // Adds a row; returns its rowid. A number written into a TEXT column is stored as its plain
    // text (0.00001 as "1E-05").
    qint64 addRow(const QString& table, const FieldValues& values);
    // Sets the fields of the rows matching `where` (fixed SQL with `?` parameters, empty for all
    // rows); returns how many rows changed.
    int editRows(const QString& table, const FieldValues& values, const QString& where = {},
                 const QVariantList& whereParameters = {});
    // Deletes the rows matching `where` (as for editRows); returns how many.
    int deleteRows(const QString& table, const QString& where = {},
                   const QVariantList& whereParameters = {});

    // Schema probes: false when the look-up fails. Names compared without regard to case.
    bool tableExists(const QString& table);
    bool fieldExists(const QString& table, const QString& field);
    // The table's field names as declared (for probes that compare the exact spelling).
    QStringList fieldNames(const QString& table);
    // Adds one column of a data-definition type ("TEXT (50)", "DOUBLE", "INTEGER", "DATE");
    // text columns compare without regard to case. Error 3380 when it exists, 3078 when the
    // table does not.
    void addColumn(const QString& table, const QString& column, const QString& type);

    bool inTransaction() const;

    // How many connections to files this run has opened, on every thread: what a command that
    // shares them through a ConnectionHold is measured by.
    static quint64 connectionsOpened();

private:
    friend class Transaction;
    friend class SqlFunction;
    Database(sqlite3* db, QString path, Mode mode);
    Database(std::shared_ptr<sqlite3> connection, QString path, Mode mode);
    static Database openConnection(const QString& path, int flags, Mode mode,
                                   const std::optional<DatabaseKey>& key, bool existing);
    void checkExistingFile(const std::optional<DatabaseKey>& key);
    QVariant storedValue(const QString& table, const QString& field, const QVariant& value);
    QHash<QString, bool> textColumns(const QString& table);

    sqlite3* handle() const { return m_connection.get(); }

    std::shared_ptr<sqlite3> m_connection; // shared while a ConnectionHold lives
    QString m_path;
    Mode m_mode = Mode::ReadOnly;
    QHash<QString, QHash<QString, bool>> m_textColumns; // table -> field -> has TEXT affinity
};

} // namespace corvalith
