#pragma once

#include "data/Row.h"
#include "selection/OutdoorRow.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace corvalith {

class DataFolderDatabases;

// The outdoor pickers' queries on the table of a row. Each opens its file, reads and lets it
// go; makers, models and coils are bound and matched as whole texts (letter case aside), and a
// coil without a value matches the empty coil text.
class OutdoorQueries {
public:
    explicit OutdoorQueries(DataFolderDatabases& databases) : m_databases(databases) {}

    // Distinct makers, in order; a maker without a value as "".
    QStringList makers(const OutdoorRow& row);
    // Distinct models of a maker, in order.
    QStringList models(const OutdoorRow& row, const QString& maker);
    // Every record of the maker and model, in coil order.
    std::vector<Row> coilRecords(const OutdoorRow& row, const QString& maker, const QString& model);
    // The first record of maker, model and (where the row matches it) coil.
    std::optional<Row> unitRecord(const OutdoorRow& row, const QString& maker, const QString& model,
                                  const QString& coil);
    // The low stage of a manufacturer heat pump: its heatpumpl row, if any.
    std::optional<Row> lowStage(const QString& model, const QString& coil);

    // The coil texts of records (their IDModel, "" for none).
    static QStringList coilsOf(const std::vector<Row>& records);

private:
    std::vector<Row> query(const char* file, const QString& sql, const QVariantList& values);

    DataFolderDatabases& m_databases;
};

} // namespace corvalith
