#pragma once

#include "data/Database.h"
#include "refdata/UnitType.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace corvalith {

class DataFolderDatabases;

// The manufacturer equipment tables as the equipment editor reads and writes them: aircond,
// heatpumph and heatpumpl of equipdata.mdb and furn of furnace.mdb. The list steps open their
// file for each call; a button opens it once for its press (open()) and works on it with the
// calls that take a Database. Every text reaches the file as a parameter. A unit is found by
// its models (IDModel, ODModel), a furnace by (mfg, model); rows come back with their `rowid`.
class UnitTables {
public:
    static const QString AirConditioners; // "aircond"
    static const QString HeatPumps;       // "heatpumph"
    static const QString LowStages;       // "heatpumpl"
    static const QString Furnaces;        // "furn"

    explicit UnitTables(DataFolderDatabases& databases);

    // The table of a type's units (aircond or heatpumph); "" for a furnace or another type.
    static QString unitTable(UnitType type);

    // The distinct makers of a type's table, sorted; furnaces of the fuel word only.
    QStringList makers(UnitType type, const QString& fuelWord);
    QStringList outdoorModels(UnitType type, const QString& maker);
    // The units of one maker's outdoor model, sorted by IDModel.
    std::vector<Row> indoorUnits(UnitType type, const QString& maker, const QString& outdoor);
    std::optional<Row> unit(UnitType type, const QString& maker, const QString& outdoor,
                            const QString& indoor);
    // The first row of `table` (aircond, heatpumph or heatpumpl) with these models.
    std::optional<Row> unitByModels(const QString& table, const QString& outdoor,
                                    const QString& indoor);
    QStringList furnaceModels(const QString& maker, const QString& fuelWord);
    std::optional<Row> furnace(const QString& maker, const QString& model);

    // The file that holds `table`.
    Database open(const QString& table, Database::Mode mode);
    static std::optional<Row> unitByModels(Database& db, const QString& table,
                                           const QString& outdoor, const QString& indoor);
    static std::optional<Row> furnace(Database& db, const QString& maker, const QString& model);
    static void add(Database& db, const QString& table, const FieldValues& values);
    static void update(Database& db, const QString& table, qint64 rowid, const FieldValues& values);
    static void remove(Database& db, const QString& table, qint64 rowid);

    static qint64 rowidOf(const Row& row);

private:
    QStringList column(const QString& table, const QString& field, const QString& sql,
                       const QVariantList& parameters);

    DataFolderDatabases& m_databases;
};

} // namespace corvalith
