#include "reports/ComparisonSystems.h"

#include <QStringList>

namespace corvalith {

int ComparisonSystems::indexOf(const QString& name) {
    static const QStringList names{QStringLiteral("Existing"), QStringLiteral("System I"),
                                   QStringLiteral("System II"), QStringLiteral("System III")};
    return int(names.indexOf(name));
}

void ComparisonSystems::fillOperatingCosts(ComparisonTable& table, const RoiCostTable& costs) {
    for (int n = 1; n <= ComparisonTable::ComparisonCount; ++n) {
        // The to-system first, as the rows have always been filled.
        for (const auto& [nameRow, costRow] : {std::pair{7, 11}, std::pair{6, 10}}) {
            const int system = indexOf(table.cell(nameRow, n));
            if (system >= 0)
                table.setCell(costRow, n, QString::number(costs[system]));
        }
    }
}

} // namespace corvalith
