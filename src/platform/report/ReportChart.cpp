/*
 * Prints a chart by giving the chart control's data and settings to a renderer when the page is
 * painted.
 */
#include "platform/report/ReportChart.h"

#include "platform/chart/Chart.h"
#include "platform/chart/ChartRenderer.h"

#include <QPainter>

namespace corvalith {

ReportChart::ReportChart(QString name, const QRect& box)
    : ReportControl(std::move(name), box), m_chart(std::make_unique<Chart>()) {}

ReportChart::~ReportChart() = default;

ReportDrawing ReportChart::drawing() const {
    // Shared because a std::function must be copyable; the copies of one drawing use one renderer.
    // The rest is captured by value, so the drawing does not refer back to this control.
    auto renderer = std::make_shared<ChartRenderer>();
    return [renderer, data = m_chart->model(), settings = m_chart->settings(), box = box()](
               QPainter& painter) { renderer->paint(painter, QRectF(box), data, settings, 1); };
}

} // namespace corvalith
