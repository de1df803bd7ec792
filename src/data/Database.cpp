/*
 * Opens SQLite files through SQLCipher and runs SQL on them, turning engine failures into Error.
 * Opening and creating both go through openConnection, which sets the key before the file's pages
 * are read and, for an existing file, has checkExistingFile prove that they can be. Queries and
 * edits then go through prepare, whose Statement is bound and stepped. Read-only connections may
 * be shared through ConnectionHold, and heldRows builds on that to reuse rows already read. Column
 * types are cached per object, because they decide whether a number is stored as text.
 */
#include "data/Database.h"

#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "data/ConnectionHold.h"
#include "data/DatabaseDamageCheck.h"
#include "data/JetLike.h"
#include "data/NumSqlFunction.h"
#include "data/PlainTextSqlFunction.h"
#include "data/SqlValue.h"
#include "data/Sqlite.h"
#include "data/SqliteError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <atomic>

namespace corvalith {

namespace {

constexpr int BusyTimeoutMs = 2000;
std::atomic<quint64> g_connectionsOpened{0};
// The smallest page a database file can have: no file, plain or encrypted, is shorter.
constexpr qint64 SmallestPage = 512;

Error tooShort(const QString& name, qint64 size) {
    return Error(ErrorNumber::NotADatabase,
                 QStringLiteral("Unrecognized database format '%1': the file is empty or too "
                                "short to be a database (%2 bytes).")
                     .arg(name)
                     .arg(size));
}

bool beginsWithPlainHeader(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The literal has 15 characters; the length 16 takes in its closing zero byte, which belongs
    // to the header. A shorter read compares unequal.
    return file.read(16) == QByteArray("SQLite format 3", 16);
}

// The engine reads the file's header and schema at the first statement; its code says what it
// found there.
int firstRead(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        // A bare count(*) gives exactly one row, so SQLITE_ROW is the success case; other codes go
        // to the caller as they are.
        if (rc == SQLITE_ROW)
            rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return rc;
}

QString whereClause(const QString& where) {
    // Text of blanks alone counts as empty too, so an UPDATE or DELETE given it touches every row
    // of the table.
    return where.trimmed().isEmpty() ? QString() : QStringLiteral(" WHERE ") + where;
}

} // namespace

// With sqlite3_close_v2 as the deleter, a Statement may outlive the last Database on the
// connection: the engine puts off the real close until that statement is finalized.
Database::Database(sqlite3* db, QString path, Mode mode)
    : Database(std::shared_ptr<sqlite3>(db, sqlite3_close_v2), std::move(path), mode) {}

// Takes a share of a connection that may be in use already; the new object starts with an empty
// m_textColumns of its own.
Database::Database(std::shared_ptr<sqlite3> connection, QString path, Mode mode)
    : m_connection(std::move(connection)), m_path(std::move(path)), m_mode(mode) {}

Database::~Database() = default;

QString Database::fileName() const {
    return QDir::toNativeSeparators(m_path);
}

Database Database::open(const QString& path, Mode mode, const std::optional<DatabaseKey>& key,
                        DamageCheck check) {
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        throw Error(
            ErrorNumber::DatabaseNotFound,
            QStringLiteral("Could not find file '%1'.").arg(QDir::toNativeSeparators(path)));
    // Such a file will not decrypt with any key: it is damaged, not locked by another key.
    if (info.size() < SmallestPage)
        throw tooShort(QDir::toNativeSeparators(path), info.size());
    if (mode == Mode::ReadOnly) {
        // Reuse passes over the key and the checks below, since openConnection did its work before
        // the connection was kept. It does not raise connectionsOpened either.
        if (std::shared_ptr<sqlite3> held = ConnectionHold::find(path))
            return Database(std::move(held), path, mode);
    }
    const int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    Database db = openConnection(path, flags, mode, key, true);
    if (check == DamageCheck::FirstUse)
        DatabaseDamageCheck::requireOnce(db);
    // Comes after the damage check, so that when requireOnce throws, the connection is not kept
    // for the next reader.
    if (mode == Mode::ReadOnly)
        ConnectionHold::keep(path, db.m_connection);
    return db;
}

quint64 Database::connectionsOpened() {
    // Relaxed order is enough: the number is a plain tally, and no other data is published through
    // it.
    return g_connectionsOpened.load(std::memory_order_relaxed);
}

Database Database::create(const QString& path, const std::optional<DatabaseKey>& key) {
    if (QFileInfo::exists(path))
        throw SqliteError::general(QDir::toNativeSeparators(path),
                                   QStringLiteral("the file exists already and is not replaced"));
    // The last argument is false because a new file has no pages yet, which checkExistingFile
    // would report as too short.
    Database db = openConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, Mode::ReadWrite,
                                 key, false);
    // Writes the first page, so the file is a database (encrypted with a key) from now on.
    db.execute(QStringLiteral("PRAGMA user_version = 0"));
    return db;
}

