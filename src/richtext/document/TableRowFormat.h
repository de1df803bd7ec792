#pragma once

#include <QTextTableFormat>
#include <vector>

namespace corvalith {

// What a table keeps per row, which QTextTable lacks; stored on the table's format, by row.
struct TableRowFormat {
    enum class Height { Automatic, AtLeast, Exactly };

    Height heightRule = Height::Automatic;
    int height = 0; // twips
    bool keepOnPage = false;
    Qt::Alignment alignment = Qt::AlignLeft; // left, centre (Qt::AlignHCenter) or right
    int indent = 0;                          // twips from the left margin

    bool operator==(const TableRowFormat&) const = default;

    static TableRowFormat of(const QTextTableFormat& format, int row);
    void applyTo(QTextTableFormat& format, int row) const;
    // Every row's at once: `rows` from the first.
    static void applyAll(QTextTableFormat& format, const std::vector<TableRowFormat>& rows);
    // Makes room for rows inserted before `row`, which take the format of `like`.
    static void insertRows(QTextTableFormat& format, int row, int count, int like);
};

} // namespace corvalith
