#pragma once

#include "platform/chart/ChartType.h"
#include "platform/chart/ValueScale.h"

#include <QColor>
#include <QString>
#include <map>

namespace corvalith {

// What a chart shows besides its data: kind, texts, legend, series looks, value scale and the
// angles of the three-dimensional view. Series are numbered from 1, as the data's columns.
class ChartSettings {
public:
    ChartType type = ChartType::Bars2D;
    QString title;
    QString footnote;
    QString categoryAxisTitle;
    QString valueAxisTitle;
    bool legendShown = false;
    ValueScale scale;
    // Degrees; any angle is drawn (none is bounded).
    double elevation = 25;
    double rotation = 30;

    bool seriesVisible(int series) const;
    void setSeriesVisible(int series, bool visible);
    // The series' own colour, else the default colour of its number.
    QColor seriesColor(int series) const;
    void setSeriesColor(int series, const QColor& color);
    static QColor defaultColor(int series);

private:
    struct SeriesLook {
        bool visible = true;
        QColor color; // invalid: the default
    };
    std::map<int, SeriesLook> m_series;
};

} // namespace corvalith
