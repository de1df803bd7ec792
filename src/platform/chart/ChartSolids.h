#pragma once

#include <QColor>
#include <QVector3D>
#include <array>
#include <vector>

namespace corvalith {

class ChartData;
class ChartSettings;
struct ValueAxisRange;

// The solids of a three-dimensional chart in world units, centred on the origin inside the
// chart's box: bars as boxes side by side along the categories, lines as ribbons, one depth
// lane per series.
class ChartSolids {
public:
    struct Face {
        std::array<QVector3D, 4> corners;
        QVector3D normal;    // outward
        QVector3D sortPoint; // faces of one solid share it, so they are drawn together
        QColor color;
        bool twoSided = false;
    };

    ChartSolids(const ChartData& data, const ChartSettings& settings, const ValueAxisRange& range);

    // Half the box's width (x), height (y) and depth (z).
    QVector3D halfSize() const { return m_half; }
    const std::vector<Face>& faces() const { return m_faces; }
    // World height of a value, held inside the box.
    float heightOf(double value) const;
    // World x of the middle of a row (1 to the row count).
    float middleOf(int row) const;

    // The six faces of the box from low to high corner, outward normals.
    static std::array<Face, 6> boxFaces(const QVector3D& low, const QVector3D& high);

private:
    void addBars(const ChartData& data, const ChartSettings& settings, const QList<int>& shown);
    void addRibbons(const ChartData& data, const ChartSettings& settings, const QList<int>& shown);

    QVector3D m_half;
    double m_minimum;
    double m_maximum;
    int m_rows;
    std::vector<Face> m_faces;
};

} // namespace corvalith
