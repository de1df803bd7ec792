#include "selection/SearchQuery.h"

#include "data/DataFolderDatabases.h"

namespace corvalith {

SearchQuery::SearchQuery(SearchKind kind, const QStringList& fields)
    : m_kind(kind), m_table(SearchTable::of(kind)), m_fields(fields) {}

// Columns are named with their table: SQLite reads an unknown double-quoted name alone as a
// text, so a missing column would match nothing instead of failing.
QString SearchQuery::column(const QString& field) const {
    return QStringLiteral("\"%1\".\"%2\"").arg(QLatin1String(m_table.table), field);
}

QString SearchQuery::parameter(const QVariant& value) {
    m_values << value;
    return QLatin1Char('?') + QString::number(m_values.size());
}

SearchQuery& SearchQuery::between(const char* field, double low, double high) {
    const QString from = parameter(low);
    const QString upto = parameter(high);
    m_conditions << QStringLiteral("num(%1) BETWEEN %2 AND %3")
                        .arg(column(QLatin1String(field)), from, upto);
    return *this;
}

SearchQuery& SearchQuery::atLeast(const char* field, double low) {
    m_conditions
        << QStringLiteral("num(%1) >= %2").arg(column(QLatin1String(field)), parameter(low));
    return *this;
}

SearchQuery& SearchQuery::maker(const QString& maker) {
    m_conditions << QStringLiteral("%1 = %2").arg(column(QLatin1String(m_table.maker)),
                                                  parameter(maker));
    return *this;
}

QString SearchQuery::sql() const {
    QStringList columns;
    for (const QString& field : m_fields)
        columns << column(field);
    QString sql = QStringLiteral("SELECT %1 FROM \"%2\"")
                      .arg(columns.join(QStringLiteral(", ")), QLatin1String(m_table.table));
    if (!m_conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + m_conditions.join(QStringLiteral(" AND "));
    return sql + QStringLiteral(" ORDER BY %1, \"%2\".rowid")
                     .arg(column(QLatin1String(m_table.order)), QLatin1String(m_table.table));
}

std::vector<Row> SearchQuery::run(DataFolderDatabases& databases) const {
    Database db = databases.open(QLatin1String(m_table.file), Database::Mode::ReadOnly);
    return db.rows(sql(), m_values);
}

} // namespace corvalith
