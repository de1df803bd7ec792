#pragma once

#include <QPageLayout>
#include <QString>

class QPrinter;

namespace corvalith {

class Grid;

// How a grid is printed: the document name the printer shows, the orientation, the margins
// on all four sides, and whether the user chooses the printer first.
struct GridPrintSettings {
    QString documentName;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int marginTwips = 720;
    bool showDialog = true;
};

// Prints a grid's shown rows and columns as it shows them, at its font size: the header row
// on top of every page; rows past a page's foot and columns past its right edge go on over
// further pages, every column at least as wide as its widest text.
class GridPrinter {
public:
    // False when the user cancels the printer dialog. Error 482 when the printer cannot start.
    static bool print(const Grid& grid, const GridPrintSettings& settings);
    // On a printer already set up.
    static void print(const Grid& grid, QPrinter& printer);
};

} // namespace corvalith
