/*
 * Holds the live grid and settings and draws them through a renderer. Setters that alter the grid
 * or the settings end in changed(), which raises a revision number and schedules a repaint.
 * Painting takes data, settings and revision together, either all live or all from the copies made
 * when redraw went off. Calls that name a series check its number before they touch anything.
 */
#include "platform/chart/Chart.h"

#include "core/Numbers.h"
#include "platform/ControlErrors.h"
#include "platform/chart/ChartRenderer.h"

#include <QPainter>
#include <cmath>

namespace corvalith {

namespace {
// Returns the value so that a setter can check and assign in one statement; a throw leaves the old
// setting in place.
double finite(double value, const char* what) {
    if (!std::isfinite(value))
        throw controlErrors::invalidPropertyValue(QString::fromLatin1(what));
    return value;
}
} // namespace

Chart::Chart(QWidget* parent) : QWidget(parent), m_renderer(std::make_unique<ChartRenderer>()) {
    // Qt then skips erasing the background, so painting has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Defined here because destroying the unique_ptr needs the complete ChartRenderer, which the
// header only declares.
Chart::~Chart() = default;

// The revision rises even with redraw off. Frozen at 5 and changed twice, the chart hands the
// renderer 5 until redraw is on again, then 7.
void Chart::changed() {
    ++m_revision;
    if (m_redraw)
        update();
}

void Chart::setRowCount(int rows) {
    m_data.setRowCount(rows);
    changed();
}

void Chart::setColumnCount(int columns) {
    m_data.setColumnCount(columns);
    changed();
}

// Only moves the current cell, so there is no new revision and no repaint.
void Chart::setRow(int row) {
    m_data.setRow(row);
}

void Chart::setColumn(int column) {
    m_data.setColumn(column);
}

QString Chart::rowLabel() const {
    return m_data.rowLabel(m_data.row());
}

void Chart::setRowLabel(const QString& label) {
    m_data.setRowLabel(m_data.row(), label);
    changed();
}

QString Chart::columnLabel() const {
    return m_data.columnLabel(m_data.column());
}

void Chart::setColumnLabel(const QString& label) {
    m_data.setColumnLabel(m_data.column(), label);
    changed();
}

// Throws while the grid has no rows or no columns, since the current row or column is then 0.
QString Chart::data() const {
    return numbers::plainText(m_data.value(m_data.row(), m_data.column()));
}

void Chart::setData(const QString& text) {
    m_data.setValue(m_data.row(), m_data.column(), text);
    changed();
}

void Chart::setChartType(ChartType type) {
    m_settings.type = type;
    changed();
}

void Chart::setTitle(const QString& text) {
    m_settings.title = text;
    changed();
}

void Chart::setFootnote(const QString& text) {
    m_settings.footnote = text;
    changed();
}

void Chart::setCategoryAxisTitle(const QString& text) {
    m_settings.categoryAxisTitle = text;
    changed();
}

void Chart::setValueAxisTitle(const QString& text) {
    m_settings.valueAxisTitle = text;
    changed();
}

void Chart::setLegendShown(bool shown) {
    m_settings.legendShown = shown;
    changed();
}

// The limit is the live column count, even while an older grid is being shown.
void Chart::checkSeries(int series) const {
    if (series < 1 || series > m_data.columnCount())
        throw controlErrors::invalidArrayIndex(QStringLiteral("chart series %1").arg(series));
}

bool Chart::isSeriesVisible(int series) const {
    checkSeries(series);
    return m_settings.seriesVisible(series);
}

void Chart::setSeriesVisible(int series, bool visible) {
    checkSeries(series);
    m_settings.setSeriesVisible(series, visible);
    changed();
}

QString Chart::legendText(int series) const {
    checkSeries(series);
    return m_data.columnLabel(series);
}

void Chart::setLegendText(int series, const QString& text) {
    checkSeries(series);
    m_data.setColumnLabel(series, text);
    changed();
}

QColor Chart::seriesColor(int series) const {
    checkSeries(series);
    return m_settings.seriesColor(series);
}

void Chart::setSeriesColor(int series, const QColor& color) {
    checkSeries(series);
    m_settings.setSeriesColor(series, color);
    changed();
}

// All checks come before the assignment, so a refused scale leaves the old one whole.
void Chart::setValueScale(const ValueScale& scale) {
    finite(scale.minimum, "chart value minimum");
    finite(scale.maximum, "chart value maximum");
    for (int divisions : {scale.majorDivisions, scale.minorDivisions})
        if (divisions < 1 || divisions > 1000)
            throw controlErrors::invalidPropertyValue(
                QStringLiteral("chart divisions %1").arg(divisions));
    m_settings.scale = scale;
    changed();
}

void Chart::setElevation(double degrees) {
    m_settings.elevation = finite(degrees, "chart elevation");
    changed();
}

void Chart::setRotation(double degrees) {
    m_settings.rotation = finite(degrees, "chart rotation");
    changed();
}

void Chart::setRedraw(bool on) {
    // Without this return, switching off twice would replace the frozen copies with newer, undrawn
    // changes.
    if (on == m_redraw)
        return;
    if (!on) {
        // Data, settings and revision must be copied together, as the renderer gets all three as
        // one state.
        m_drawnData = m_data;
        m_drawnSettings = m_settings;
        m_drawnRevision = m_revision;
    }
    m_redraw = on;
    // When redraw comes back on, this shows the changes made meanwhile.
    update();
}

QImage Chart::picture(const QSize& size) const {
    if (size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // The image is null when its memory could not be allocated, and a painter cannot draw on it.
    if (image.isNull())
        return image;
    // A new QImage holds uninitialised pixels, so it needs filling before anything is painted.
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

void Chart::paint(QPainter& painter, const QRectF& rect) const {
    m_renderer->paint(painter, rect, shownData(), shownSettings(), shownRevision());
}

QChart* Chart::shownChart2D() const {
    return m_renderer->chart2D(shownData(), shownSettings(), shownRevision());
}

void Chart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, QRectF(rect()));
}

} // namespace corvalith
