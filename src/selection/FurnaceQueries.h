#pragma once

#include "data/Row.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace corvalith {

class DataFolderDatabases;

// The indoor data sources: "GAMA Data" (gasdata.mdb), the hidden "MFG Data" (furnace.mdb) and
// "Manual/Electric" (manualdata.mdb).
enum class FurnaceSource { Gama, Mfg, Manual };

// The furnace pickers' queries on table furn of a source. Each opens its file, reads and lets it
// go; makers, models and types are bound and matched as whole texts (letter case aside).
class FurnaceQueries {
public:
    explicit FurnaceQueries(DataFolderDatabases& databases) : m_databases(databases) {}

    // Distinct makers, in order.
    QStringList makers(FurnaceSource source);
    // Distinct models of a maker, in order.
    QStringList models(FurnaceSource source, const QString& maker);
    // The first record of maker and model.
    std::optional<Row> record(FurnaceSource source, const QString& maker, const QString& model);
    // The furnace.mdb records of a maker and type, in model order.
    std::vector<Row> mfgOfType(const QString& maker, const QString& type);

    // The Model of each record.
    static QStringList modelsOf(const std::vector<Row>& records);

private:
    std::vector<Row> query(FurnaceSource source, const QString& sql, const QVariantList& values);

    DataFolderDatabases& m_databases;
};

} // namespace corvalith
