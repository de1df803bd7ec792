/*
 * Lays a chart out in 96-dot pixels and scales that layout onto the target rectangle, choosing
 * between the Qt Charts scene and the projection painter. paint clears the background and takes
 * the footnote's strip off the bottom before either one draws into the rest. The scene is kept
 * between calls and rebuilt by revision alone, so a caller that alters data or settings must pass
 * a new revision or the old chart is drawn; three-dimensional charts are computed afresh at each
 * paint.
 */
#include "platform/chart/ChartRenderer.h"

#include "platform/chart/ChartData.h"
#include "platform/chart/ChartFonts.h"
#include "platform/chart/ChartPainter3D.h"
#include "platform/chart/ChartScene2D.h"
#include "platform/chart/ChartSettings.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace corvalith {

namespace {
// The rectangle's size in 96-dot pixels of the device it finally lands on.
QSizeF layoutSize(const QPainter& painter, const QRectF& rect) {
    // The square root of the determinant is the transform's mean linear scale, unaffected by
    // rotation. A rectangle 6000 units wide at scale 1 on a 1200 dpi printer gives 6000 * 96 /
    // 1200 = 480 layout pixels.
    const double scale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    const int dpi = painter.device() ? painter.device()->logicalDpiX() : 96;
    const double factor = scale > 0 && dpi > 0 ? scale * 96.0 / dpi : 1.0;
    return rect.size() * factor;
}
} // namespace

ChartRenderer::ChartRenderer() : m_scene(std::make_unique<ChartScene2D>()) {}

// Defined here because the unique_ptr needs the complete ChartScene2D to delete it.
ChartRenderer::~ChartRenderer() = default;

QChart* ChartRenderer::chart2D(const ChartData& data, const ChartSettings& settings,
                               quint64 revision) {
    if (isThreeDimensional(settings.type))
        return nullptr;
    // The flag is needed since m_built starts at 0, which is also a possible first revision. A
    // rebuild deletes the previous QChart, so pointers returned earlier end with it.
    if (!m_hasBuilt || m_built != revision) {
        m_scene->build(data, settings);
        m_built = revision;
        m_hasBuilt = true;
    }
    return m_scene->chart();
}

void ChartRenderer::paint(QPainter& painter, const QRectF& rect, const ChartData& data,
                          const ChartSettings& settings, quint64 revision) {
    if (rect.isEmpty())
        return;
    const QSizeF size = layoutSize(painter, rect);
    if (size.width() < 1 || size.height() < 1)
        return;
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.translate(rect.topLeft());
    painter.scale(rect.width() / size.width(), rect.height() / size.height());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QRectF area(QPointF(0, 0), size);
    painter.fillRect(area, Qt::white);
    if (!settings.footnote.isEmpty()) {
        const QFont font = ChartFonts::text();
        const QRectF room = area.adjusted(8, 0, -8, -4);
        const QRectF used = QFontMetricsF(font).boundingRect(
            room, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, settings.footnote);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(room, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap,
                         settings.footnote);
        // A footnote that fills the height would push the bottom above the top; the area then ends
        // up empty instead of inverted.
        area.setBottom(std::max(area.top(), used.top() - 4));
    }
    if (isThreeDimensional(settings.type))
        ChartPainter3D::paint(painter, area, data, settings);
    else if (chart2D(data, settings, revision))
        m_scene->render(painter, area);
    painter.restore();
}

} // namespace corvalith
