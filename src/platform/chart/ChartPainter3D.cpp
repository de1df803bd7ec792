/*
 * Paints a three-dimensional chart as flat polygons and text without a depth buffer, so whatever
 * is drawn later covers what came before. The frame is drawn first and yields the plot rectangle;
 * the value range then shapes the solids, whose half size fixes how PlotMapping fits the turned
 * box into that rectangle. Walls, solids and labels follow in this order and share the one
 * mapping, which keeps grid lines, bars and labels aligned. Depth in view space grows away from
 * the viewer, and the tests for hidden faces and the sorting rely on that sign.
 */
#include "platform/chart/ChartPainter3D.h"

#include "platform/chart/CategoryLabels.h"
#include "platform/chart/ChartData.h"
#include "platform/chart/ChartFonts.h"
#include "platform/chart/ChartFrameLayout.h"
#include "platform/chart/ChartSettings.h"
#include "platform/chart/ChartSolids.h"
#include "platform/chart/ValueAxisRange.h"
#include "platform/chart/ViewProjection.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace corvalith {

namespace {
constexpr double LabelGap = 6;

// Where the box lands in the plot: the projection scaled and moved to fill it.
class PlotMapping {
public:
    // Projects the eight corners of the box, the bits of corner choosing the sign of x, y and z,
    // and fits their bounding rectangle into the plot. The smaller of the two ratios is taken so
    // that proportions hold: bounds of 1.2 by 0.8 in a plot of 400 by 300 give min(333.3, 375), so
    // the width fills the plot and the height leaves a margin.
    PlotMapping(const ViewProjection& view, const QVector3D& half, const QRectF& plot)
        : m_view(view) {
        QPolygonF corners;
        for (int corner = 0; corner < 8; ++corner)
            corners << view.toScreen(QVector3D(corner & 1 ? half.x() : -half.x(),
                                               corner & 2 ? half.y() : -half.y(),
                                               corner & 4 ? half.z() : -half.z()));
        const QRectF bounds = corners.boundingRect();
        // Keeps the divisions below from dividing by zero when the projected box has no width or
        // height.
        const double width = std::max(bounds.width(), 1e-6);
        const double height = std::max(bounds.height(), 1e-6);
        m_scale = std::min(plot.width() / width, plot.height() / height);
        m_from = bounds.center();
        m_to = plot.center();
    }

