#pragma once

#include "data/Row.h"
#include "refdata/EditedRow.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace corvalith {

class DataFolderDatabases;

// The kinds of unit of the manual equipment database, each a table of manualdata.mdb.
enum class ManualEquipmentType { AirConditioner, HeatPump, Furnace };

// One table of manualdata.mdb: ari (air conditioners), arihp (heat pumps) or furn (furnaces).
// Each call opens the file, works and lets it go; makers and models are compared by the
// database's text equality. Failures are corvalith::Error.
class ManualEquipmentTable {
public:
    ManualEquipmentTable(DataFolderDatabases& databases, ManualEquipmentType type);

    static QString tableName(ManualEquipmentType type);

    // Every maker once, ascending.
    QStringList makers();
    // Every model of the maker once, ascending.
    QStringList models(const QString& maker);
    // The first row of the maker and the model.
    std::optional<Row> record(const QString& maker, const QString& model);
    // The first row of the model, whatever its maker.
    std::optional<Row> recordOfModel(const QString& model);

    // The row a save or a delete works on, by its rowid: air conditioners and heat pumps are
    // found by model alone (one row per model), furnaces by model and maker.
    std::optional<qint64> find(const QString& maker, const QString& model);
    // A new row of the model. A furnace's fuel type is "NA".
    void add(const QString& maker, const QString& model, const ColumnTexts& values);
    // Writes the maker and the texts into the row; the model stays. A furnace's fuel type
    // becomes "NA".
    void update(qint64 rowId, const QString& maker, const ColumnTexts& values);
    void remove(qint64 rowId);

private:
    ColumnTexts written(const QString& maker, const ColumnTexts& values) const;

    DataFolderDatabases& m_databases;
    ManualEquipmentType m_type;
    QString m_table;
};

} // namespace corvalith
