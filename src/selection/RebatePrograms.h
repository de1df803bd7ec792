#pragma once

#include "data/Row.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace corvalith {

class DataFolderDatabases;

// The rebate programs of unitrebate in rebate.mdb. Each look-up opens the file, reads and
// lets it go; names and kinds are bound.
class RebatePrograms {
public:
    explicit RebatePrograms(DataFolderDatabases& databases) : m_databases(databases) {}

    // The names of the programs of those kinds ("AC", "HP", "GeoO", "GeoC", "FN"), in order.
    QStringList names(const QStringList& kinds);
    // The first program of that name (letter case aside).
    std::optional<Row> program(const QString& name);

private:
    DataFolderDatabases& m_databases;
};

} // namespace corvalith
