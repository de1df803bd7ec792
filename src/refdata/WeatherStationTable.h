#pragma once

#include "data/Row.h"
#include "refdata/EditedRow.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace corvalith {

class DataFolderDatabases;

// The weather stations of bindata in wbin.mdb, one row each, named by state and city. Each call
// opens the file, works and lets it go; states and cities are compared by the database's text
// equality. Failures are corvalith::Error.
class WeatherStationTable {
public:
    explicit WeatherStationTable(DataFolderDatabases& databases);

    // The 30 bin columns, "-35" to "110".
    static const QStringList& binColumns();
    // What the editor shows and saves: the bin columns, then winter, summer, grains55, grains50.
    static const QStringList& valueColumns();

    // Every state once, ascending.
    QStringList states();
    // The city of every row of the state, ascending.
    QStringList cities(const QString& state);
    // The first row of the station.
    std::optional<Row> station(const QString& state, const QString& city);
    // The first row of the station, by its rowid.
    std::optional<qint64> find(const QString& state, const QString& city);

    // A new row of the station with the texts of valueColumns().
    void add(const QString& state, const QString& city, const ColumnTexts& values);
    // Overwrites the texts' columns of the row; the state and city stay.
    void update(qint64 rowId, const ColumnTexts& values);
    void remove(qint64 rowId);

private:
    DataFolderDatabases& m_databases;
};

} // namespace corvalith
