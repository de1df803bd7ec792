#pragma once

#include "engine/BoxValue.h"

#include <QString>
#include <array>
#include <optional>

namespace corvalith::engine {

// One heat-pump stage table of one system: text cells for the heating bins 8 (2 °F) to 21
// (67 °F). A cell holds a number as text, "NA" (no value) or the empty text (never written).
struct StageTable {
    static constexpr int FirstRow = 8;
    static constexpr int LastRow = 21;
    std::array<QString, 14> cells;

    QString& operator[](int row) { return cells[row - FirstRow]; }
    const QString& operator[](int row) const { return cells[row - FirstRow]; }
    bool operator==(const StageTable&) const = default;
};

// The four stage tables of one system: capacity in thousand BTU/h, power in kW.
struct StageTables {
    StageTable highCapacity;
    StageTable highPower;
    StageTable lowCapacity;
    StageTable lowPower;
    bool operator==(const StageTables&) const = default;
};

// The rating boxes of one heat-pump stage and its "COP" toggle (pressed: the kW boxes are shown).
struct StageRatings {
    BoxValue capacity17, capacity47; // thousand BTU/h
    BoxValue kw17, kw47;
    BoxValue cop17, cop47;
    bool copTogglePressed = true;
};

// The heat-pump rating boxes of the system editor and the two balance-point boxes.
struct RatingValues {
    StageRatings low;
    StageRatings high;
    BoxValue thermalBalancePoint;  // "Therm. Bal. Pt."
    BoxValue economicBalancePoint; // "Econ. Bal Pt."
};

// Empties the rating boxes (ClearHPvar also the balance-point boxes), presses both toggles and
// marks every cell of the four tables "NA".
void ClearHPvar(RatingValues& boxes, StageTables& tables);
void Cleardata1(RatingValues& boxes, StageTables& tables);

// Completes the COP boxes from the kW boxes (toggle pressed) or the kW boxes from the COP boxes
// (released) of one stage.
void CompleteCopKw(StageRatings& stage);

// The fill procedures: completion of both stages, then the tables from the rating boxes. They
// return the message the user is shown when a rating holds "0"; the tables are then filled as far
// as the procedure got.
std::optional<QString> Averagehp(RatingValues& boxes, StageTables& tables);
std::optional<QString> AveragehpGeoClosed(RatingValues& boxes, StageTables& tables);
std::optional<QString> AveragehpGeoOpen(RatingValues& boxes, StageTables& tables);

// The rule a unit's tables follow from its ratings: the air-source straight line through 17 and
// 47 °F, the closed-loop factors, or one rating for every bin (open loop).
enum class StageRule { StraightLine, ClosedLoop, Constant };

// A unit whose tables came without a low stage ("NA"), say with per-bin high-stage data, while
// its low-stage boxes hold ratings above 0 at 17 and 47 °F (completed): the low-stage tables
// from those boxes by the rule. Returns whether it filled them.
bool FillLowStageFromRatings(StageRule rule, const StageRatings& low, StageTables& tables);

} // namespace corvalith::engine
