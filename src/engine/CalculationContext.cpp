/*
 * Keeps the running state of the heating bins: it charges costs to the total, moves the bin
 * temperature on, reads stage table cells and furnace outputs through caches, and composes grid
 * rows. A share of a bin is charged first and its row appended afterwards, because the row shows
 * the cost, total and temperature that charging leaves behind.
 */
#include "engine/CalculationContext.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "engine/Furnace.h"

namespace corvalith::engine {

// The cost was narrowed to single precision before it gets here, so the total adds up the same
// values the rows show.
void CalculationContext::addBinCost() {
    out.heatingCostTotal = out.heatingCostTotal + binCost;
}

// The new temperature depends on the bin and on the previous temperature. The display value is
// converted again only after a change, or while it is still 0 as at the start.
void CalculationContext::moveBinTemperatureOn() {
    const qint16 previous = currentBinTemperature;
    currentBinTemperature = SetBinTemperature(currentBin, currentBinTemperature);
    if (currentBinTemperature != previous || displayBinTemperature == 0)
        displayBinTemperature = ToDisplayTemperature(double(currentBinTemperature), 0, in.unit);
}

const StageTable& CalculationContext::tableOf(Table table) const {
    switch (table) {
    case Table::HighCapacity:
        return out.stageTables.highCapacity;
    case Table::HighPower:
        return out.stageTables.highPower;
    case Table::LowCapacity:
        return out.stageTables.lowCapacity;
    case Table::LowPower:
        break;
    }
    return out.stageTables.lowPower;
}

// A failed conversion is remembered too, together with the lenient value, so one cache serves the
// strict and the lenient reader and nothing is thrown here. The row must not lie below the first
// table row, since it is used as an offset from it.
const CalculationContext::ParsedCell& CalculationContext::parsed(Table table, int row) const {
    ParsedCell& cell = parsedCells[int(table)][row - StageTable::FirstRow];
    if (cell.state == ParsedCell::Unread) {
        try {
            cell.value = numbers::converted(tableOf(table)[row]);
            cell.state = ParsedCell::Number;
        } catch (const Error&) {
            cell.value = numbers::asNumber(tableOf(table)[row]);
            cell.state = ParsedCell::NotNumber;
        }
    }
    return cell;
}

// A bin colder than the table uses the coldest row, and the error then names that row's
// temperature, not the bin's.
double CalculationContext::stageCell(Table table, const char* tableName) const {
    const int row = stageRow();
    const ParsedCell& cell = parsed(table, row);
    if (cell.state != ParsedCell::Number)
        throw Error(ErrorNumber::TypeMismatch,
                    QStringLiteral("Type mismatch: the %1 at %2 °F is not a number (\"%3\")")
                        .arg(QLatin1String(tableName))
                        .arg(BinTemperature(qint16(row)))
                        .arg(tableOf(table)[row]));
    return cell.value;
}

double CalculationContext::stageCellAsNumber(Table table, int row) const {
    return parsed(table, row).value;
}

double CalculationContext::furnaceCalc() const {
    // The boxes are read on first use, so a text that is not a number raises its error only when a
    // bin needs the furnace. The read mark is set last: after an error the next call tries again.
    if (!outputs.read) {
        outputs.first = FurnaceOutputBox(in.firstStageOutput, "the first-stage furnace output");
        outputs.second = FurnaceOutputBox(in.secondStageOutput, "the second-stage furnace output");
        outputs.read = true;
    }
    return FurnaceCalc(binLoad(), outputs.first, outputs.second);
}

void CalculationContext::appendHeatingRow(const QString& type, GridCell bldgLoss,
                                          GridCell unitCapacity, GridCell runtime,
                                          GridCell runHours, GridCell efficiency, GridCell hpInput,
                                          GridCell fuelUnit, GridCell fuelCost) {
    GridRow row;
    row.append(GridCell::number(displayBinTemperature));
    row.append(GridCell::fixed(type));
    row.append(GridCell::number(in.binCostFactor));
    row.append(std::move(bldgLoss));
    row.append(std::move(unitCapacity));
    row.append(GridCell::number(hours()));
    row.append(std::move(runtime));
    row.append(std::move(runHours));
    row.append(std::move(efficiency));
    row.append(std::move(hpInput));
    row.append(std::move(fuelUnit));
    row.append(std::move(fuelCost));
    row.append(GridCell::single(binCost));
    row.append(GridCell::number(out.heatingCostTotal));
    out.heatingRows.push_back(std::move(row));
}

} // namespace corvalith::engine
