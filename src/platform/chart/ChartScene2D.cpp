/*
 * Turns data and settings into a Qt Charts chart and draws it through a private graphics scene
 * that no view shows. build replaces the whole chart and picks the series by type; render may
 * follow any number of times at different sizes, since layout happens there. Bars and lines share
 * one convention that ties them to the axes: row n stands at x = n - 1. Pies use no axes.
 */
#include "platform/chart/ChartScene2D.h"

#include "platform/chart/CategoryLabels.h"
#include "platform/chart/ChartData.h"
#include "platform/chart/ChartFonts.h"
#include "platform/chart/ChartSettings.h"
#include "platform/chart/ValueAxisRange.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>
#include <algorithm>

namespace corvalith {

ChartScene2D::ChartScene2D() : m_scene(std::make_unique<QGraphicsScene>()) {}

// The scene's type is complete here, as the unique_ptr needs; deleting the scene deletes the chart
// it holds.
ChartScene2D::~ChartScene2D() = default;

void ChartScene2D::build(const ChartData& data, const ChartSettings& settings) {
    if (m_chart) {
        // removeItem hands ownership back, so the chart is deleted by hand. Its series and axes go
        // with it.
        m_scene->removeItem(m_chart);
        delete m_chart;
    }
    m_chart = new QChart;
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_chart->setBackgroundRoundness(0);
    m_chart->setDropShadowEnabled(false);
    m_chart->setMargins(QMargins(4, 4, 4, 4));
    m_chart->setTitle(settings.title);
    m_chart->setTitleFont(ChartFonts::title());
    m_chart->legend()->setVisible(settings.legendShown);
    m_chart->legend()->setAlignment(Qt::AlignRight);
    m_chart->legend()->setFont(ChartFonts::text());
    m_scene->addItem(m_chart);
    switch (settings.type) {
    case ChartType::Pie2D:
        addPies(data, settings);
        break;
    case ChartType::Lines2D:
    case ChartType::Lines3D:
        // The series come before the axes because addAxes attaches the axes to the series the
        // chart already holds.
        addLines(data, settings);
        addAxes(data, settings);
        break;
    case ChartType::Bars2D:
    case ChartType::Bars3D:
        addBars(data, settings);
        addAxes(data, settings);
        break;
    }
}

void ChartScene2D::addBars(const ChartData& data, const ChartSettings& settings) {
    auto* bars = new QBarSeries;
    for (int column = 1; column <= data.columnCount(); ++column) {
        if (!settings.seriesVisible(column))
            continue;
        auto* set = new QBarSet(data.columnLabel(column));
        const QColor color = settings.seriesColor(column);
        set->setColor(color);
        set->setBorderColor(color.darker(140));
        // QBarSeries places values by their index, so the row's position comes from the order of
        // appending: row 1 lands at x = 0.
        for (int row = 1; row <= data.rowCount(); ++row)
            set->append(data.value(row, column));
        bars->append(set);
    }
    m_chart->addSeries(bars);
}

void ChartScene2D::addLines(const ChartData& data, const ChartSettings& settings) {
    for (int column = 1; column <= data.columnCount(); ++column) {
        if (!settings.seriesVisible(column))
            continue;
        auto* line = new QLineSeries;
        line->setName(data.columnLabel(column));
        QPen pen(settings.seriesColor(column));
        pen.setWidthF(2);
        line->setPen(pen);
        QList<QPointF> points;
        points.reserve(data.rowCount());
        // x counts from 0 to agree with the bars and the category axis. A line's first point
        // therefore lies half a category in from the axis' left end.
        for (int row = 1; row <= data.rowCount(); ++row)
            points.append(QPointF(row - 1, data.value(row, column)));
        line->replace(points);
        m_chart->addSeries(line);
    }
}

void ChartScene2D::addPies(const ChartData& data, const ChartSettings& settings) {
    // One pie per row, side by side; the legend names the slices of the first.
    const int rows = data.rowCount();
    for (int row = 1; row <= rows; ++row) {
        auto* pie = new QPieSeries;
        pie->setName(data.rowLabel(row));
        // Positions and sizes are shares of the plot: one row gives a pie of 0.8 at 0.5, two rows
        // give pies of 0.45 at 0.25 and 0.75. With no rows the loop does not run, so nothing is
        // divided by zero.
        pie->setHorizontalPosition((row - 0.5) / rows);
        pie->setPieSize(std::min(0.8, 0.9 / rows));
        for (int column = 1; column <= data.columnCount(); ++column) {
            if (!settings.seriesVisible(column))
                continue;
            // Negative values count as 0, as a slice cannot have a negative share of the circle.
            auto* slice =
                pie->append(data.columnLabel(column), std::max(0.0, data.value(row, column)));
            slice->setColor(settings.seriesColor(column));
            slice->setLabelFont(ChartFonts::text());
        }
        m_chart->addSeries(pie);
        // The legend makes its markers when the series joins the chart, so they can be hidden only
        // after addSeries. Without this each slice name would be listed again for every row.
        if (row > 1)
            for (QLegendMarker* marker : m_chart->legend()->markers(pie))
                marker->setVisible(false);
    }
}

void ChartScene2D::addAxes(const ChartData& data, const ChartSettings& settings) {
    // Labels stand at the rows' values, so every other one may be left out when rows crowd.
    auto* categories = new QCategoryAxis;
    categories->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Half a category of room on either side lets the outer bar groups fit: 3 rows span -0.5 to
    // 2.5. Without rows the axis still spans one category.
    categories->setRange(-0.5, std::max(data.rowCount(), 1) - 0.5);
    categories->setStartValue(-0.5);
    // QCategoryAxis ignores a label it already holds, so equal row names have to be made distinct
    // or later ones would vanish.
    const QStringList labels = CategoryLabels::distinct(CategoryLabels::shown(data));
    for (int row = 0; row < labels.size(); ++row)
        if (!CategoryLabels::plain(labels[row]).isEmpty())
            categories->append(labels[row], row);
    // An axis without labels lays its title out at the chart's corner.
    if (categories->count() == 0)
        categories->append(QStringLiteral(" "), 0);
    // Vertical lines help to read points off a line chart; for bars they would run through the
    // middle of the groups.
    categories->setGridLineVisible(settings.type == ChartType::Lines2D ||
                                   settings.type == ChartType::Lines3D);
    categories->setTitleText(settings.categoryAxisTitle);
    categories->setTitleFont(ChartFonts::axisTitle());
    categories->setLabelsFont(ChartFonts::text());

    const ValueAxisRange range = ValueAxisRange::of(data, settings);
    auto* values = new QValueAxis;
    values->setRange(range.minimum, range.maximum);
    // Qt counts the ticks at both ends, hence one more than the divisions: 5 divisions need 6
    // ticks. Minor ticks are counted between two major ones, hence one fewer: 2 subdivisions need
    // 1.
    values->setTickCount(range.majorDivisions + 1);
    values->setMinorTickCount(range.minorDivisions - 1);
    // A printf format built from the range's decimals: 2 gives "%.2f".
    values->setLabelFormat(QStringLiteral("%.") + QString::number(range.decimals) +
                           QStringLiteral("f"));
    values->setTitleText(settings.valueAxisTitle);
    values->setTitleFont(ChartFonts::axisTitle());
    values->setLabelsFont(ChartFonts::text());

    m_chart->addAxis(categories, Qt::AlignBottom);
    m_chart->addAxis(values, Qt::AlignLeft);
    for (QAbstractSeries* series : m_chart->series()) {
        // Both axes must belong to the chart before a series can be attached to them. An
        // unattached series would not follow their ranges.
        series->attachAxis(categories);
        series->attachAxis(values);
    }
}

void ChartScene2D::render(QPainter& painter, const QRectF& target) {
    // Before the first build there is no chart to lay out.
    if (!m_chart || target.isEmpty())
        return;
    const QRectF laidOut(QPointF(0, 0), target.size());
    m_chart->setGeometry(laidOut);
    // Laid out now: the scene has no view and no event loop turn comes before drawing.
    m_chart->layout()->activate();
    m_scene->setSceneRect(laidOut);
    // Source and target have the same size, so ignoring the aspect ratio distorts nothing. Any
    // scaling comes from the painter's own transform.
    m_scene->render(&painter, target, laidOut, Qt::IgnoreAspectRatio);
}

} // namespace corvalith
