/*
 * Builds the faces of a three-dimensional chart in a box centred on the origin, with rows along x,
 * values along y and series depth along z. The constructor fixes the box first, because heightOf
 * and middleOf convert rows and values through its half size and the face builders depend on both.
 * The painter later uses the same two conversions for grid lines and labels, so a change to them
 * moves everything together.
 */
#include "platform/chart/ChartSolids.h"

#include "platform/chart/ChartData.h"
#include "platform/chart/ChartSettings.h"
#include "platform/chart/ValueAxisRange.h"

#include <QList>
#include <algorithm>

namespace corvalith {

namespace {
constexpr float Width = 1.0f;
constexpr float Height = 0.55f;
} // namespace

ChartSolids::ChartSolids(const ChartData& data, const ChartSettings& settings,
                         const ValueAxisRange& range)
    : m_minimum(range.minimum), m_maximum(range.maximum), m_rows(std::max(data.rowCount(), 1)) {
    // Positions in this list, not column numbers, decide slots and lanes, so a hidden series
    // leaves no hole.
    QList<int> shown;
    for (int column = 1; column <= data.columnCount(); ++column)
        if (settings.seriesVisible(column))
            shown.append(column);
    const bool bars = settings.type != ChartType::Lines3D && settings.type != ChartType::Lines2D;
    // Depth: bars stand in one lane about as deep as a bar is wide; lines get a lane each.
    float depth;
    // With 4 rows and 2 series, bars get a depth of 1.5 / 8 = 0.1875 and ribbons 2 / 4 = 0.5. The
    // clamps keep the box from turning into a sheet or a long tunnel; counting at least one series
    // avoids a division by zero.
    if (bars)
        depth =
            std::clamp(1.5f / float(m_rows * std::max<qsizetype>(shown.size(), 1)), 0.12f, 0.5f);
    else
        depth = std::clamp(float(std::max<qsizetype>(shown.size(), 1)) / float(m_rows), 0.3f, 1.0f);
    m_half = QVector3D(Width / 2, Height / 2, depth / 2);
    if (bars)
        addBars(data, settings, shown);
    else
        addRibbons(data, settings, shown);
}

// Values beyond the scale stop at the floor or ceiling: on a scale of 0 to 10, 5 maps to 0 and 15
// to the top at 0.275. The maximum must lie above the minimum, or the division has no meaning.
float ChartSolids::heightOf(double value) const {
    const double share =
        (std::clamp(value, m_minimum, m_maximum) - m_minimum) / (m_maximum - m_minimum);
    return float(-m_half.y() + 2 * m_half.y() * share);
}

// Rows count from 1 and share the width equally: of 4 rows, the first has its middle at -0.375 and
// the last at 0.375.
float ChartSolids::middleOf(int row) const {
    return -m_half.x() + 2 * m_half.x() * (float(row) - 0.5f) / float(m_rows);
}

// Corners run round the outline, so they can be drawn as a polygon directly, and normals point
// outwards. The faces share the box's centre as sort point to stay together when sorted by depth.
// The colour is left invalid for the caller to fill in.
std::array<ChartSolids::Face, 6> ChartSolids::boxFaces(const QVector3D& low,
                                                       const QVector3D& high) {
    const float x0 = low.x(), y0 = low.y(), z0 = low.z();
    const float x1 = high.x(), y1 = high.y(), z1 = high.z();
    const QVector3D middle = (low + high) / 2;
    auto face = [&](QVector3D a, QVector3D b, QVector3D c, QVector3D d, QVector3D normal) {
        return Face{{a, b, c, d}, normal, middle, QColor(), false};
    };
    return {face({x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}, {0, 0, -1}),
            face({x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, {0, 0, 1}),
            face({x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}, {x0, y0, z1}, {-1, 0, 0}),
            face({x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}, {1, 0, 0}),
            face({x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}, {0, -1, 0}),
            face({x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}, {0, 1, 0})};
}

void ChartSolids::addBars(const ChartData& data, const ChartSettings& settings,
                          const QList<int>& shown) {
    if (shown.isEmpty())
        return;
    // With 4 rows and 2 series a category is 0.25 wide, its group 0.175 and a slot 0.0875. A bar
    // fills the middle 80 percent of its slot, here 0.07.
    const float category = 2 * m_half.x() / float(m_rows);
    const float group = category * 0.7f;
    const float slot = group / float(shown.size());
    // Bars grow from zero, or from the nearer end of the scale when zero lies outside it: on a
    // scale of 20 to 100 they stand on the floor, on -100 to -20 they hang from the ceiling.
    const float base = heightOf(std::clamp(0.0, m_minimum, m_maximum));
    for (int row = 1; row <= data.rowCount(); ++row) {
        const float start = middleOf(row) - group / 2;
        for (int i = 0; i < shown.size(); ++i) {
            const float top = heightOf(data.value(row, shown[i]));
            // A bar without height would add side faces of no area and a flat plate on the base
            // line, so it is left out.
            if (std::abs(top - base) < 1e-6f)
                continue;
            const QVector3D low(start + slot * (float(i) + 0.1f), std::min(base, top),
                                -m_half.z() * 0.75f);
            const QVector3D high(start + slot * (float(i) + 0.9f), std::max(base, top),
                                 m_half.z() * 0.75f);
            for (Face face : boxFaces(low, high)) {
                face.color = settings.seriesColor(shown[i]);
                m_faces.push_back(face);
            }
        }
    }
}

void ChartSolids::addRibbons(const ChartData& data, const ChartSettings& settings,
                             const QList<int>& shown) {
    // A ribbon covers 60 percent of its lane: with 2 series in a depth of 0.5 the lanes are 0.25
    // deep and the first ribbon runs from -0.2 to -0.05.
    const float lane = 2 * m_half.z() / float(std::max<qsizetype>(shown.size(), 1));
    for (int i = 0; i < shown.size(); ++i) {
        const float middle = -m_half.z() + lane * (float(i) + 0.5f);
        const float near = middle - lane * 0.3f;
        const float far = middle + lane * 0.3f;
        const QColor color = settings.seriesColor(shown[i]);
        // One face joins two neighbouring rows, so n rows give n - 1 faces and a single row gives
        // none.
        for (int row = 1; row < data.rowCount(); ++row) {
            const float xa = middleOf(row), xb = middleOf(row + 1);
            const float ya = heightOf(data.value(row, shown[i]));
            const float yb = heightOf(data.value(row + 1, shown[i]));
            // The cross product makes this normal point downwards, as xb is greater than xa. That
            // does no harm because the face is marked two-sided, so the painter keeps it and turns
            // the normal as needed.
            Face face{{QVector3D(xa, ya, near), QVector3D(xb, yb, near), QVector3D(xb, yb, far),
                       QVector3D(xa, ya, far)},
                      QVector3D::normal(QVector3D(xb - xa, yb - ya, 0), QVector3D(0, 0, 1)),
                      QVector3D((xa + xb) / 2, (ya + yb) / 2, middle),
                      color,
                      true};
            m_faces.push_back(face);
        }
    }
}

} // namespace corvalith
