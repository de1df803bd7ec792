#pragma once

#include "engine/GridRow.h"
#include "engine/SystemInputs.h"
#include "engine/SystemResult.h"
#include "engine/WeatherBins.h"

#include <algorithm>

namespace corvalith::engine {

// The state one system's bin calculation shares between its steps: the inputs, the result being
// built and the heating state of the bin being priced.
struct CalculationContext {
    CalculationContext(const SystemInputs& inputs, SystemResult& result)
        : in(inputs), out(result) {}

    const SystemInputs& in;
    SystemResult& out;
    DesignBins design;

    double designLoad = 0;  // thousand BTU/h
    double binEdgeLoad = 0; // thousand BTU/h, the cold edge of the current bin
    double binLoadStep = 0; // thousand BTU/h
    float binCost = 0;
    float runFraction = 0;
    double adjustedAfue = 0;  // percent
    double furnaceOutput = 0; // BTU/h
    qint16 currentBin = 0;
    qint16 currentBinTemperature = 0;
    double displayBinTemperature = 0; // the current bin temperature in the display unit

    double binLoad() const { return binEdgeLoad - 0.5 * binLoadStep; }
    double hours() const { return out.binHours[currentBin - 1]; }
    bool isFuel(const QString& fuel) const { return in.fuel == fuel; }

    // Prices a share of the bin for the row being composed: its cost is added to the heating
    // cost total, and the bin temperature moves on.
    void chargeBin(double cost) {
        binCost = float(cost);
        addBinCost();
        moveBinTemperatureOn();
    }

    // Heat of the current bin that its equipment cannot carry (thousand BTU/h short): left
    // unpriced and named in a warning.
    void noteUnmetHeating(double shortBy) {
        if (shortBy * hours() > 0)
            out.unmetHeating.push_back({currentBin, shortBy * hours()});
    }

    enum class Table { HighCapacity, HighPower, LowCapacity, LowPower };
    // The table row a bin runs on: bins below the tables run on their coldest row (2 °F).
    int stageRow() const { return std::max<int>(currentBin, StageTable::FirstRow); }
    // A cell of the current bin read strictly: Error 13 naming the cell when not a number.
    double stageCell(Table table, const char* tableName) const;
    // A cell read as a number ("NA" and empty read 0).
    double stageCellAsNumber(Table table, int row) const;
    // The tables changed: read their cells afresh.
    void forgetStageCells() { parsedCells = {}; }

    // FurnaceCalc on the current bin load; the output boxes are read once.
    double furnaceCalc() const;

    // A heating grid row: the bin temperature, the type, CFactor and the bin hours, the eight
    // cells given, then the bin cost and the running total.
    void appendHeatingRow(const QString& type, GridCell bldgLoss, GridCell unitCapacity,
                          GridCell runtime, GridCell runHours, GridCell efficiency,
                          GridCell hpInput, GridCell fuelUnit, GridCell fuelCost);

private:
    void addBinCost();
    void moveBinTemperatureOn();

    // Each cell is read once per calculation: the bins and both searches read the same cells.
    struct ParsedCell {
        enum : quint8 { Unread, Number, NotNumber } state = Unread;
        double value = 0;
    };
    const ParsedCell& parsed(Table table, int row) const;
    const StageTable& tableOf(Table table) const;
    mutable std::array<std::array<ParsedCell, 14>, 4> parsedCells{};
    struct Outputs {
        bool read = false;
        double first = 0;
        double second = 0;
    };
    mutable Outputs outputs;
};

} // namespace corvalith::engine
