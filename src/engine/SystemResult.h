#pragma once

#include "core/ErrorCause.h"
#include "engine/ComparisonColumns.h"
#include "engine/GridRow.h"
#include "engine/StageTables.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace corvalith::engine {

enum class CalculationStatus {
    Done,    // every step ran
    Refused, // a rating check refused the system: message is the text the user is shown
    Failed   // an error ended the calculation: errorNumber, errorCause and message name it
};

enum class MessageIcon { None, Warning };

// What a message is about, so that its readers need not parse its text.
enum class MessageKind {
    StageRatings,    // a rating box holds 0
    DesignCondition, // a design temperature leaves no heating or cooling to price
    FurnaceSize,     // the furnace output against the heat loss
    UnmetHeating,    // bins whose heating load the equipment cannot deliver
    UnmetCooling     // bins whose cooling load the unit cannot remove
};

// A message box the calculation shows, in the order it shows them.
struct EngineMessage {
    QString text;
    MessageIcon icon = MessageIcon::None;
    MessageKind kind = MessageKind::StageRatings;
};

// The part of a bin's load that its equipment cannot carry, in thousand BTU a year: it is
// neither delivered nor priced.
struct UnmetLoad {
    qint16 bin = 0;
    double heat = 0;
};

// Balance-point bins that name no balance point.
inline constexpr qint16 NoBalancePointBin = 21; // not found: a cutoff there locks the heat pump out
inline constexpr qint16 NothingLockedOutBin = 1; // cheaper at every degree searched

// Run hours of the year: the run hours table column of the system.
struct RunHours {
    double heatPump = 0; // row 1
    double furnace = 0;  // row 2
    double cooling = 0;  // row 3
    // Shown as they come, also when negative.
    double continuousFan() const { return 8760 - ((cooling + furnace) + heatPump); }
};

// The six blower-motor option costs and the two annual totals (the system editor's cost boxes).
struct AnnualCosts {
    double ecmFurnace = 0;     // fpccost(CostBox::EcmFurnace)
    double ecmCooling = 0;     // fpccost(CostBox::EcmCooling)
    double ecmContinuous = 0;  // fpccost(CostBox::EcmContinuous)
    double convFurnace = 0;    // fpccost(CostBox::ConventionalFurnace)
    double convCooling = 0;    // fpccost(CostBox::ConventionalCooling)
    double convContinuous = 0; // fpccost(CostBox::ConventionalContinuous)
    double cooling = 0;        // fpccost(CostBox::AnnualCooling)
    double heating = 0;        // fpccost(CostBox::AnnualHeating)
};

// Everything one system's bin calculation produces and changes.
struct SystemResult {
    CalculationStatus status = CalculationStatus::Done;
    int errorNumber = 0;
    ErrorCause errorCause = ErrorCause::Unnamed;
    QString message;
    std::vector<EngineMessage> warnings;

    // Grids.
    std::vector<GridRow> coolingRows;
    QString coolingEfficiencyCaption; // column 6: "SEER" or "EER", empty without rows
    std::vector<GridRow> heatingRows;
    ComparisonColumns comparison;
    int comparisonFirstShownRow = 1; // rows 1 to this - 1 of the comparison grid are hidden

    RunHours runHours;
    AnnualCosts costs;
    double coolingCost = 0;      // K: the cooling bins alone
    double heatingCostTotal = 0; // the heating bins alone
    std::vector<UnmetLoad> unmetHeating;
    std::vector<UnmetLoad> unmetCooling;

    // Bins and load line.
    double designHeatingBin = 0;
    double designCoolingBin = 0;
    qint16 tbpBin = NoBalancePointBin;
    // NoBalancePointBin: never cheaper; NothingLockedOutBin: cheaper everywhere; 8 also when
    // Cutout ran without a search.
    qint16 ebpBin = NoBalancePointBin;
    qint16 cutoffBin = 0;
    // The whole °F degrees of the balance points found, beside the boxes' texts in the display
    // unit, which need not read back to them: none when the box is empty.
    std::optional<qint16> thermalBalanceDegree;
    std::optional<qint16> economicBalanceDegree;
    std::array<qint32, 66> loadLine{}; // BTU/h at 0 to 65 °F
    // The bin hours table as the calculation left it: bins 1 to 30 (the design heating bin holds
    // the folded colder hours) and entry 32, the cooling run hours.
    std::array<qint32, 30> binHours{};
    qint32 coolingHoursEntry = 0;

    // The editor and tables as the calculation left them.
    RatingValues ratings;
    StageTables stageTables;
    bool stageTablesReloaded = false;
};

} // namespace corvalith::engine
