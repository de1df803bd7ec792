#pragma once

#include "refdata/ConversionFieldMaps.h"

#include <QString>
#include <QVariantList>
#include <functional>

namespace corvalith {

class Database;

// Copies master rows into a working table by a field map: INSERT ... SELECT from the master
// attached to the working connection, the forms and derived fields computed by the engine, a
// run of rows at a time so the window repaints between runs; the caller owns the transaction.
class ConversionCopy {
public:
    static constexpr int RowsARun = 1000;

    // masterSchema: the attached master's schema name as SQL (AttachedDatabase::schema()).
    ConversionCopy(Database& working, QString masterSchema, std::function<void()> afterEachRun);

    // Adds one working row for each row of the map's master table that `where` (fixed SQL with
    // `?` parameters, on the master's fields) selects, in the master's order; returns how many.
    int copy(const CopyMap& map, const QString& where, const QVariantList& parameters);

private:
    Database& m_working;
    QString m_master;
    std::function<void()> m_afterEachRun;
};

} // namespace corvalith
