/*
 * Prints a grid by measuring it once, choosing a scale, splitting its columns into runs that fit
 * the width, and then printing all rows for one run before the next. The heading is drawn in page
 * pixels and the grid in scaled units below it, so the transform is set anew on each page.
 * Measuring and drawing must use the same font, or texts would no longer fit their cells. The runs
 * hold positions in the layout's column lists, not grid column numbers.
 */
#include "platform/GridPrinter.h"

#include "core/Error.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/Twips.h"

#include <QAbstractItemModel>
#include <QPainter>
#include <QPrinter>
#include <QTableView>
#include <algorithm>
#include <numeric>

namespace corvalith {

namespace {

// Smaller than this (8 points become 5) the grid could no longer be read on paper.
constexpr double SmallestScale = 0.625;

// Where each shown column lies across the page and each shown row down it, in device pixels.
struct Layout {
    // Grid column numbers; widths has the matching entry at the same position.
    QList<int> cols;
    QList<int> widths;
    QList<int> rows; // data rows
    bool header = true;
    int rowHeight = 0;
    int padding = 0;
};

// A column takes the larger of its set width and its widest text with padding on both sides. A set
// width of 1440 twips, one inch, is 600 pixels at 600 dpi. Hidden rows do not count towards the
// widest text.
Layout measure(const Grid& grid, const QFontMetrics& metrics, double dpi) {
    Layout layout;
    layout.padding = std::max(1, metrics.averageCharWidth() / 2);
    layout.rowHeight = metrics.height() + 2 * layout.padding;
    layout.header = grid.rows() > 0 && !grid.isRowHidden(0);
    for (int row = 1; row < grid.rows(); ++row)
        if (!grid.isRowHidden(row))
            layout.rows.append(row);
    for (int col = 0; col < grid.cols(); ++col) {
        if (grid.isColHidden(col))
            continue;
        int widest = layout.header ? metrics.horizontalAdvance(grid.text(0, col)) : 0;
        for (int row : layout.rows)
            widest = std::max(widest, metrics.horizontalAdvance(grid.text(row, col)));
        const int set = int(grid.colWidth(col) * dpi / Twips::PerInch);
        layout.cols.append(col);
        layout.widths.append(std::max(set, widest + 2 * layout.padding));
    }
    return layout;
}

int totalWidth(const Layout& layout) {
    return std::accumulate(layout.widths.begin(), layout.widths.end(), 0);
}

// Runs of columns that fit across the page, each at least one column; every run after the
// first begins with the first column again, so each page's rows can be told apart.
QList<QList<int>> bands(const Layout& layout, int pageWidth) {
    QList<QList<int>> bands;
    int used = 0;
    for (int i = 0; i < layout.cols.size(); ++i) {
        // With widths 40, 50 and 60 on a page of 100, the first run takes 90. The third column
        // would make 150, so it opens a new run, where 40 + 60 just fits and the first column is
        // repeated.
        if (bands.isEmpty() || (used + layout.widths[i] > pageWidth && used > 0)) {
            bands.append(QList<int>());
            used = 0;
            // The first column is left out where both would not fit, so that it does not push the
            // new one off the page.
            if (bands.size() > 1 && i > 0 && layout.widths[0] + layout.widths[i] <= pageWidth) {
                bands.last().append(0);
                used = layout.widths[0];
            }
        }
        bands.last().append(i);
        used += layout.widths[i];
    }
    return bands;
}

// The heading's lines, the first in bold, a little larger; returns the height they take.
int drawHeading(QPainter& painter, const QStringList& heading, const QFont& font, int width,
                bool draw) {
    // Measuring and drawing share this code, so the height reserved for the heading matches what
    // is drawn later.
    int top = 0;
    for (qsizetype i = 0; i < heading.size(); ++i) {
        QFont lineFont = font;
        if (i == 0) {
            lineFont.setBold(true);
            lineFont.setPointSizeF(font.pointSizeF() + 2);
        }
        painter.setFont(lineFont);
        const int height = painter.fontMetrics().height();
        if (draw)
            painter.drawText(QRect(0, top, width, height), Qt::AlignLeft | Qt::TextSingleLine,
                             heading[i]);
        top += height;
    }
    // A gap of half the last line's height separates the heading from the grid; an empty heading
    // takes no room at all.
    if (!heading.isEmpty())
        top += painter.fontMetrics().height() / 2;
    // The grid's rows are drawn with whatever font the painter has, so the plain one must be back.
    painter.setFont(font);
    return top;
}

void drawRow(QPainter& painter, const Grid& grid, const Layout& layout, const QList<int>& band,
             int row, int top, int pageWidth) {
    const QAbstractItemModel* model = grid.view()->model();
    int left = 0;
    for (int i : band) {
        const int col = layout.cols[i];
        // A column wider than the whole page is cut at the right edge.
        const QRect cell(left, top, std::min(layout.widths[i], pageWidth - left), layout.rowHeight);
        if (row == 0)
            painter.fillRect(cell, QColor(224, 224, 224));
        // A pen of width 0 stays one pixel wide whatever the scale.
        painter.setPen(QPen(Qt::gray, 0));
        painter.drawRect(cell);
        painter.setPen(Qt::black);
        // Header captions are drawn to the left whatever their alignment on screen; data cells ask
        // the model, whose rows start after the header.
        const int alignment = row == 0
                                  ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                  : model->index(row - 1, col).data(Qt::TextAlignmentRole).toInt();
        painter.drawText(cell.adjusted(layout.padding, 0, -layout.padding, 0),
                         alignment | Qt::TextSingleLine, grid.text(row, col));
        left += cell.width();
    }
}

} // namespace

bool GridPrinter::print(const Grid& grid, const GridPrintSettings& settings) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(settings.documentName);
    // There are 20 twips to a point, so the default of 720 gives 36 points, half an inch.
    const double margin = settings.marginTwips / 20.0; // points
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), settings.orientation,
                                      QMarginsF(margin, margin, margin, margin),
                                      QPageLayout::Point));
    // The dialog comes after the page setup, so nothing here overwrites what the user chooses in
    // it.
    if (settings.showDialog && !Dialogs::instance().choosePrinter(printer))
        return false;
    print(grid, printer, settings.heading);
    return true;
}

