#pragma once

#include "form/ComparisonTable.h"

#include <QString>

namespace corvalith {

// The systems a comparison names and the costs it takes from the ROI cost table.
class ComparisonSystems {
public:
    // Entry 4 + s of the ROI cost table is system s's installation cost, entry s its
    // operating cost.
    static constexpr int InstallationEntry = 4;

    // "Existing" 0, "System I" 1, "System II" 2, "System III" 3, compared exactly; -1 for any
    // other text.
    static int indexOf(const QString& name);

    // Rows 11 and 10 of each comparison take the operating cost (whole-number text) of the
    // system its rows 7 and 6 name; a row naming no system keeps its cost.
    static void fillOperatingCosts(ComparisonTable& table, const RoiCostTable& costs);
    // Rows 9 and 8 likewise take the installation cost of the system rows 7 and 6 name: a
    // system has one, whichever comparisons show it.
    static void fillInstallationCosts(ComparisonTable& table, const RoiCostTable& costs);
};

} // namespace corvalith