Database Database::openConnection(const QString& path, int flags, Mode mode,
                                  const std::optional<DatabaseKey>& key, bool existing) {
    const QString name = QDir::toNativeSeparators(path);
    sqlite3* raw = nullptr;
    // URIs are on for the files attached beside this one (AttachedDatabase); a relative path
    // that reads as a URI is made absolute.
    const QByteArray file = QFile::encodeName(
        path.startsWith(QLatin1String("file:")) ? QFileInfo(path).absoluteFilePath() : path);
    const int rc = sqlite3_open_v2(file.constData(), &raw, flags | SQLITE_OPEN_URI, nullptr);
    // Failed opens count as well, and so does the second connection that checkExistingFile may
    // open for a rollback.
    g_connectionsOpened.fetch_add(1, std::memory_order_relaxed);
    // Owns the handle before rc is tested: a failed open usually still yields one, which must be
    // closed, but only after SqliteError has taken its message.
    Database db(raw, path, mode);
    if (rc != SQLITE_OK)
        throw SqliteError::from(raw, rc, name);
    // Without extended codes, SQLITE_READONLY_ROLLBACK would arrive as plain SQLITE_READONLY and
    // checkExistingFile could not see that a rollback is due.
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, BusyTimeoutMs);

    // Without SQLCipher a key would be ignored and files written in the clear: refuse to work.
    const std::optional<Row> cipher = db.firstRowIfAny(QStringLiteral("PRAGMA cipher_version"));
    if (!cipher || cipher->text(0).isEmpty())
        throw SqliteError::general(name, QStringLiteral("the database engine has no encryption "
                                                        "(SQLCipher is not the linked engine)"));
    if (key) {
        QByteArray literal = key->rawKeyLiteral();
        // SQLITE_OK here does not mean that the key fits: nothing is decrypted yet, and a wrong
        // key first shows in checkExistingFile. The literal is overwritten before the code is
        // tested, so the throw cannot skip that.
        const int keyRc = sqlite3_key(raw, literal.constData(), int(literal.size()));
        literal.fill('\0');
        if (keyRc != SQLITE_OK)
            throw SqliteError::from(raw, keyRc, name);
    }
    // SQL functions belong to one connection, so each newly opened one needs its own registration.
    if (NumSqlFunction::registerOn(raw) != SQLITE_OK ||
        PlainTextSqlFunction::registerOn(raw) != SQLITE_OK)
        throw SqliteError::from(raw, sqlite3_errcode(raw), name);
    if (existing)
        db.checkExistingFile(key);
    // The engine may fall back to read-only access when a file cannot be written, and still report
    // success. Asking here tells the caller now and not at the first write.
    if (mode == Mode::ReadWrite && sqlite3_db_readonly(raw, "main") == 1)
        throw Error(
            ErrorNumber::CannotOpen,
            QStringLiteral("Cannot open '%1' for writing: the file is read-only.").arg(name));
    return db;
}