    QPointF operator()(const QVector3D& world) const {
        return m_to + (m_view.toScreen(world) - m_from) * m_scale;
    }
    const ViewProjection& view() const { return m_view; }

private:
    // Held by reference: the projection must outlive the mapping, as it does in paint, where both
    // are locals and the view is declared first.
    const ViewProjection& m_view;
    double m_scale = 1;
    QPointF m_from;
    QPointF m_to;
};

QPolygonF polygonOf(const ChartSolids::Face& face, const PlotMapping& map) {
    QPolygonF polygon;
    for (const QVector3D& corner : face.corners)
        polygon << map(corner);
    return polygon;
}

QColor shaded(const QColor& color, const QVector3D& viewNormal) {
    // The light is fixed in view space, so shading changes as the chart turns under it. With unit
    // normals the factor runs from 0.55 for a face turned away from the light to 1.0 for one
    // facing it.
    static const QVector3D light = QVector3D(-0.35f, 0.75f, -0.55f).normalized();
    const double lit = 0.55 + 0.45 * std::max(0.0f, QVector3D::dotProduct(viewNormal, light));
    return QColor::fromRgbF(float(color.redF() * lit), float(color.greenF() * lit),
                            float(color.blueF() * lit));
}

// The box's far faces, lined at the value axis' ticks where they stand upright.
void drawWalls(QPainter& painter, const PlotMapping& map, const QVector3D& half,
               const ValueAxisRange& range, const ChartSolids& solids) {
    painter.setPen(QPen(QColor(150, 150, 150), 1));
    for (const ChartSolids::Face& wall : ChartSolids::boxFaces(-half, half)) {
        // The normals point out of the box, so a positive view depth marks a wall behind the
        // solids. Near walls would cover the chart, and walls seen edge on have no area to show;
        // both are skipped.
        if (map.view().toView(wall.normal).z() <= 1e-6f)
            continue;
        painter.setBrush(wall.normal.y() == 0 ? QColor(246, 246, 246) : QColor(232, 232, 232));
        painter.drawPolygon(polygonOf(wall, map));
        if (wall.normal.y() != 0)
            continue;
        // Upright: corners 0..3 run low, low, high, high along one horizontal edge pair.
        const QVector3D& a = wall.corners[0];
        // boxFaces orders corners differently by wall: from corner 0 the horizontal neighbour is
        // corner 1 on the z walls but corner 3 on the x walls, where corner 1 lies straight above.
        const QVector3D& b = wall.normal.z() != 0 ? wall.corners[1] : wall.corners[3];
        // The first and last ticks get no line here: 5 divisions give lines at ticks 1 to 4.
        for (int tick = 1; tick < range.majorDivisions; ++tick) {
            const float y = solids.heightOf(range.tick(tick));
            painter.drawLine(map(QVector3D(a.x(), y, a.z())), map(QVector3D(b.x(), y, b.z())));
        }
    }
}

void drawSolids(QPainter& painter, const PlotMapping& map, const ChartSolids& solids) {
    struct Drawn {
        const ChartSolids::Face* face;
        float depth;
    };
    std::vector<Drawn> drawn;
    drawn.reserve(solids.faces().size());
    for (const ChartSolids::Face& face : solids.faces()) {
        // A one-sided face that looks away from the viewer is hidden by the near faces of its own
        // box. Ribbons have no such box and are kept from either side.
        if (!face.twoSided && map.view().toView(face.normal).z() >= 0)
            continue;
        drawn.push_back({&face, map.view().toView(face.sortPoint).z()});
    }
    // Farthest first, so nearer faces paint over farther ones. The faces of one bar share its
    // centre as sort point and therefore tie in depth; the stable sort keeps their order as built.
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const Drawn& a, const Drawn& b) { return a.depth > b.depth; });
    for (const Drawn& item : drawn) {
        const ChartSolids::Face& face = *item.face;
        QVector3D normal = map.view().toView(face.normal);
        // A two-sided face may be seen from behind. Its normal is turned towards the viewer so
        // that the visible side is the one that gets lit.
        if (normal.z() > 0)
            normal = -normal;
        const QColor fill = shaded(face.color, normal);
        painter.setPen(QPen(face.color.darker(170), face.twoSided ? 1.2 : 0.8));
        painter.setBrush(fill);
        painter.drawPolygon(polygonOf(face, map));
    }
}

// A text beside anchor, on the side away from the plot's middle across the edge's direction.
void drawBeside(QPainter& painter, const QPointF& anchor, QPointF along, const QPointF& middle,
                const QString& text) {
    const double length = std::hypot(along.x(), along.y());
    // The edge's direction turned by a quarter and brought to length 1. An edge seen end on
    // projects to a point and has no direction, so straight down the screen is taken instead.
    QPointF across =
        length > 1e-6 ? QPointF(-along.y() / length, along.x() / length) : QPointF(0, 1);
    // Of the two perpendiculars the one leading away from the middle is wanted: for a level edge
    // 50 pixels above the middle, (0, 1) gives -50 and is flipped to (0, -1).
    if (QPointF::dotProduct(across, anchor - middle) < 0)
        across = -across;
    const QFontMetricsF metrics(painter.font());
    const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
    // Half the text's extent in the direction of travel is added to the gap, so the text clears
    // the anchor: a text 16 high moved straight down has its centre 14 pixels away and its top
    // edge 6.
    const double reach = LabelGap + std::abs(across.x()) * size.width() / 2 +
                         std::abs(across.y()) * size.height() / 2;
    const QPointF centre = anchor + across * reach;
    painter.drawText(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size),
                     Qt::AlignCenter, text);
}

