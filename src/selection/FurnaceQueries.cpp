#include "selection/FurnaceQueries.h"

#include "data/DataFolderDatabases.h"

namespace corvalith {

namespace {

struct FurnaceTable {
    const char* file;
    const char* model;
};

FurnaceTable tableOf(FurnaceSource source) {
    switch (source) {
    case FurnaceSource::Gama:
        return {"gasdata.mdb", "Model"};
    case FurnaceSource::Mfg:
        return {"furnace.mdb", "model"};
    case FurnaceSource::Manual:
        break;
    }
    return {"manualdata.mdb", "odModel"};
}

// Columns are named with their table: SQLite reads an unknown double-quoted name alone as a
// text, so a missing column would match nothing instead of failing.
QString column(const char* name) {
    return QStringLiteral("\"furn\".\"%1\"").arg(QLatin1String(name));
}

QStringList firstColumn(const std::vector<Row>& rows) {
    QStringList texts;
    texts.reserve(qsizetype(rows.size()));
    for (const Row& row : rows)
        texts << row.text(0);
    return texts;
}

} // namespace

std::vector<Row> FurnaceQueries::query(FurnaceSource source, const QString& sql,
                                       const QVariantList& values) {
    Database db = m_databases.open(QLatin1String(tableOf(source).file), Database::Mode::ReadOnly);
    // A command's restored combos ask the same queries again and again.
    return db.heldRows(sql, values);
}

QStringList FurnaceQueries::makers(FurnaceSource source) {
    return firstColumn(query(
        source, QStringLiteral("SELECT DISTINCT %1 FROM \"furn\" ORDER BY %1").arg(column("mfg")),
        {}));
}

QStringList FurnaceQueries::models(FurnaceSource source, const QString& maker) {
    const QString model = column(tableOf(source).model);
    return firstColumn(
        query(source,
              QStringLiteral("SELECT DISTINCT %1 FROM \"furn\" WHERE %2 = ?1 ORDER BY %1")
                  .arg(model, column("mfg")),
              {maker}));
}

std::optional<Row> FurnaceQueries::record(FurnaceSource source, const QString& maker,
                                          const QString& model) {
    std::vector<Row> rows =
        query(source,
              QStringLiteral("SELECT * FROM \"furn\" WHERE %1 = ?1 AND %2 = ?2 ORDER BY rowid "
                             "LIMIT 1")
                  .arg(column("mfg"), column(tableOf(source).model)),
              {maker, model});
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

std::vector<Row> FurnaceQueries::mfgOfType(const QString& maker, const QString& type) {
    return query(FurnaceSource::Mfg,
                 QStringLiteral("SELECT * FROM \"furn\" WHERE %1 = ?1 AND %2 = ?2 ORDER BY %3, "
                                "rowid")
                     .arg(column("mfg"), column("type"), column("model")),
                 {maker, type});
}

QStringList FurnaceQueries::modelsOf(const std::vector<Row>& records) {
    QStringList models;
    models.reserve(qsizetype(records.size()));
    for (const Row& record : records)
        models << record.text(QStringLiteral("model"));
    return models;
}

} // namespace corvalith
