#pragma once

#include <QRectF>
#include <memory>

class QChart;
class QPainter;

namespace corvalith {

class ChartData;
class ChartScene2D;
class ChartSettings;

// Draws a chart onto a painter rectangle: the footnote along the bottom, the rest by Qt Charts
// (two-dimensional kinds) or by the projection painter (three-dimensional kinds). The chart is
// laid out at the rectangle's size in 96-dot inches, so it looks alike on every device.
class ChartRenderer {
public:
    ChartRenderer();
    ~ChartRenderer();

    // revision names the state of data and settings: the Qt Charts scene is built again only
    // when it changes.
    void paint(QPainter& painter, const QRectF& rect, const ChartData& data,
               const ChartSettings& settings, quint64 revision);
    // The Qt Charts chart of a two-dimensional kind, built for that state; null for 3-D kinds.
    QChart* chart2D(const ChartData& data, const ChartSettings& settings, quint64 revision);

private:
    std::unique_ptr<ChartScene2D> m_scene;
    quint64 m_built = 0;
    bool m_hasBuilt = false;
};

} // namespace corvalith
