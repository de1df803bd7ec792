/*
 * Draws the title, legend and axis titles around a chart and hands back the space left for the
 * plot. One rectangle, first inset by Gap, carries the state: a part that is present is drawn at
 * one edge and then cuts its strip off, so the order of the steps decides what later parts are
 * centred on. The title spans the full width, the legend is centred in the height below it, and
 * the axis titles are centred on what the legend leaves.
 */
#include "platform/chart/ChartFrameLayout.h"

#include "platform/chart/ChartData.h"
#include "platform/chart/ChartFonts.h"
#include "platform/chart/ChartSettings.h"

#include <QFontMetricsF>
#include <QPainter>

namespace corvalith {

namespace {
constexpr double Gap = 6;
constexpr double Swatch = 12;

// plot is input and result alike: its right edge ends up left of the legend, and it stays
// untouched when no series is visible.
void drawLegend(QPainter& painter, QRectF& plot, const ChartData& data,
                const ChartSettings& settings) {
    QList<int> shown;
    for (int column = 1; column <= data.columnCount(); ++column)
        if (settings.seriesVisible(column))
            shown.append(column);
    if (shown.isEmpty())
        return;
    const QFont font = ChartFonts::text();
    const QFontMetricsF metrics(font);
    double textWidth = 0;
    for (int column : shown)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(data.columnLabel(column)));
    // Long names get at most a third of the plot: of 300 pixels the legend takes 100, which leaves
    // 82 beside swatch and gap, and longer names are elided to that.
    const double width = std::min(Swatch + Gap + textWidth, plot.width() / 3);
    const double line = std::max(metrics.height(), Swatch) + 4;
    const double height = line * shown.size();
    const QRectF box(plot.right() - width, plot.center().y() - height / 2, width, height);
    painter.setFont(font);
    double y = box.top();
    for (int column : shown) {
        const QColor color = settings.seriesColor(column);
        painter.setPen(color.darker(140));
        painter.setBrush(color);
        painter.drawRect(QRectF(box.left(), y + (line - Swatch) / 2, Swatch, Swatch));
        painter.setPen(Qt::black);
        const QRectF text(box.left() + Swatch + Gap, y, width - Swatch - Gap, line);
        painter.drawText(
            text, Qt::AlignLeft | Qt::AlignVCenter,
            metrics.elidedText(data.columnLabel(column), Qt::ElideRight, text.width()));
        y += line;
    }
    plot.setRight(box.left() - Gap);
}
} // namespace

QRectF ChartFrameLayout::draw(QPainter& painter, const QRectF& area, const ChartData& data,
                              const ChartSettings& settings) {
    QRectF plot = area.adjusted(Gap, Gap, -Gap, -Gap);
    painter.save();
    painter.setPen(Qt::black);
    if (!settings.title.isEmpty()) {
        painter.setFont(ChartFonts::title());
        const double height = QFontMetricsF(ChartFonts::title()).height();
        painter.drawText(QRectF(plot.left(), plot.top(), plot.width(), height), Qt::AlignCenter,
                         settings.title);
        plot.setTop(plot.top() + height + Gap);
    }
    if (settings.legendShown)
        drawLegend(painter, plot, data, settings);
    const QFont axisFont = ChartFonts::axisTitle();
    const double axisHeight = QFontMetricsF(axisFont).height();
    // drawLegend leaves its own font and pen in the painter, so both are set again before the axis
    // titles.
    painter.setFont(axisFont);
    painter.setPen(Qt::black);
    if (!settings.categoryAxisTitle.isEmpty()) {
        painter.drawText(QRectF(plot.left(), plot.bottom() - axisHeight, plot.width(), axisHeight),
                         Qt::AlignCenter, settings.categoryAxisTitle);
        plot.setBottom(plot.bottom() - axisHeight - Gap);
    }
    if (!settings.valueAxisTitle.isEmpty()) {
        painter.save();
        // After the turn by -90 degrees local x runs up the screen and local y to the right, so
        // the text rectangle covers a strip axisHeight wide at the plot's left edge, read from
        // bottom to top.
        painter.translate(plot.left(), plot.center().y());
        painter.rotate(-90);
        painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), axisHeight), Qt::AlignCenter,
                         settings.valueAxisTitle);
        painter.restore();
        plot.setLeft(plot.left() + axisHeight + Gap);
    }
    painter.restore();
    return plot;
}

} // namespace corvalith