void Database::checkExistingFile(const std::optional<DatabaseKey>& key) {
    const QString name = fileName();
    int rc = firstRead(handle());
    if (rc == SQLITE_READONLY_ROLLBACK && m_mode == Mode::ReadOnly) {
        // A writer was killed in the middle of a change; only a connection that may write
        // rolls it back. It goes at once, and this one reads the file as it was before.
        openConnection(m_path, SQLITE_OPEN_READWRITE, Mode::ReadWrite, key, true);
        rc = firstRead(handle());
    }
    if (rc == SQLITE_READONLY_ROLLBACK)
        throw Error(ErrorNumber::CannotOpen,
                    QStringLiteral("Cannot open '%1': a change to it was cut off and must be "
                                   "rolled back, but the file cannot be written (it is "
                                   "read-only or locked).")
                        .arg(name));
    // The engine cannot tell a wrong key from a damaged file; only a plain header tells.
    if ((rc & 0xff) == SQLITE_NOTADB && key) {
        if (beginsWithPlainHeader(m_path))
            throw Error(ErrorNumber::NotADatabase,
                        QStringLiteral("Unrecognized database format '%1': the file is a plain "
                                       "database where an encrypted one was expected.")
                            .arg(name));
        throw Error(ErrorNumber::NotValidPassword,
                    QStringLiteral("Not a valid password: '%1' cannot be opened with the "
                                   "installation's database password.")
                        .arg(name));
    }
    // Without a key, SQLITE_NOTADB ends here too, as the password messages above make sense only
    // when a key was given.
    if (rc != SQLITE_OK)
        throw SqliteError::from(handle(), rc, name);
    // The engine takes a file shorter than its page for an empty database.
    if (firstRow(QStringLiteral("PRAGMA page_count")).value(0).toLongLong() == 0)
        throw tooShort(name, QFileInfo(m_path).size());
}

// Compiles only the first statement of the text: the tail is not asked for, so whatever follows
// its semicolon does not run.
Statement Database::prepare(const QString& sql) {
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(handle(), utf8.constData(), int(utf8.size()), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        throw SqliteError::from(handle(), rc, fileName());
    }
    if (!stmt) // only blanks or a comment
        throw SqliteError::general(fileName(), QStringLiteral("an empty statement"));
    return Statement(handle(), stmt, fileName());
}

int Database::execute(const QString& sql, const QVariantList& parameters) {
    Statement statement = prepare(sql);
    statement.bindAll(parameters);
    return statement.execute();
}

std::vector<Row> Database::rows(const QString& sql, const QVariantList& parameters) {
    Statement statement = prepare(sql);
    statement.bindAll(parameters);
    std::vector<Row> result;
    while (statement.next())
        result.push_back(statement.row());
    return result;
}

std::vector<Row> Database::heldRows(const QString& sql, const QVariantList& parameters) {
    // A count below 2 means that nobody shares the connection, so no rows can be held for it. A
    // higher count may come from another Database alone, which is why heldFor is asked as well.
    if (m_mode != Mode::ReadOnly || m_connection.use_count() < 2)
        return rows(sql, parameters);
    // Changes by any other connection, this process's or another's, change the data version.
    const qint64 version = firstRow(QStringLiteral("PRAGMA data_version")).value(0).toLongLong();
    // The version is taken before the rows are read. If another connection commits in between, the
    // next call passes heldFor a different number.
    ConnectionHold::Held* held = ConnectionHold::heldFor(m_path, handle(), version);
    if (!held)
        return rows(sql, parameters);
    QString key = sql;
    for (const QVariant& parameter : parameters) {
        const bool bytes = parameter.typeId() == QMetaType::QByteArray;
        // The type id keeps equal-looking values apart: the text "1" adds "10:1" and the int 1
        // adds "2:1", each after the separator. Bytes go in as hex, since they need not be valid
        // text.
        key += QStringLiteral("\x1f%1:%2")
                   .arg(parameter.typeId())
                   .arg(bytes ? QString::fromLatin1(parameter.toByteArray().toHex())
                              : parameter.toString());
    }
    const auto kept = held->rows.constFind(key);
    if (kept != held->rows.cend())
        return *kept;
    std::vector<Row> result = rows(sql, parameters);
    // Reached only when the query succeeded, so a failure is asked again next time. An empty
    // result is kept like any other.
    held->rows.insert(key, result);
    return result;
}

