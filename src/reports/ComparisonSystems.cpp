/*
 * Matches the system names in a comparison's rows 6 and 7 to entries of the ROI cost table and
 * writes those costs as text into the comparison's cost rows.
 */
#include "reports/ComparisonSystems.h"

#include <QStringList>

namespace corvalith {

int ComparisonSystems::indexOf(const QString& name) {
    static const QStringList names{QStringLiteral("Existing"), QStringLiteral("System I"),
                                   QStringLiteral("System II"), QStringLiteral("System III")};
    return int(names.indexOf(name));
}

namespace {
// The entry argument is where a kind of cost begins in the table. For installation costs it is 4,
// so "System II", which is 2, takes costs[6]; for operating costs it is 0 and the same name takes
// costs[2].
void fill(ComparisonTable& table, const RoiCostTable& costs, int fromRow, int toRow, int entry) {
    for (int n = 1; n <= ComparisonTable::ComparisonCount; ++n) {
        // The to-system first, as the rows have always been filled.
        for (const auto& [nameRow, costRow] : {std::pair{7, toRow}, std::pair{6, fromRow}}) {
            const int system = ComparisonSystems::indexOf(table.cell(nameRow, n));
            if (system >= 0)
                table.setCell(costRow, n, QString::number(costs[entry + system]));
        }
    }
}
} // namespace

void ComparisonSystems::fillOperatingCosts(ComparisonTable& table, const RoiCostTable& costs) {
    fill(table, costs, 10, 11, 0);
}

void ComparisonSystems::fillInstallationCosts(ComparisonTable& table, const RoiCostTable& costs) {
    fill(table, costs, 8, 9, ComparisonSystems::InstallationEntry);
}

} // namespace corvalith
