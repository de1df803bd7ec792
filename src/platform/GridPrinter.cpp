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

namespace corvalith {

namespace {

constexpr int PrinterError = 482;

// Where each shown column lies across the page and each shown row down it, in device pixels.
struct Layout {
    QList<int> cols;
    QList<int> widths;
    QList<int> rows; // data rows
    bool header = true;
    int rowHeight = 0;
    int padding = 0;
};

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

// Runs of columns that fit across the page, each at least one column.
QList<QList<int>> bands(const Layout& layout, int pageWidth) {
    QList<QList<int>> bands;
    int used = 0;
    for (int i = 0; i < layout.cols.size(); ++i) {
        if (bands.isEmpty() || (used + layout.widths[i] > pageWidth && used > 0)) {
            bands.append(QList<int>());
            used = 0;
        }
        bands.last().append(i);
        used += layout.widths[i];
    }
    return bands;
}

void drawRow(QPainter& painter, const Grid& grid, const Layout& layout, const QList<int>& band,
             int row, int top, int pageWidth) {
    const QAbstractItemModel* model = grid.view()->model();
    int left = 0;
    for (int i : band) {
        const int col = layout.cols[i];
        const QRect cell(left, top, std::min(layout.widths[i], pageWidth - left), layout.rowHeight);
        if (row == 0)
            painter.fillRect(cell, QColor(224, 224, 224));
        painter.setPen(QPen(Qt::gray, 0));
        painter.drawRect(cell);
        painter.setPen(Qt::black);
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
    printer.setPageOrientation(settings.orientation);
    const double margin = settings.marginTwips / 20.0; // points
    printer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Point);
    if (settings.showDialog && !Dialogs::instance().choosePrinter(printer))
        return false;
    print(grid, printer);
    return true;
}

void GridPrinter::print(const Grid& grid, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer))
        throw Error(PrinterError, QStringLiteral("Printer error"));
    QFont font = grid.view()->font();
    font.setPointSizeF(grid.fontSize());
    painter.setFont(font);

    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const Layout layout = measure(grid, painter.fontMetrics(), printer.resolution());
    const int headerHeight = layout.header ? layout.rowHeight : 0;
    const int rowsPerPage =
        std::max(1, (page.height() - headerHeight) / std::max(1, layout.rowHeight));

    bool first = true;
    for (const QList<int>& band : bands(layout, page.width())) {
        qsizetype next = 0;
        do {
            if (!first)
                printer.newPage();
            first = false;
            int top = 0;
            if (layout.header) {
                drawRow(painter, grid, layout, band, 0, top, page.width());
                top += layout.rowHeight;
            }
            const qsizetype end = std::min(layout.rows.size(), next + rowsPerPage);
            for (; next < end; ++next) {
                drawRow(painter, grid, layout, band, layout.rows[next], top, page.width());
                top += layout.rowHeight;
            }
        } while (next < layout.rows.size());
    }
    painter.end();
}

} // namespace corvalith
