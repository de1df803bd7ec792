/*
 * Looks up, adds, changes and deletes rows in one table of manualdata.mdb, chosen by the equipment
 * type at construction. Each method that touches the file opens it for itself, read-only for
 * lookups and read-write for changes, so no connection is held between calls. The rowid that find
 * returns is what update and remove take. add and update build their values through written and
 * then EditedRow, which fits the texts to the table's columns.
 */
#include "refdata/ManualEquipmentTable.h"

#include "data/DataFolderDatabases.h"
#include "data/JetLike.h"

namespace corvalith {

namespace {
const QString File = QStringLiteral("manualdata.mdb");
} // namespace

ManualEquipmentTable::ManualEquipmentTable(DataFolderDatabases& databases, ManualEquipmentType type)
    : m_databases(databases), m_type(type), m_table(tableName(type)) {}

QString ManualEquipmentTable::tableName(ManualEquipmentType type) {
    switch (type) {
    case ManualEquipmentType::AirConditioner:
        return QStringLiteral("ari");
    case ManualEquipmentType::HeatPump:
        return QStringLiteral("arihp");
    case ManualEquipmentType::Furnace:
        break;
    }
    return QStringLiteral("furn");
}

QStringList ManualEquipmentTable::makers() {
    Database db = m_databases.open(File, Database::Mode::ReadOnly);
    return db.texts(QStringLiteral("SELECT DISTINCT \"mfg\" FROM %1 ORDER BY \"mfg\"")
                        .arg(sql::identifier(m_table)));
}

QStringList ManualEquipmentTable::models(const QString& maker) {
    Database db = m_databases.open(File, Database::Mode::ReadOnly);
    return db.texts(QStringLiteral("SELECT DISTINCT \"ODModel\" FROM %1 WHERE \"mfg\" "
                                   "= ? ORDER BY \"ODModel\"")
                        .arg(sql::identifier(m_table)),
                    {maker});
}

// When several rows share maker and model, the lowest rowid wins, which is also the row find
// returns for a furnace.
std::optional<Row> ManualEquipmentTable::record(const QString& maker, const QString& model) {
    Database db = m_databases.open(File, Database::Mode::ReadOnly);
    return db.firstRowIfAny(QStringLiteral("SELECT * FROM %1 WHERE \"mfg\" = ? AND \"ODModel\" = ? "
                                           "ORDER BY rowid LIMIT 1")
                                .arg(sql::identifier(m_table)),
                            {maker, model});
}

// A model listed under two makers gives the row with the lowest rowid, the same one find returns
// for air conditioners and heat pumps.
std::optional<Row> ManualEquipmentTable::recordOfModel(const QString& model) {
    Database db = m_databases.open(File, Database::Mode::ReadOnly);
    return db.firstRowIfAny(
        QStringLiteral("SELECT * FROM %1 WHERE \"ODModel\" = ? ORDER BY rowid LIMIT 1")
            .arg(sql::identifier(m_table)),
        {model});
}

// A furnace is identified by model and maker, other equipment by the model alone. An ari model
// stored under one maker is therefore also found when another is asked for, and an update of that
// row writes the new maker into it.
std::optional<qint64> ManualEquipmentTable::find(const QString& maker, const QString& model) {
    Database db = m_databases.open(File, Database::Mode::ReadOnly);
    const QString table = sql::identifier(m_table);
    const std::optional<Row> row =
        m_type == ManualEquipmentType::Furnace
            ? db.firstRowIfAny(QStringLiteral("SELECT rowid FROM %1 WHERE \"ODModel\" = ? AND "
                                              "\"mfg\" = ? ORDER BY rowid LIMIT 1")
                                   .arg(table),
                               {model, maker})
            : db.firstRowIfAny(
                  QStringLiteral(
                      "SELECT rowid FROM %1 WHERE \"ODModel\" = ? ORDER BY rowid LIMIT 1")
                      .arg(table),
                  {model});
    if (!row)
        return std::nullopt;
    return row->value(0).toLongLong();
}

ColumnTexts ManualEquipmentTable::written(const QString& maker, const ColumnTexts& values) const {
    ColumnTexts texts{{QStringLiteral("mfg"), maker}};
    texts.insert(texts.end(), values.begin(), values.end());
    // Furnace rows get this fixed text on update as well as on add, whatever the editor shows.
    if (m_type == ManualEquipmentType::Furnace)
        texts.emplace_back(QStringLiteral("Type"), QStringLiteral("NA"));
    return texts;
}

void ManualEquipmentTable::add(const QString& maker, const QString& model,
                               const ColumnTexts& values) {
    Database db = m_databases.open(File, Database::Mode::ReadWrite);
    ColumnTexts texts{{QStringLiteral("ODModel"), model}};
    const ColumnTexts rest = written(maker, values);
    texts.insert(texts.end(), rest.begin(), rest.end());
    db.addRow(m_table, EditedRow(db, m_table).newRow(texts));
}

// There is no model parameter: the row keeps its ODModel unless values contains that column.
void ManualEquipmentTable::update(qint64 rowId, const QString& maker, const ColumnTexts& values) {
    Database db = m_databases.open(File, Database::Mode::ReadWrite);
    db.editRows(m_table, EditedRow(db, m_table).changes(written(maker, values)),
                QStringLiteral("rowid = ?"), {rowId});
}

// SQLite may give the rowid of a deleted row to a later one, so a rowid from find should not be
// kept across a delete.
void ManualEquipmentTable::remove(qint64 rowId) {
    Database db = m_databases.open(File, Database::Mode::ReadWrite);
    db.deleteRows(m_table, QStringLiteral("rowid = ?"), {rowId});
}

} // namespace corvalith
