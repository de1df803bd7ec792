/*
 * Sets up the printed page for the cost per MBTUH chart by passing its titles and chart to the
 * shared picture report, then adds the standard page footer.
 */
#include "reports/arMBTUH.h"

#include "form/ResultChart.h"
#include "reports/ReportFrameLayout.h"

namespace corvalith {

arMBTUH::arMBTUH(const ReportInputs& inputs)
    : ChartPictureReport(inputs, QStringLiteral("arMBTUH"), QStringLiteral("Cost per MBTUH"),
                         QStringLiteral("Corvalith - Cost per MBTUH"),
                         QStringLiteral("Cost per MBTUH"), 10065, ResultChart::CostPerMbtuh) {
    ReportFrameLayout::addPageFooter(footer(), ReportFrameLayout::Footer::Standard,
                                     QStringLiteral("Label71"), 855);
}

} // namespace corvalith
