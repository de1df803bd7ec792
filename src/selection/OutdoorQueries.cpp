/*
 * Builds and runs the SQL behind the outdoor lists and records. The row supplies the file, table
 * and column names, which are written into the statement, while the user's maker, model and coil
 * are bound as values. Each method goes through query(), which opens the database read-only for
 * that one statement. Where several records fit, rowid settles the order, so the same choice gives
 * the same record each time.
 */
#include "selection/OutdoorQueries.h"

#include "data/DataFolderDatabases.h"

namespace corvalith {

namespace {

// Table and column names cannot be bound as parameters, so they become part of the statement.
// Quotes inside a name are not doubled; the names passed are the rows' and this code's own
// literals, not user text.
QString quoted(const char* identifier) {
    return QLatin1Char('"') + QString::fromLatin1(identifier) + QLatin1Char('"');
}

// Columns are named with their table: SQLite reads an unknown double-quoted name alone as a
// text, so a missing column would match nothing instead of failing.
QString column(const char* table, const char* name) {
    return quoted(table) + QLatin1Char('.') + quoted(name);
}

QStringList firstColumn(const std::vector<Row>& rows) {
    QStringList texts;
    texts.reserve(qsizetype(rows.size()));
    for (const Row& row : rows)
        texts << row.text(0);
    return texts;
}

// The coil of a record without IDModel is the empty text.
QString coilMatch(const char* table, int parameter) {
    const QString coil = column(table, "IDModel");
    // In SQL a comparison with NULL is not true, hence the second branch for the empty coil. With
    // table arihp and parameter 3 the test reads "arihp"."IDModel" = ?3, and the repeated ?3 still
    // takes one bound value.
    return QStringLiteral("(%1 = ?%2 OR (%1 IS NULL AND ?%2 = ''))").arg(coil).arg(parameter);
}

} // namespace

std::vector<Row> OutdoorQueries::query(const char* file, const QString& sql,
                                       const QVariantList& values) {
    Database db = m_databases.open(QString::fromLatin1(file), Database::Mode::ReadOnly);
    return db.rows(sql, values);
}

QStringList OutdoorQueries::makers(const OutdoorRow& row) {
    const QString maker = column(row.table, row.makerColumn);
    return firstColumn(query(
        row.file,
        QStringLiteral("SELECT DISTINCT %1 FROM %2 ORDER BY %1").arg(maker, quoted(row.table)),
        {}));
}

QStringList OutdoorQueries::models(const OutdoorRow& row, const QString& maker) {
    const QString model = column(row.table, row.modelColumn);
    return firstColumn(query(row.file,
                             QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %3 = ?1 ORDER BY %1")
                                 .arg(model, quoted(row.table), column(row.table, row.makerColumn)),
                             {maker}));
}

std::vector<Row> OutdoorQueries::coilRecords(const OutdoorRow& row, const QString& maker,
                                             const QString& model) {
    // SQLite sorts NULL before any text, so a record without a coil comes first and is the one the
    // picker loads. Records with equal coils follow in rowid order.
    return query(row.file,
                 QStringLiteral("SELECT * FROM %1 WHERE %2 = ?1 AND %3 = ?2 ORDER BY %4, rowid")
                     .arg(quoted(row.table), column(row.table, row.makerColumn),
                          column(row.table, row.modelColumn), column(row.table, "IDModel")),
                 {maker, model});
}

std::optional<Row> OutdoorQueries::unitRecord(const OutdoorRow& row, const QString& maker,
                                              const QString& model, const QString& coil) {
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ?1 AND %3 = ?2")
                      .arg(quoted(row.table), column(row.table, row.makerColumn),
                           column(row.table, row.modelColumn));
    QVariantList values{maker, model};
    // The coil is bound only together with its ?3, so the number of values fits the statement.
    // Without the match, the first record of maker and model is taken, whatever its coil.
    if (row.loaderMatchesCoil) {
        sql += QStringLiteral(" AND ") + coilMatch(row.table, 3);
        values << coil;
    }
    std::vector<Row> rows =
        query(row.file, sql + QStringLiteral(" ORDER BY rowid LIMIT 1"), values);
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

// File and table are fixed here instead of coming from a row, and the maker is not part of the
// match: model and coil alone pick the low stage.
std::optional<Row> OutdoorQueries::lowStage(const QString& model, const QString& coil) {
    std::vector<Row> rows =
        query("equipdata.mdb",
              QStringLiteral("SELECT * FROM \"heatpumpl\" WHERE \"heatpumpl\".\"ODModel\" = ?1 "
                             "AND ") +
                  coilMatch("heatpumpl", 2) + QStringLiteral(" ORDER BY rowid LIMIT 1"),
              {model, coil});
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

// Texts keep the order and number of the records, so position 0 here belongs to records.front().
// Two records with the same coil give two entries.
QStringList OutdoorQueries::coilsOf(const std::vector<Row>& records) {
    QStringList coils;
    coils.reserve(qsizetype(records.size()));
    for (const Row& record : records)
        coils << record.text(QStringLiteral("IDModel"));
    return coils;
}

} // namespace corvalith
