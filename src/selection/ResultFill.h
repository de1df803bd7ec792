#pragma once

#include "platform/MessageLoopTurn.h"

#include <QList>
#include <QStringList>

namespace corvalith {

class Grid;
class SearchLayout;

// One fill of a search's result grid. reset() takes the grid down to its caption row in the
// layout's columns; while the fill lives the grid does not draw, and each added row gives the
// message loop its turn. However the fill ends, the rows added go in, the columns are sized to
// their contents and the grid draws again.
class ResultFill {
public:
    ResultFill(Grid& grid, MessageLoopTurn& turn);
    ~ResultFill();
    ResultFill(const ResultFill&) = delete;
    ResultFill& operator=(const ResultFill&) = delete;

    static void reset(Grid& grid, const SearchLayout& layout);

    void add(QStringList cells);
    int count() const { return int(m_rows.size()); }

private:
    Grid& m_grid;
    MessageLoopTurn& m_turn;
    QList<QStringList> m_rows;
};

} // namespace corvalith
