#include "selection/ResultFill.h"

#include "platform/Grid.h"
#include "selection/SearchLayout.h"

namespace corvalith {

namespace {
constexpr int LeftAlignedColumns = 6;
}

ResultFill::ResultFill(Grid& grid, MessageLoopTurn& turn) : m_grid(grid), m_turn(turn) {
    m_grid.setRedraw(false);
}

ResultFill::~ResultFill() {
    m_grid.addRows(m_rows);
    if (m_grid.cols() > 0)
        m_grid.autoSize(0, m_grid.cols() - 1);
    m_grid.setRedraw(true);
}

void ResultFill::reset(Grid& grid, const SearchLayout& layout) {
    const QStringList& captions = layout.captions();
    grid.setRows(1);
    grid.setCols(int(captions.size()));
    for (int col = 0; col < captions.size(); ++col) {
        grid.setText(0, col, captions[col]);
        if (col < LeftAlignedColumns)
            grid.setColAlignment(col, GridAlignment::LeftCenter);
    }
    for (int col : layout.centredCaptions())
        grid.setCaptionAlignment(col, GridAlignment::CenterCenter);
}

void ResultFill::add(QStringList cells) {
    m_rows << std::move(cells);
    m_turn();
}

} // namespace corvalith
