#pragma once

#include "platform/chart/ChartData.h"
#include "platform/chart/ChartSettings.h"

#include <QImage>
#include <QWidget>
#include <memory>

class QChart;

namespace corvalith {

class ChartRenderer;

// The chart control. Code fills its data grid through the current cell (row, column and their
// labels, the cell's value given as text) and sets its properties; the control draws the
// two-dimensional kinds through Qt Charts and the three-dimensional ones by its own
// projection. With redraw off it keeps showing what it last drew until redraw is on again.
// Rows, columns and series are numbered from 1; a cell or series outside the grid is error
// 381, a property value that is no finite number error 380.
class Chart : public QWidget {
    Q_OBJECT
public:
    explicit Chart(QWidget* parent = nullptr);
    ~Chart() override;

    int rowCount() const { return m_data.rowCount(); }
    void setRowCount(int rows);
    int columnCount() const { return m_data.columnCount(); }
    void setColumnCount(int columns);
    int row() const { return m_data.row(); }
    void setRow(int row);
    int column() const { return m_data.column(); }
    void setColumn(int column);
    // Of the current row, column and cell.
    QString rowLabel() const;
    void setRowLabel(const QString& label);
    QString columnLabel() const;
    void setColumnLabel(const QString& label);
    QString data() const;
    void setData(const QString& text);
    const ChartData& model() const { return m_data; }

    ChartType chartType() const { return m_settings.type; }
    void setChartType(ChartType type);
    QString title() const { return m_settings.title; }
    void setTitle(const QString& text);
    QString footnote() const { return m_settings.footnote; }
    void setFootnote(const QString& text);
    QString categoryAxisTitle() const { return m_settings.categoryAxisTitle; }
    void setCategoryAxisTitle(const QString& text);
    QString valueAxisTitle() const { return m_settings.valueAxisTitle; }
    void setValueAxisTitle(const QString& text);
    bool isLegendShown() const { return m_settings.legendShown; }
    void setLegendShown(bool shown);
    // A series is a column: its legend text is the column's label.
    bool isSeriesVisible(int series) const;
    void setSeriesVisible(int series, bool visible);
    QString legendText(int series) const;
    void setLegendText(int series, const QString& text);
    QColor seriesColor(int series) const;
    void setSeriesColor(int series, const QColor& color);
    const ValueScale& valueScale() const { return m_settings.scale; }
    // Divisions from 1 to 1000.
    void setValueScale(const ValueScale& scale);
    double elevation() const { return m_settings.elevation; }
    void setElevation(double degrees);
    double rotation() const { return m_settings.rotation; }
    void setRotation(double degrees);
    const ChartSettings& settings() const { return m_settings; }

    bool redraw() const { return m_redraw; }
    void setRedraw(bool on);

    // The chart as shown, as an image of the size (null when the size is empty) or painted
    // into a rectangle of any painter.
    QImage picture(const QSize& size) const;
    void paint(QPainter& painter, const QRectF& rect) const;
    // The Qt Charts chart behind a two-dimensional kind as shown; null for the 3-D kinds.
    QChart* shownChart2D() const;

    QSize sizeHint() const override { return {480, 320}; }
    QSize minimumSizeHint() const override { return {160, 120}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void changed();
    void checkSeries(int series) const;
    const ChartData& shownData() const { return m_redraw ? m_data : m_drawnData; }
    const ChartSettings& shownSettings() const { return m_redraw ? m_settings : m_drawnSettings; }
    quint64 shownRevision() const { return m_redraw ? m_revision : m_drawnRevision; }

    ChartData m_data;
    ChartSettings m_settings;
    quint64 m_revision = 0;
    bool m_redraw = true;
    // What was drawn when redraw went off.
    ChartData m_drawnData;
    ChartSettings m_drawnSettings;
    quint64 m_drawnRevision = 0;
    std::unique_ptr<ChartRenderer> m_renderer;
};

} // namespace corvalith