void GridPrinter::print(const Grid& grid, QPrinter& printer, const QStringList& heading) {
    QPainter painter;
    if (!painter.begin(&printer))
        throw Error(ErrorNumber::PrinterError, QStringLiteral("Printer error"));
    QFont font = grid.view()->font();
    font.setPointSizeF(grid.fontSize());
    painter.setFont(font);

    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const int headingHeight = drawHeading(painter, heading, font, page.width(), false);
    const Layout layout = measure(grid, painter.fontMetrics(), printer.resolution());
    // A grid 6000 wide on a page of 4800 is scaled to 0.8. One 9600 wide would need 0.5, so it
    // stays at 0.625 and its columns are split over runs 7680 wide. The inner maximum avoids a
    // division by zero when no column is shown.
    const double scale =
        std::clamp(double(page.width()) / std::max(1, totalWidth(layout)), SmallestScale, 1.0);
    // The grid's own area, in its unscaled units.
    const int width = int(page.width() / scale);
    const int height = int((page.height() - headingHeight) / scale);
    const int headerHeight = layout.header ? layout.rowHeight : 0;
    // At least one row per page, even when the heading leaves no room; with zero the loop below
    // would never end.
    const int rowsPerPage = std::max(1, (height - headerHeight) / std::max(1, layout.rowHeight));

    bool first = true;
    for (const QList<int>& band : bands(layout, width)) {
        qsizetype next = 0;
        // The body runs once even without data rows, so the heading and header row are still
        // printed.
        do {
            if (!first)
                printer.newPage();
            first = false;
            // Clears the previous page's shift and scale, which would otherwise apply to the
            // heading.
            painter.resetTransform();
            drawHeading(painter, heading, font, page.width(), true);
            // Shifting before scaling keeps the heading's height in page pixels.
            painter.translate(0, headingHeight);
            painter.scale(scale, scale);
            int top = 0;
            if (layout.header) {
                drawRow(painter, grid, layout, band, 0, top, width);
                top += layout.rowHeight;
            }
            const qsizetype end = std::min(layout.rows.size(), next + rowsPerPage);
            for (; next < end; ++next) {
                drawRow(painter, grid, layout, band, layout.rows[next], top, width);
                top += layout.rowHeight;
            }
        } while (next < layout.rows.size());
    }
    painter.end();
}

} // namespace corvalith
