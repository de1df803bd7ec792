#pragma once

#include <QString>

namespace corvalith {

class ReportSection;

// The frame every printed report shares: the page header with its title, company and customer
// blocks, the design conditions block at the top of the detail and the page footer's notice.
class ReportFrameLayout {
public:
    // The four forms of the page header: the standard one, the heat-loss report's (wider
    // company name), the ROI report's (its right-hand block 90 twips further left) and the
    // hours report's (no consultant and company phone, the customer's address hidden).
    enum class Header { Standard, HeatLoss, Roi, Hours };
    // Where the footer's notice stands: the usual place, the heat-loss report's, or below the
    // fuel cost per bin report's line on fan costs.
    enum class Footer { Standard, HeatLoss, CostPerBin };

    static void addPageHeader(ReportSection& header, Header form, const QString& title, int height);
    // heatPumpPriceLabel: "Label72", or "Label80" where the body has a Label72 of its own.
    static void addDesignConditions(ReportSection& detail,
                                    const QString& heatPumpPriceLabel = QStringLiteral("Label72"));
    static void addPageFooter(ReportSection& footer, Footer form, const QString& name, int height);

    static const QString& Notice();
};

} // namespace corvalith
