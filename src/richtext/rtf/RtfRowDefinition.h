#pragma once

#include "richtext/document/TableRowFormat.h"

#include <QMarginsF>
#include <QTextTableCellFormat>
#include <array>
#include <vector>

namespace corvalith {

// A table row as \trowd ... \cellx defines it.
struct RtfRowDefinition {
    // More cells than word processors allow in a row are not kept.
    static constexpr int MaxCells = 63;
    // \trpaddf* and \clpadf* name the unit of their side's padding; only this one (twips)
    // gives it, any other leaves the side to the row's default or to \trgaph.
    static constexpr int PaddingInTwips = 3;

    // The padding words of a row (\trpadd*) or a cell (\clpad*), by side.
    struct Padding {
        enum Side { Left, Top, Right, Bottom };
        std::array<int, 4> twips{};
        std::array<int, 4> unit{};

        bool given(Side side) const { return unit[side] == PaddingInTwips; }
    };

    struct Cell {
        int right = 0; // twips from the page margin, as \cellx gives it, unclamped
        QTextTableCellFormat format;
        Padding padding;
        bool mergesLeft = false; // \clmrg: joins the cell before it
        bool startsVerticalMerge = false;
        bool mergesUp = false; // \clvmrg: joins the cell above it
    };

    std::vector<Cell> cells;
    TableRowFormat row;
    Padding padding;
    int left = 0; // \trleft: the row's left edge, where its first cell begins
    int gap = 108;

    // A cell's padding in twips: the cell's word for a side, else the row's, else \trgaph left
    // and right (half the space between cells, which \cellx includes) and none above and below.
    QMarginsF paddingOf(const Cell& cell) const {
        auto side = [&](Padding::Side side) {
            if (cell.padding.given(side))
                return cell.padding.twips[side];
            if (padding.given(side))
                return padding.twips[side];
            return side == Padding::Left || side == Padding::Right ? gap : 0;
        };
        return QMarginsF(side(Padding::Left), side(Padding::Top), side(Padding::Right),
                         side(Padding::Bottom));
    }
};

} // namespace corvalith
