#pragma once

#include <QRectF>
#include <memory>

class QChart;
class QGraphicsScene;
class QPainter;

namespace corvalith {

class ChartData;
class ChartSettings;

// The two-dimensional kinds drawn by Qt Charts: a chart built from the data and settings,
// held in a scene of its own and drawn onto any painter.
class ChartScene2D {
public:
    ChartScene2D();
    ~ChartScene2D();

    // Builds the chart anew (a three-dimensional kind builds its two-dimensional twin).
    void build(const ChartData& data, const ChartSettings& settings);
    // Lays the chart out at the target's size and draws it there.
    void render(QPainter& painter, const QRectF& target);
    QChart* chart() const { return m_chart; }

private:
    void addBars(const ChartData& data, const ChartSettings& settings);
    void addLines(const ChartData& data, const ChartSettings& settings);
    void addPies(const ChartData& data, const ChartSettings& settings);
    void addAxes(const ChartData& data, const ChartSettings& settings);

    std::unique_ptr<QGraphicsScene> m_scene;
    QChart* m_chart = nullptr; // owned by the scene
};

} // namespace corvalith
