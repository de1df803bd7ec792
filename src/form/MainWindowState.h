#pragma once

#include "engine/StageTables.h"
#include "engine/SystemInputs.h"
#include "engine/SystemResult.h"
#include "form/BlowerComboLists.h"
#include "form/ComparisonTable.h"
#include "form/FreshLoadState.h"
#include "form/ProgramWrite.h"
#include "form/SavedPickLists.h"
#include "form/SystemRecordTable.h"
#include "form/SystemSlot.h"

#include <array>

namespace corvalith {

// The job being edited and the calculation state the main window keeps for the whole run,
// in the engine's value types so the engine is fed from it as it stands.
struct MainWindowState {
    SystemRecordTable records;
    std::array<SavedPickLists, 4> pickLists;     // by system column 0 to 3
    std::array<BlowerComboLists, 4> blowerLists; // by system column 0 to 3
    ComparisonTable comparisons;
    RoiCostTable roiCosts{};
    int currentComparison = 0;
    // The yearly total of the ticked cost parts of each ticked system, whole dollars, by
    // column 0 Existing to 3 System III; written by the cost totals only.
    std::array<qint32, 4> annualCosts{};

    SystemSlot currentSystem;

    // Tables kept per system code 1 to 4; use the accessors.
    std::array<engine::StageTables, 4> stageTableColumns;
    std::array<engine::FuelRates, 4> fuelRateColumns;
    std::array<engine::RunHours, 4> runHourColumns;
    // Whether a system's entry of runHourColumns holds hours a calculation found.
    std::array<bool, 4> runHoursFound{};
    engine::StageTables& stageTables(SystemSlot system) {
        return stageTableColumns.at(system.code() - 1);
    }
    const engine::StageTables& stageTables(SystemSlot system) const {
        return stageTableColumns.at(system.code() - 1);
    }
    engine::FuelRates& fuelRates(SystemSlot system) {
        return fuelRateColumns.at(system.code() - 1);
    }
    engine::RunHours& runHours(SystemSlot system) { return runHourColumns.at(system.code() - 1); }
    const engine::RunHours& runHours(SystemSlot system) const {
        return runHourColumns.at(system.code() - 1);
    }
    bool& foundHours(SystemSlot system) { return runHoursFound.at(system.code() - 1); }
    bool foundHours(SystemSlot system) const { return runHoursFound.at(system.code() - 1); }

    // Bin hours table, entries 1 to 33 (entry 0 unused): 1 to 30 the station's hours, 32 the
    // cooling run hours of the last calculation.
    std::array<qint32, 34> binHours{};
    // The station's own hours of bins 1 to 30, as its row gives them.
    std::array<qint32, 30> stationHours{};
    double designHeatingBin = 0;
    double designCoolingBin = 0;
    qint16 startCoolingTemperature = 0;
    qint16 startHeatingTemperature = 0;
    qint16 currentBin = 0;
    qint16 currentBinTemperature = 0;
    double BinCostFactor = 0;

    bool OutdoorBufferFilled = false;
    bool IndoorBufferFilled = false;

    // Open spans of ProgramWrite, by reason.
    ProgramWrite::Spans programWrites{};
    bool SystemLoadInProgress() const {
        return ProgramWrite::active(*this, ProgramWrite::Reason::SystemLoad);
    }
    bool JobLoadInProgress() const {
        return ProgramWrite::active(*this, ProgramWrite::Reason::JobLoadUntilCascade);
    }

    // Taken at the end of the load.
    FreshLoadState freshLoad;
};

} // namespace corvalith
