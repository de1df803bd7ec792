#pragma once

#include <QtGlobal>
#include <array>
#include <vector>

namespace corvalith::engine::worked {

// A cell as the script expects it: 'd' a double (to 1e-9 relative), 'f' a single (exact),
// 't' a text (exact), 'e' empty.
struct ExpectedCell {
    char kind;
    double value;
    const char* text;
};

// One degree of the comparison grid; -1 where the cell stays empty.
struct ExpectedComparison {
    int degree;
    double heatPumpCost;
    double furnaceCost;
    double cop;
};

struct ExpectedExample {
    const char* coolingCaption = "";
    std::vector<std::vector<ExpectedCell>> coolingRows;
    std::vector<std::vector<ExpectedCell>> heatingRows;
    std::array<qint32, 66> loadLine{};
    std::array<qint32, 30> binHours{};
    std::array<double, 3> runHours{}; // heat pump, furnace, cooling
    // ecm furnace, cooling, continuous; conventional furnace, cooling, continuous; annual
    // cooling, annual heating.
    std::array<double, 8> costs{};
    double coolingCost = 0;
    double heatingCostTotal = 0;
    int tbpBin = 0;
    int ebpBin = 0;
    int cutoffBin = 0;
    const char* tbpText = "";
    const char* ebpText = "";
    std::vector<const char*> warnings;
    std::vector<ExpectedComparison> comparison;
};

} // namespace corvalith::engine::worked
