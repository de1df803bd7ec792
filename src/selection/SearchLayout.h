#pragma once

#include "selection/SearchTable.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace corvalith {

class Row;

// The result grid of a search: captions, which caption cells are centred, and how each cell
// is made of its record. The outdoor kinds lay out their efficiency and rebate results alike;
// furnaces have one layout for each.
class SearchLayout {
public:
    enum class Cell {
        Stored,           // the field's text, "" without a value
        Thousands,        // its number times 1000 as plain text, 0 without a value
        ThousandsOrEmpty, // the same, "" without a value
        ThousandsOrNone,  // the same; without a value the row ends before this cell
        FanShare,         // the fan share given with the record, formatted "##.00"
    };

    static const SearchLayout& efficiency(SearchKind kind);
    static const SearchLayout& rebate(SearchKind kind);

    SearchKind kind() const { return m_kind; }
    const QStringList& captions() const { return m_captions; }
    const QList<int>& centredCaptions() const { return m_centred; }
    // The fields a query must read for these cells.
    QStringList fields() const;
    QStringList cellsOf(const Row& record, const QString& fanShare = {}) const;

private:
    struct Column {
        const char* caption;
        const char* field;
        Cell cell;
    };
    SearchLayout(SearchKind kind, std::vector<Column> columns, QList<int> centred);

    SearchKind m_kind;
    std::vector<Column> m_columns;
    QStringList m_captions;
    QList<int> m_centred;
};

} // namespace corvalith
