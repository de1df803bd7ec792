/*
 * Lays out a one-chart page once in the constructor, then fills it whenever the detail band is
 * formatted: detailFormat reads the design temperature and heat loss from the main window's boxes,
 * has HeatLossFigures turn them into labelled bands and writes one bar for each band.
 */
#include "reports/arcloss.h"

#include "core/Numbers.h"
#include "form/DisplayUnit.h"
#include "form/MainWindowControls.h"
#include "form/OptBox.h"
#include "platform/chart/Chart.h"
#include "platform/report/ReportLine.h"
#include "reports/HeatLossFigures.h"
#include "reports/ReportFrameLayout.h"

namespace corvalith {

arcloss::arcloss(const ReportInputs& inputs)
    : PrintedReport(inputs, QStringLiteral("arcloss"), QStringLiteral("Corvalith - Heat Loss"),
                    QStringLiteral("Heat Loss at Design Conditions")) {
    using L = ReportFrameLayout;
    L::addPageHeader(header(), L::Header::HeatLoss,
                     QStringLiteral("Heat Loss at Design Conditions"), 2790);
    detail().setHeight(6795);
    detail().add<ReportLine>(QStringLiteral("Line1"), QLine(0, 0, 11340, 0));
    L::addDesignConditions(detail());
    addChart(QRect(1440, 1305, 8640, 5400), QStringLiteral("Calculated Heat Loss"),
             QStringLiteral("Heat Loss is calculated on estimated R-Values"));
    L::addPageFooter(footer(), L::Footer::HeatLoss, QStringLiteral("Label71"), 945);
    detail().setFormat([this] { detailFormat(); });
}

void arcloss::detailFormat() {
    fillFrame();
    Chart& graph = chart();
    graph.setChartType(ChartType::Bars2D);
    graph.setCategoryAxisTitle(QStringLiteral("Outdoor Temperature"));
    graph.setValueAxisTitle(QStringLiteral("BTU Loss"));
    // One series only: each band is a row of column 1.
    graph.setColumnCount(1);
    // The same unit reads the design temperature and goes to the band figures, so both use one
    // scale.
    const engine::TemperatureUnit unit = DisplayUnit::of(c);
    // At or above 62.5 °F there are no bands: no rows, and no division.
    const HeatLossFigures figures = HeatLossFigures::of(
        engine::FromDisplayTemperature(c.fpdopt(OptBox::HeatingDesign)->text(), 0, unit),
        c.fpdopt(OptBox::HeatLossCorrected)->value(), unit);
    graph.setRowCount(int(figures.labels.size()));
    graph.setColumn(1);
    // Chart rows count from 1 and the lists from 0, so row 1 takes labels[0] and losses[0]. setRow
    // selects the row that the next two calls write to.
    for (int row = 1; row <= figures.labels.size(); ++row) {
        graph.setRow(row);
        graph.setRowLabel(figures.labels[row - 1]);
        graph.setData(numbers::plainText(figures.losses[row - 1]));
    }
}

} // namespace corvalith
