/*
 * Runs the equipment editor's SQL and picks the database file from the table name. The list
 * readers turn a unit type into a table, open its file read-only and return texts or whole rows; a
 * type without a table yields an empty result before a file is opened. The calls that take a
 * Database work on a file the caller has already opened, so a look-up and the write after it can
 * share one. The rows selected here carry rowid as their first column, and update() and remove()
 * need that number to reach a row.
 */
#include "refdata/UnitTables.h"

#include "data/DataFolderDatabases.h"

namespace corvalith {

// These names serve twice: they go into the SQL as table names, and open() compares against
// Furnaces to choose the file.
const QString UnitTables::AirConditioners = QStringLiteral("aircond");
const QString UnitTables::HeatPumps = QStringLiteral("heatpumph");
const QString UnitTables::LowStages = QStringLiteral("heatpumpl");
const QString UnitTables::Furnaces = QStringLiteral("furn");

namespace {
const QString EquipmentFile = QStringLiteral("equipdata.mdb");
const QString FurnaceFile = QStringLiteral("furnace.mdb");
} // namespace

UnitTables::UnitTables(DataFolderDatabases& databases) : m_databases(databases) {}

// The furnace table is left out on purpose of the switch's cases, so a method that can serve
// furnaces must handle them before it calls this, as makers() does.
QString UnitTables::unitTable(UnitType type) {
    switch (type) {
    case UnitType::AirConditioner:
        return AirConditioners;
    case UnitType::HeatPump:
        return HeatPumps;
    default:
        return QString();
    }
}

Database UnitTables::open(const QString& table, Database::Mode mode) {
    // Every name but "furn" leads to equipdata.mdb, an empty one too, so callers test
    // unitTable()'s result before they come here.
    return m_databases.open(table == Furnaces ? FurnaceFile : EquipmentFile, mode);
}

QStringList UnitTables::column(const QString& table, const QString& field, const QString& sql,
                               const QVariantList& parameters) {
    Database db = open(table, Database::Mode::ReadOnly);
    // Table and column names cannot be bound as parameters, so they are put into the text; the
    // callers pass names fixed in this file. The two-argument arg() replaces each %1 with the
    // field and each %2 with the table.
    Statement query = db.prepare(sql.arg(field, table));
    query.bindAll(parameters);
    QStringList values;
    while (query.next())
        values.append(query.columnText(0));
    return values;
}

QStringList UnitTables::makers(UnitType type, const QString& fuelWord) {
    // Furnaces come first because unitTable() has no name for them. The fuel word filters only
    // here; for the other types it is ignored.
    if (type == UnitType::Furnace)
        return column(Furnaces, QStringLiteral("mfg"),
                      QStringLiteral("SELECT DISTINCT \"%1\" FROM \"%2\" WHERE \"type\" = ? "
                                     "ORDER BY \"%1\""),
                      {fuelWord});
    const QString table = unitTable(type);
    if (table.isEmpty())
        return {};
    return column(table, QStringLiteral("mfg"),
                  QStringLiteral("SELECT DISTINCT \"%1\" FROM \"%2\" ORDER BY \"%1\""), {});
}

QStringList UnitTables::outdoorModels(UnitType type, const QString& maker) {
    const QString table = unitTable(type);
    if (table.isEmpty())
        return {};
    // An outdoor model has a row for each indoor model it is paired with, so DISTINCT keeps it
    // from being listed repeatedly.
    return column(table, QStringLiteral("ODModel"),
                  QStringLiteral("SELECT DISTINCT \"%1\" FROM \"%2\" WHERE \"mfg\" = ? ORDER BY "
                                 "\"%1\""),
                  {maker});
}

std::vector<Row> UnitTables::indoorUnits(UnitType type, const QString& maker,
                                         const QString& outdoor) {
    const QString table = unitTable(type);
    if (table.isEmpty())
        return {};
    // The second sort key, rowid, gives rows with equal IDModel a fixed order.
    return open(table, Database::Mode::ReadOnly)
        .rows(QStringLiteral("SELECT rowid, * FROM \"%1\" WHERE \"mfg\" = ? AND \"ODModel\" = ? "
                             "ORDER BY \"IDModel\", rowid")
                  .arg(table),
              {maker, outdoor});
}

std::optional<Row> UnitTables::unit(UnitType type, const QString& maker, const QString& outdoor,
                                    const QString& indoor) {
    const QString table = unitTable(type);
    if (table.isEmpty())
        return std::nullopt;
    return open(table, Database::Mode::ReadOnly)
        .firstRowIfAny(QStringLiteral("SELECT rowid, * FROM \"%1\" WHERE \"mfg\" = ? AND "
                                      "\"ODModel\" = ? AND \"IDModel\" = ? ORDER BY rowid LIMIT 1")
                           .arg(table),
                       {maker, outdoor, indoor});
}

// The maker is not part of this look-up: if two makers use the same pair of models, the row with
// the lower rowid is returned.
std::optional<Row> UnitTables::unitByModels(const QString& table, const QString& outdoor,
                                            const QString& indoor) {
    Database db = open(table, Database::Mode::ReadOnly);
    return unitByModels(db, table, outdoor, indoor);
}

std::optional<Row> UnitTables::unitByModels(Database& db, const QString& table,
                                            const QString& outdoor, const QString& indoor) {
    // The placeholders are filled by position, and IDModel stands first in the SQL, so indoor is
    // bound before outdoor, the reverse of the argument order.
    return db.firstRowIfAny(QStringLiteral("SELECT rowid, * FROM \"%1\" WHERE \"IDModel\" = ? AND "
                                           "\"ODModel\" = ? ORDER BY rowid LIMIT 1")
                                .arg(table),
                            {indoor, outdoor});
}

QStringList UnitTables::furnaceModels(const QString& maker, const QString& fuelWord) {
    // There is no DISTINCT here: a model stored in two rows appears twice.
    return column(Furnaces, QStringLiteral("model"),
                  QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"mfg\" = ? AND \"type\" = ? "
                                 "ORDER BY \"%1\", rowid"),
                  {maker, fuelWord});
}

std::optional<Row> UnitTables::furnace(const QString& maker, const QString& model) {
    Database db = open(Furnaces, Database::Mode::ReadOnly);
    return furnace(db, maker, model);
}

std::optional<Row> UnitTables::furnace(Database& db, const QString& maker, const QString& model) {
    // The table name is fixed in the text, so db must be the file that open() gives for Furnaces.
    return db.firstRowIfAny(QStringLiteral("SELECT rowid, * FROM \"furn\" WHERE \"mfg\" = ? AND "
                                           "\"model\" = ? ORDER BY rowid LIMIT 1"),
                            {maker, model});
}

void UnitTables::add(Database& db, const QString& table, const FieldValues& values) {
    db.addRow(table, values);
}

void UnitTables::update(Database& db, const QString& table, qint64 rowid,
                        const FieldValues& values) {
    // A rowid names at most one row of the table, so the edit cannot spread to duplicates with the
    // same models.
    db.editRows(table, values, QStringLiteral("rowid = ?"), {rowid});
}

void UnitTables::remove(Database& db, const QString& table, qint64 rowid) {
    db.deleteRows(table, QStringLiteral("rowid = ?"), {rowid});
}

qint64 UnitTables::rowidOf(const Row& row) {
    // Holds only for rows whose query selects rowid first; a value that is not a number comes back
    // as 0.
    return row.value(0).toLongLong();
}

} // namespace corvalith