void drawValueLabels(QPainter& painter, const PlotMapping& map, const QVector3D& half,
                     const ValueAxisRange& range, const ChartSolids& solids) {
    // The upright edge that lies farthest left, the farther one of two that coincide.
    QVector3D edge;
    double left = 0;
    double depth = 0;
    for (int corner = 0; corner < 4; ++corner) {
        const QVector3D foot(corner & 1 ? half.x() : -half.x(), 0,
                             corner & 2 ? half.z() : -half.z());
        const double x = map(foot).x();
        const double d = map.view().toView(foot).z();
        // The small tolerance treats edges as coinciding when rounding alone separates them; depth
        // then decides, and the choice does not flicker between near and far edges.
        if (corner == 0 || x < left - 1e-6 || (x < left + 1e-6 && d > depth)) {
            edge = foot;
            left = x;
            depth = d;
        }
    }
    const QPointF middle = map(QVector3D(0, 0, 0));
    const QPointF along = map(QVector3D(edge.x(), half.y(), edge.z())) -
                          map(QVector3D(edge.x(), -half.y(), edge.z()));
    // Unlike the wall lines, the labels include both ends of the scale: 5 divisions give 6 labels.
    for (int tick = 0; tick <= range.majorDivisions; ++tick) {
        const double value = range.tick(tick);
        const QPointF anchor = map(QVector3D(edge.x(), solids.heightOf(value), edge.z()));
        drawBeside(painter, anchor, along, middle, range.label(value));
    }
}

void drawCategoryLabels(QPainter& painter, const PlotMapping& map, const QVector3D& half,
                        const ChartData& data, const ChartSolids& solids) {
    // Along the bottom edge nearer the viewer.
    const float z = map.view().depth(QVector3D(0, -half.y(), -half.z())) <=
                            map.view().depth(QVector3D(0, -half.y(), half.z()))
                        ? -half.z()
                        : half.z();
    const QPointF middle = map(QVector3D(0, 0, 0));
    const QPointF along =
        map(QVector3D(half.x(), -half.y(), z)) - map(QVector3D(-half.x(), -half.y(), z));
    const QStringList labels = CategoryLabels::shown(data);
    for (int row = 1; row <= labels.size(); ++row) {
        // An empty label is passed over, but row still counts on, so the labels after it stay
        // under their own rows.
        if (labels[row - 1].isEmpty())
            continue;
        const QPointF anchor = map(QVector3D(solids.middleOf(row), -half.y(), z));
        drawBeside(painter, anchor, along, middle, labels[row - 1]);
    }
}

double widestLabel(const QFontMetricsF& metrics, const QStringList& labels) {
    double widest = 0;
    for (const QString& label : labels)
        widest = std::max(widest, metrics.horizontalAdvance(label));
    return widest;
}
} // namespace

void ChartPainter3D::paint(QPainter& painter, const QRectF& area, const ChartData& data,
                           const ChartSettings& settings) {
    painter.save();
    const QRectF framed = ChartFrameLayout::draw(painter, area, data, settings);
    const ValueAxisRange range = ValueAxisRange::of(data, settings);
    const ChartSolids solids(data, settings, range);
    const QVector3D half = solids.halfSize();

    // Labels may fall on any side once the chart is turned: room for them all round.
    const QFont font = ChartFonts::text();
    const QFontMetricsF metrics(font);
    QStringList values;
    // The values are formatted here once just to be measured, with the same tick and label calls
    // that drawValueLabels uses, so the margins match what is drawn later.
    for (int tick = 0; tick <= range.majorDivisions; ++tick)
        values << range.label(range.tick(tick));
    const double across =
        std::max(widestLabel(metrics, values), widestLabel(metrics, CategoryLabels::shown(data))) +
        2 * LabelGap;
    const double upDown = metrics.height() + 2 * LabelGap;
    const QRectF plot = framed.adjusted(across, upDown, -across, -upDown);
    // Labels can use up a small area. The frame is already on the painter by now and stays there
    // without a plot, and the saved painter state must be restored on this way out too.
    if (plot.width() < 4 || plot.height() < 4) {
        painter.restore();
        return;
    }
    const ViewProjection view(settings.elevation, settings.rotation);
    const PlotMapping map(view, half, plot);
    drawWalls(painter, map, half, range, solids);
    drawSolids(painter, map, solids);
    // drawBeside measures with the painter's current font, so the font must be set before the
    // labels. The pen is reset because the solids leave their outline colour in it.
    painter.setFont(font);
    painter.setPen(Qt::black);
    drawValueLabels(painter, map, half, range, solids);
    drawCategoryLabels(painter, map, half, data, solids);
    painter.restore();
}

} // namespace corvalith