QStringList Database::texts(const QString& sql, const QVariantList& parameters) {
    const std::vector<Row> found = rows(sql, parameters);
    QStringList texts;
    texts.reserve(qsizetype(found.size()));
    for (const Row& row : found)
        texts.append(row.text(0));
    return texts;
}

Row Database::firstRow(const QString& sql, const QVariantList& parameters) {
    Statement statement = prepare(sql);
    statement.bindAll(parameters);
    statement.next();
    return statement.row(); // 3021 when there is none
}

std::optional<Row> Database::firstRowIfAny(const QString& sql, const QVariantList& parameters) {
    Statement statement = prepare(sql);
    statement.bindAll(parameters);
    if (!statement.next())
        return std::nullopt;
    return statement.row();
}

std::optional<Row> Database::findFirst(const QString& table, const QString& field,
                                       const QVariant& value) {
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                      .arg(sql::identifier(table), sql::identifier(field));
    // NOCASE folds ASCII letters only: "ABC" finds "abc", but "Ä" does not find "ä". A null value
    // finds nothing, because = is not true for NULL.
    if (!value.isNull() && !SqlValue::isNumber(value))
        sql += QStringLiteral(" COLLATE NOCASE");
    // Makes the first match the one with the lowest rowid, so the table must have rowids.
    sql += QStringLiteral(" ORDER BY rowid LIMIT 1");
    return firstRowIfAny(sql, {value});
}

QHash<QString, bool> Database::textColumns(const QString& table) {
    const QString key = table.toLower();
    auto found = m_textColumns.constFind(key);
    if (found != m_textColumns.constEnd())
        return *found;
    QHash<QString, bool> columns;
    for (const Row& row : rows(QStringLiteral("PRAGMA table_info(%1)").arg(sql::identifier(table))))
        columns.insert(row.text(QStringLiteral("name")).toLower(),
                       SqlValue::hasTextAffinity(row.text(QStringLiteral("type"))));
    if (columns.isEmpty())
        throw Error(ErrorNumber::NoSuchTable,
                    QStringLiteral("Cannot find the input table or query '%1' in '%2'.")
                        .arg(table, fileName()));
    m_textColumns.insert(key, columns);
    return columns;
}

QVariant Database::storedValue(const QString& table, const QString& field, const QVariant& value) {
    // Other values pass without a look at the schema, so an unknown field holding text is left for
    // the engine to reject.
    if (!SqlValue::isNumber(value))
        return value;
    const QHash<QString, bool> columns = textColumns(table);
    auto column = columns.constFind(field.toLower());
    if (column == columns.constEnd())
        throw Error(ErrorNumber::TooFewParameters,
                    QStringLiteral("Unknown field '%1' of table '%2' in '%3'.")
                        .arg(field, table, fileName()));
    // Numbers in text columns are kept as the plain text the screen shows.
    return *column ? QVariant(SqlValue::text(value)) : value;
}

qint64 Database::addRow(const QString& table, const FieldValues& values) {
    QStringList names;
    QStringList marks;
    QVariantList parameters;
    // Names, marks and parameters grow in step, so the n-th mark belongs to the n-th field: fields
    // a and b give ("a","b") VALUES (?,?).
    for (const auto& [field, value] : values) {
        names.append(sql::identifier(field));
        marks.append(QStringLiteral("?"));
        parameters.append(storedValue(table, field, value));
    }
    // An empty column list is not valid SQL, hence DEFAULT VALUES for a row without values.
    const QString sql =
        values.empty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(sql::identifier(table))
                       : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                             .arg(sql::identifier(table), names.join(QLatin1Char(',')),
                                  marks.join(QLatin1Char(',')));
    execute(sql, parameters);
    // The engine keeps this number per connection, so inserts made through other connections do
    // not disturb it.
    return sqlite3_last_insert_rowid(handle());
}

