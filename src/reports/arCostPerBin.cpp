/*
 * Sets up the printed page for the fuel cost per bin chart by passing its titles and chart to the
 * shared picture report, then adds the footer variant that belongs to this page.
 */
#include "reports/arCostPerBin.h"

#include "form/ResultChart.h"
#include "reports/ReportFrameLayout.h"

namespace corvalith {

arCostPerBin::arCostPerBin(const ReportInputs& inputs)
    : ChartPictureReport(inputs, QStringLiteral("arCostPerBin"),
                         QStringLiteral("Fuel Cost per Bin"),
                         QStringLiteral("Corvalith - Cost per Bin"), QStringLiteral("Cost per Bin"),
                         10035, ResultChart::FuelCostPerBin) {
    ReportFrameLayout::addPageFooter(footer(), ReportFrameLayout::Footer::CostPerBin,
                                     QStringLiteral("Label71"), 1050);
}

} // namespace corvalith
