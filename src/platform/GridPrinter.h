#pragma once

#include <QPageLayout>
#include <QString>
#include <QStringList>

class QPrinter;

namespace corvalith {

class Grid;

// How a grid is printed: the document name the printer shows, the orientation, the margins
// on all four sides, whether the user chooses the printer first, and the lines above the grid
// on every page (the first one its title).
struct GridPrintSettings {
    QString documentName;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int marginTwips = 720;
    bool showDialog = true;
    QStringList heading{};
};

// Prints a grid's shown rows and columns as it shows them, at its font size, on Letter paper:
// the heading and the header row on top of every page, every column at least as wide as its
// widest text. A grid wider than the page is scaled down to fit it, though not below a size
// still easy to read; past that its columns go on over further pages, each beginning with the
// first column again. Rows past a page's foot go on over further pages.
class GridPrinter {
public:
    // False when the user cancels the printer dialog. Error 482 when the printer cannot start.
    static bool print(const Grid& grid, const GridPrintSettings& settings);
    // On a printer already set up.
    static void print(const Grid& grid, QPrinter& printer, const QStringList& heading = {});
};

} // namespace corvalith
