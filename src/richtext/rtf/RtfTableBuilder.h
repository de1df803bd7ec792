#pragma once

#include "richtext/rtf/RtfParagraph.h"
#include "richtext/rtf/RtfRowDefinition.h"

class QTextCursor;

namespace corvalith {

// Gathers the rows of one RTF table and lays them out as a QTextTable when the table ends: the
// columns are the union of the rows' cell edges, so cells that cover several edges span columns.
class RtfTableBuilder {
public:
    static constexpr int MaxColumns = RtfRowDefinition::MaxCells;

    bool isEmpty() const;
    void addParagraph(RtfParagraph paragraph);
    void endCell();
    void endRow(const RtfRowDefinition& definition);
    // Inserts the table at the cursor and leaves the cursor in the block after it; a row left
    // open takes `openRow` as its definition.
    void build(QTextCursor& cursor, const RtfRowDefinition& openRow);

private:
    struct Cell {
        std::vector<RtfParagraph> paragraphs;
    };
    struct Row {
        RtfRowDefinition definition;
        std::vector<Cell> cells;
    };

    std::vector<Row> m_rows;
    std::vector<Cell> m_cells;
    Cell m_cell;
    bool m_cellOpen = false;
};

} // namespace corvalith
