#pragma once

#include <QRectF>

class QPainter;

namespace corvalith {

class ChartData;
class ChartSettings;

// What frames a three-dimensional chart's plot: the title above, the legend on the right, the
// value axis title on the left and the category axis title below.
class ChartFrameLayout {
public:
    // Draws them inside area and gives the rectangle left for the plot.
    static QRectF draw(QPainter& painter, const QRectF& area, const ChartData& data,
                       const ChartSettings& settings);
};

} // namespace corvalith
