/*
 * Looks up and edits the weather stations of bindata, with each method opening the file itself,
 * read-only for look-ups and read-write for changes. An edit starts with find(), whose rowid goes
 * to update() or remove(); an empty result means there is no such station yet. Texts to be stored
 * pass through EditedRow, built on the same open file, before they reach the table.
 */
#include "refdata/WeatherStationTable.h"

#include "data/DataFolderDatabases.h"

namespace corvalith {

namespace {
const QString File = QStringLiteral("wbin.mdb");
const QString Table = QStringLiteral("bindata");
} // namespace

WeatherStationTable::WeatherStationTable(DataFolderDatabases& databases) : m_databases(databases) {}

const QStringList& WeatherStationTable::binColumns() {
    // Built once, on the first call. Steps of 5 from -35 to 110 give (110 + 35) / 5 + 1 = 30
    // names, and each number's text is the column's name, minus sign included.
    static const QStringList columns = [] {
        QStringList list;
        for (int lower = -35; lower <= 110; lower += 5)
            list.append(QString::number(lower));
        return list;
    }();
    return columns;
}

const QStringList& WeatherStationTable::valueColumns() {
    static const QStringList columns =
        binColumns() + QStringList{QStringLiteral("winter"), QStringLiteral("summer"),
                                   QStringLiteral("grains55"), QStringLiteral("grains50")};
    return columns;
}

QStringList WeatherStationTable::states() {
    Database db = m_databases.open(File, Database::Mode::ReadOnly);
    return db.texts(
        QStringLiteral("SELECT DISTINCT \"state\" FROM \"bindata\" ORDER BY \"state\""));
}

QStringList WeatherStationTable::cities(const QString& state) {
    Database db = m_databases.open(File, Database::Mode::ReadOnly);
    // Without DISTINCT a city stored twice in the state is listed twice; station() and find() then
    // both settle on the row with the lowest rowid.
    return db.texts(
        QStringLiteral("SELECT \"city\" FROM \"bindata\" WHERE \"state\" = ? ORDER BY \"city\""),
        {state});
}

std::optional<Row> WeatherStationTable::station(const QString& state, const QString& city) {
    Database db = m_databases.open(File, Database::Mode::ReadOnly);
    // The rowid is not among the columns of this query, so take it from find() when the row is to
    // be changed.
    return db.firstRowIfAny(QStringLiteral("SELECT * FROM \"bindata\" WHERE \"state\" = ? AND "
                                           "\"city\" = ? ORDER BY rowid LIMIT 1"),
                            {state, city});
}

std::optional<qint64> WeatherStationTable::find(const QString& state, const QString& city) {
    Database db = m_databases.open(File, Database::Mode::ReadOnly);
    const std::optional<Row> row =
        db.firstRowIfAny(QStringLiteral("SELECT rowid FROM \"bindata\" WHERE \"state\" = ? AND "
                                        "\"city\" = ? ORDER BY rowid LIMIT 1"),
                         {state, city});
    if (!row)
        return std::nullopt;
    return row->value(0).toLongLong();
}

void WeatherStationTable::add(const QString& state, const QString& city,
                              const ColumnTexts& values) {
    Database db = m_databases.open(File, Database::Mode::ReadWrite);
    // State and city go in front of the value texts, so values should not hold them again. No
    // look-up for an existing row is made here; find() answers that beforehand.
    ColumnTexts texts{{QStringLiteral("state"), state}, {QStringLiteral("city"), city}};
    texts.insert(texts.end(), values.begin(), values.end());
    db.addRow(Table, EditedRow(db, Table).newRow(texts));
}

void WeatherStationTable::update(qint64 rowId, const ColumnTexts& values) {
    Database db = m_databases.open(File, Database::Mode::ReadWrite);
    // Uses changes() where add() uses newRow(), as only the columns named in values are to be
    // written.
    db.editRows(Table, EditedRow(db, Table).changes(values), QStringLiteral("rowid = ?"), {rowId});
}

void WeatherStationTable::remove(qint64 rowId) {
    Database db = m_databases.open(File, Database::Mode::ReadWrite);
    db.deleteRows(Table, QStringLiteral("rowid = ?"), {rowId});
}

} // namespace corvalith