int Database::editRows(const QString& table, const FieldValues& values, const QString& where,
                       const QVariantList& whereParameters) {
    // An UPDATE needs at least one assignment. Returning here also means that a wrong table name
    // goes unnoticed when there are no values.
    if (values.empty())
        return 0;
    QStringList sets;
    QVariantList parameters;
    for (const auto& [field, value] : values) {
        sets.append(sql::identifier(field) + QStringLiteral(" = ?"));
        parameters.append(storedValue(table, field, value));
    }
    // Marks are filled from left to right and WHERE follows SET, so these come last: with two
    // fields and one condition, the third parameter is the condition's. They are bound as given,
    // without storedValue.
    parameters.append(whereParameters);
    return execute(QStringLiteral("UPDATE %1 SET %2")
                           .arg(sql::identifier(table), sets.join(QLatin1Char(','))) +
                       whereClause(where),
                   parameters);
}

int Database::deleteRows(const QString& table, const QString& where,
                         const QVariantList& whereParameters) {
    return execute(QStringLiteral("DELETE FROM %1").arg(sql::identifier(table)) +
                       whereClause(where),
                   whereParameters);
}

bool Database::tableExists(const QString& table) {
    try {
        return firstRowIfAny(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' "
                                            "AND name = ? COLLATE NOCASE"),
                             {table})
            .has_value();
    } catch (const Error&) {
        // A locked or unreadable file ends here too, so false does not prove that the table is
        // absent.
        return false;
    }
}

// An unknown table gives an empty list here, where textColumns throws.
QStringList Database::fieldNames(const QString& table) {
    QStringList names;
    for (const Row& row : rows(QStringLiteral("PRAGMA table_info(%1)").arg(sql::identifier(table))))
        names.append(row.text(QStringLiteral("name")));
    return names;
}

bool Database::fieldExists(const QString& table, const QString& field) {
    try {
        return fieldNames(table).contains(field, Qt::CaseInsensitive);
    } catch (const Error&) {
        return false;
    }
}

void Database::addColumn(const QString& table, const QString& column, const QString& type) {
    // Types come from the program's fixed lists; anything else is refused, never pasted.
    static const QRegularExpression typePattern(
        QStringLiteral("^\\s*([A-Za-z]+)\\s*(\\(\\s*\\d+\\s*\\))?\\s*$"));
    const QRegularExpressionMatch match = typePattern.match(type);
    if (!match.hasMatch())
        throw SqliteError::general(fileName(),
                                   QStringLiteral("'%1' is not a column type").arg(type));
    // "text (50)" is captured as "text" and "(50)", joined to "TEXT(50)", and as a text type gets
    // COLLATE NOCASE added. The pattern takes one word and at most one number, so "DECIMAL(10,2)"
    // is refused.
    QString declared = match.captured(1).toUpper() + match.captured(2).remove(QLatin1Char(' '));
    if (SqlValue::hasTextAffinity(declared))
        declared += QStringLiteral(" COLLATE NOCASE");
    if (!tableExists(table))
        throw Error(ErrorNumber::NoSuchTable,
                    QStringLiteral("Cannot find the input table or query '%1' in '%2'.")
                        .arg(table, fileName()));
    execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                .arg(sql::identifier(table), sql::identifier(column), declared));
    // Without this, storedValue would go on using the old column list and call the new field
    // unknown. Other Database objects keep their own lists.
    m_textColumns.remove(table.toLower());
}

bool Database::inTransaction() const {
    // Autocommit is off from BEGIN until COMMIT or ROLLBACK, and comes back on when the engine
    // itself rolls back after an error, so the answer follows the connection's real state.
    return sqlite3_get_autocommit(handle()) == 0;
}

} // namespace corvalith
