#pragma once

#include <QString>
#include <array>

namespace corvalith::engine {

// One row (one whole degree) of a system's group of the HP/furnace comparison grid, as numbers;
// the text methods give the cells as the grid shows them.
struct ComparisonRow {
    bool hasTemperature = false; // column 0 is written only by the furnace cost
    double temperature = 0;      // display unit, whole degrees
    bool hasHeatPump = false;    // heat-pump cost and COP cells written
    double heatPumpCost = 0;     // $ per million BTU
    double cop = 0;
    bool hasFurnace = false;
    double furnaceCost = 0; // $ per million BTU

    QString temperatureText() const;  // plain text, empty when not written
    QString heatPumpCostText() const; // currency
    QString furnaceCostText() const;  // currency
    QString copText() const;          // two decimals
};

// A system's three columns of the comparison grid, rows 1 to 65 °F (index = degree).
struct ComparisonColumns {
    enum class Source { None, BalancePointSearch, FurnaceCost };
    Source source = Source::None;
    int baseColumn = 1; // 1 Existing, 5 System I, 9 System II, 13 System III
    // The search shows the heat-pump and COP columns, the furnace cost hides them (and empties
    // their cells).
    bool heatPumpColumnsShown = false;
    std::array<ComparisonRow, 66> rows;
};

} // namespace corvalith::engine
