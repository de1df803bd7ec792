#pragma once

#include <QRectF>

class QPainter;

namespace corvalith {

class ChartData;
class ChartSettings;

// The three-dimensional kinds, drawn by projecting the chart's solids at the settings'
// elevation and rotation: walls with the value grid, bars or ribbons back to front, labels.
class ChartPainter3D {
public:
    static void paint(QPainter& painter, const QRectF& area, const ChartData& data,
                      const ChartSettings& settings);
};

} // namespace corvalith
