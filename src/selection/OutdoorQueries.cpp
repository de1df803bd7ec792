#include "selection/OutdoorQueries.h"

#include "data/DataFolderDatabases.h"

namespace corvalith {

namespace {

QString quoted(const char* identifier) {
    return QLatin1Char('"') + QString::fromLatin1(identifier) + QLatin1Char('"');
}

QStringList firstColumn(const std::vector<Row>& rows) {
    QStringList texts;
    texts.reserve(qsizetype(rows.size()));
    for (const Row& row : rows)
        texts << row.text(0);
    return texts;
}

// The coil of a record without IDModel is the empty text.
QString coilMatch(int parameter) {
    return QStringLiteral("(\"IDModel\" = ?%1 OR (\"IDModel\" IS NULL AND ?%1 = ''))")
        .arg(parameter);
}

} // namespace

std::vector<Row> OutdoorQueries::query(const char* file, const QString& sql,
                                       const QVariantList& values) {
    Database db = m_databases.open(QString::fromLatin1(file), Database::Mode::ReadOnly);
    return db.rows(sql, values);
}

QStringList OutdoorQueries::makers(const OutdoorRow& row) {
    const QString maker = quoted(row.makerColumn);
    return firstColumn(query(
        row.file,
        QStringLiteral("SELECT DISTINCT %1 FROM %2 ORDER BY %1").arg(maker, quoted(row.table)),
        {}));
}

QStringList OutdoorQueries::models(const OutdoorRow& row, const QString& maker) {
    const QString model = quoted(row.modelColumn);
    return firstColumn(query(row.file,
                             QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %3 = ?1 ORDER BY %1")
                                 .arg(model, quoted(row.table), quoted(row.makerColumn)),
                             {maker}));
}

std::vector<Row> OutdoorQueries::coilRecords(const OutdoorRow& row, const QString& maker,
                                             const QString& model) {
    return query(row.file,
                 QStringLiteral("SELECT * FROM %1 WHERE %2 = ?1 AND %3 = ?2 "
                                "ORDER BY \"IDModel\", rowid")
                     .arg(quoted(row.table), quoted(row.makerColumn), quoted(row.modelColumn)),
                 {maker, model});
}

std::optional<Row> OutdoorQueries::unitRecord(const OutdoorRow& row, const QString& maker,
                                              const QString& model, const QString& coil) {
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ?1 AND %3 = ?2")
                      .arg(quoted(row.table), quoted(row.makerColumn), quoted(row.modelColumn));
    QVariantList values{maker, model};
    if (row.loaderMatchesCoil) {
        sql += QStringLiteral(" AND ") + coilMatch(3);
        values << coil;
    }
    std::vector<Row> rows =
        query(row.file, sql + QStringLiteral(" ORDER BY rowid LIMIT 1"), values);
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

std::optional<Row> OutdoorQueries::lowStage(const QString& model, const QString& coil) {
    std::vector<Row> rows =
        query("equipdata.mdb",
              QStringLiteral("SELECT * FROM \"heatpumpl\" WHERE \"ODModel\" = ?1 AND ") +
                  coilMatch(2) + QStringLiteral(" ORDER BY rowid LIMIT 1"),
              {model, coil});
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

QStringList OutdoorQueries::coilsOf(const std::vector<Row>& records) {
    QStringList coils;
    coils.reserve(qsizetype(records.size()));
    for (const Row& record : records)
        coils << record.text(QStringLiteral("IDModel"));
    return coils;
}

} // namespace corvalith
