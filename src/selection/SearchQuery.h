#pragma once

#include "data/Row.h"
#include "selection/SearchTable.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

namespace corvalith {

class DataFolderDatabases;

// The query of one search on a kind's table: the fields read, ratings compared by their
// number (num(); text without a number counts as 0, a field without a value never matches),
// the maker matched whole (letter case aside), in the kind's order. Every value is bound.
class SearchQuery {
public:
    SearchQuery(SearchKind kind, const QStringList& fields);

    // low <= field <= high; a range given high to low matches nothing.
    SearchQuery& between(const char* field, double low, double high);
    SearchQuery& atLeast(const char* field, double low);
    SearchQuery& maker(const QString& maker);

    SearchKind kind() const { return m_kind; }
    QString sql() const;
    const QVariantList& values() const { return m_values; }
    // Opens the kind's database read-only, runs the query and lets the file go.
    std::vector<Row> run(DataFolderDatabases& databases) const;

private:
    QString column(const QString& field) const;
    QString parameter(const QVariant& value);

    SearchKind m_kind;
    const SearchTable& m_table;
    QStringList m_fields;
    QStringList m_conditions;
    QVariantList m_values;
};

} // namespace corvalith
