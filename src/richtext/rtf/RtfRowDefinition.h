#pragma once

#include "richtext/document/TableRowFormat.h"

#include <QTextTableCellFormat>
#include <vector>

namespace corvalith {

// A table row as \trowd ... \cellx defines it.
struct RtfRowDefinition {
    // More cells than word processors allow in a row are not kept.
    static constexpr int MaxCells = 63;

    struct Cell {
        int right = 0; // twips from the page margin, as \cellx gives it, unclamped
        QTextTableCellFormat format;
        bool mergesLeft = false; // \clmrg: joins the cell before it
        bool startsVerticalMerge = false;
        bool mergesUp = false; // \clvmrg: joins the cell above it
    };

    std::vector<Cell> cells;
    TableRowFormat row;
    int left = 0; // \trleft
    int gap = 108;
};

} // namespace corvalith
