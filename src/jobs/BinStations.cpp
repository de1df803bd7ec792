/*
 * Answers weather station lookups with SQL on the bindata table. states() yields the values
 * cities() takes, and a pair of both is what find() looks up; no result is kept between calls. The
 * databases object is held by reference and must outlive this one.
 */
#include "jobs/BinStations.h"

#include "data/DataFolderDatabases.h"

namespace corvalith {

namespace {
const QString WeatherFile = QStringLiteral("wbin.mdb");
} // namespace

BinStations::BinStations(DataFolderDatabases& databases) : m_databases(databases) {}

std::optional<BinStations::DesignTemperatures> BinStations::find(const QString& state,
                                                                 const QString& city) const {
    Database db = m_databases.open(WeatherFile, Database::Mode::ReadOnly);
    const auto row = db.firstRowIfAny(QStringLiteral("SELECT \"summer\", \"winter\" FROM "
                                                     "\"bindata\" WHERE \"state\" = ? AND "
                                                     "\"city\" = ?"),
                                      {state, city});
    // An unknown station gives nullopt, so a caller can tell it from a station whose design
    // temperature is 0 °F.
    if (!row)
        return std::nullopt;
    return DesignTemperatures{row->number(QStringLiteral("summer")),
                              row->number(QStringLiteral("winter"))};
}

QStringList BinStations::states() const {
    Database db = m_databases.open(WeatherFile, Database::Mode::ReadOnly);
    QStringList list;
    for (const Row& row : db.rows(QStringLiteral("SELECT DISTINCT \"state\" FROM \"bindata\" "
                                                 "ORDER BY \"state\"")))
        list << row.text(0);
    return list;
}

QStringList BinStations::cities(const QString& state) const {
    Database db = m_databases.open(WeatherFile, Database::Mode::ReadOnly);
    QStringList list;
    // Unlike states(), this query has no DISTINCT: a city with two rows in its state is listed
    // twice. A state without rows gives an empty list.
    for (const Row& row : db.rows(QStringLiteral("SELECT \"city\" FROM \"bindata\" WHERE "
                                                 "\"state\" = ? ORDER BY \"city\""),
                                  {state}))
        list << row.text(0);
    return list;
}

} // namespace corvalith
