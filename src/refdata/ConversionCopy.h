#pragma once

#include "refdata/ConversionFieldMaps.h"

#include <QHash>
#include <QString>
#include <QVariantList>
#include <functional>

namespace corvalith {

class Database;

// Copies master rows into a working table by a field map, one row at a time, through one
// prepared statement per table; the caller owns the transaction.
class ConversionCopy {
public:
    ConversionCopy(Database& master, Database& working, std::function<void()> afterEachRow);

    // Adds one working row for each row of the map's master table that `where` (fixed SQL with
    // `?` parameters) selects; returns how many.
    int copy(const CopyMap& map, const QString& where, const QVariantList& parameters);

    // A master value in its working form.
    static QVariant workingValue(const QVariant& master, CopyForm form);

private:
    QVariant cachedWorkingValue(const QVariant& master, CopyForm form);

    // The plain texts of the numbers met so far: ratings repeat across a maker's rows.
    QHash<quint64, QVariant> m_plainTexts;
    Database& m_master;
    Database& m_working;
    std::function<void()> m_afterEachRow;
};

} // namespace corvalith
