/*
 * Fills a heat pump's capacity and power tables, one text cell per temperature bin, from a few
 * rating boxes. The three fill procedures differ in the rule they pass to fillTables, which
 * completes the boxes, checks them and fills the high stage before the low. Clearing marks the
 * cells "NA", and that mark later tells a unit with no low stage from one that has it.
 * FillLowStageFromRatings applies the same rules to the low stage alone.
 */
#include "engine/StageTables.h"

#include "core/Numbers.h"

namespace corvalith::engine {

namespace {

const QString NotAvailable = QStringLiteral("NA");
constexpr double KwFactor = 3.413;

void emptyStage(StageRatings& stage) {
    stage.capacity17 = {};
    stage.capacity47 = {};
    stage.kw17 = {};
    stage.kw47 = {};
    stage.cop17 = {};
    stage.cop47 = {};
    stage.copTogglePressed = true;
}

void markNotAvailable(StageTables& tables) {
    for (StageTable* table :
         {&tables.highCapacity, &tables.highPower, &tables.lowCapacity, &tables.lowPower})
        table->cells.fill(NotAvailable);
}

void clear(RatingValues& boxes, StageTables& tables, bool balancePoints) {
    if (balancePoints) {
        boxes.thermalBalancePoint = {};
        boxes.economicBalancePoint = {};
    }
    emptyStage(boxes.high);
    emptyStage(boxes.low);
    markNotAvailable(tables);
}

// Compares text, so an empty box is not a zero; holdsEmpty deals with that case.
bool holdsZero(const StageRatings& s) {
    const QString zero = QStringLiteral("0");
    return s.capacity17.text == zero || s.capacity47.text == zero || s.kw17.text == zero ||
           s.kw47.text == zero;
}

bool holdsEmpty(const StageRatings& s) {
    return s.capacity17.isEmpty() || s.capacity47.isEmpty() || s.kw17.isEmpty() || s.kw47.isEmpty();
}

// Straight line through the 17 °F (row 11) and 47 °F (row 17) ratings.
void fillStraightLine(StageTable& table, double at17, double at47) {
    // Six rows lie between the ratings, 5 °F apart. Ratings of 24 and 36 give a slope of 2, so row
    // 8 is 24 - 6 = 18, row 17 is 36 and row 21 is 44.
    const double slope = (at47 - at17) / 6;
    table[8] = numbers::plainText(at17 - 3 * slope);
    // The other rows build on row 8 as its text reads back, so any rounding in that text carries
    // into them.
    const double row8 = numbers::asNumber(table[8]);
    for (int row = 9; row <= StageTable::LastRow; ++row)
        table[row] = numbers::plainText(row8 + slope * (row - 8));
}

// The single rating belongs to 32 °F (row 14); colder rows take one derated value.
void fillClosedLoop(StageTable& table, const BoxValue& rating, double k) {
    // For a rating of 30 and k = 0.0867, rows 8 to 13 hold 30 x 0.9133 = 27.399, while row 16
    // holds 30 x 1.1734 = 35.202.
    table[14] = rating.text;
    const QString colder = numbers::plainText(rating.value * (1 - k));
    for (int row = 8; row <= 13; ++row)
        table[row] = colder;
    const double row14 = numbers::asNumber(table[14]);
    for (int row = 15; row <= StageTable::LastRow; ++row)
        table[row] = numbers::plainText(row14 * (1 + k * (row - 14)));
}

void fillConstant(StageTable& table, const BoxValue& rating) {
    table.cells.fill(rating.text);
}

// One stage's capacity and power tables from its rating boxes by a rule.
using StageFiller = void (*)(const StageRatings&, StageTable& capacity, StageTable& power,
                             bool high);

// The lambdas capture nothing, which is what lets them convert to the plain function pointer; they
// take all they need as arguments.
StageFiller fillerOf(StageRule rule) {
    switch (rule) {
    // The closed-loop and constant rules read the 17 °F boxes as the unit's one rating and ignore
    // the 47 °F boxes.
    case StageRule::ClosedLoop:
        return [](const StageRatings& s, StageTable& capacity, StageTable& power, bool high) {
            fillClosedLoop(capacity, s.capacity17, high ? 0.0867 : 0.1013);
            fillClosedLoop(power, s.kw17, high ? 0.053 : 0.0825);
        };
    case StageRule::Constant:
        return [](const StageRatings& s, StageTable& capacity, StageTable& power, bool) {
            fillConstant(capacity, s.capacity17);
            fillConstant(power, s.kw17);
        };
    // Breaks out to the return below the switch, so the function returns a filler on every path.
    case StageRule::StraightLine:
        break;
    }
    return [](const StageRatings& s, StageTable& capacity, StageTable& power, bool) {
        fillStraightLine(capacity, s.capacity17.value, s.capacity47.value);
        fillStraightLine(power, s.kw17.value, s.kw47.value);
    };
}

const QString HighStageZero = QStringLiteral("Capacity, KW or COP must be > 0.");
const QString LowStageZero = QStringLiteral(
    "Capacity, KW or COP must be > 0. Delete all zeros in low stage tab for single stage units!");

// Both stages are completed before any check, so boxes may change even when a message comes back.
// A zero in the high stage leaves all tables untouched; a zero in the low stage is found after the
// high tables are filled.
std::optional<QString> fillTables(RatingValues& boxes, StageTables& tables, StageFiller fillStage) {
    CompleteCopKw(boxes.low);
    CompleteCopKw(boxes.high);
    if (holdsZero(boxes.high))
        return HighStageZero;
    fillStage(boxes.high, tables.highCapacity, tables.highPower, true);
    if (holdsZero(boxes.low))
        return LowStageZero;
    // Not an error: the low tables keep their cells, so "NA" from an earlier clearing still marks
    // a single-stage unit. All four boxes must be filled, even for rules that read two.
    if (holdsEmpty(boxes.low))
        return std::nullopt;
    fillStage(boxes.low, tables.lowCapacity, tables.lowPower, false);
    return std::nullopt;
}

} // namespace

void ClearHPvar(RatingValues& boxes, StageTables& tables) {
    clear(boxes, tables, true);
}

void Cleardata1(RatingValues& boxes, StageTables& tables) {
    clear(boxes, tables, false);
}

// The two temperatures are handled separately, and a source box that is not above 0 leaves its
// target as it was, which also avoids a zero divisor. A capacity of 34.13 at 2.5 kW gives a COP of
// 34.13 / (2.5 x 3.413) = 4.
void CompleteCopKw(StageRatings& s) {
    if (s.copTogglePressed) {
        if (s.kw17.value > 0)
            s.cop17 = BoxValue::of(s.capacity17.value / (s.kw17.value * KwFactor));
        if (s.kw47.value > 0)
            s.cop47 = BoxValue::of(s.capacity47.value / (s.kw47.value * KwFactor));
    } else {
        if (s.cop17.value > 0)
            s.kw17 = BoxValue::of(s.capacity17.value / (s.cop17.value * KwFactor));
        if (s.cop47.value > 0)
            s.kw47 = BoxValue::of(s.capacity47.value / (s.cop47.value * KwFactor));
    }
}

std::optional<QString> Averagehp(RatingValues& boxes, StageTables& tables) {
    return fillTables(boxes, tables, fillerOf(StageRule::StraightLine));
}

std::optional<QString> AveragehpGeoClosed(RatingValues& boxes, StageTables& tables) {
    return fillTables(boxes, tables, fillerOf(StageRule::ClosedLoop));
}

std::optional<QString> AveragehpGeoOpen(RatingValues& boxes, StageTables& tables) {
    return fillTables(boxes, tables, fillerOf(StageRule::Constant));
}

// Does not complete the boxes itself, so the kW values must be there already. A first cell other
// than "NA", even an empty one, counts as existing data and is kept.
bool FillLowStageFromRatings(StageRule rule, const StageRatings& low, StageTables& tables) {
    if (tables.lowCapacity[StageTable::FirstRow] != NotAvailable)
        return false;
    // Written as a negated comparison so that NaN is refused as well.
    for (const BoxValue* box : {&low.capacity17, &low.capacity47, &low.kw17, &low.kw47})
        if (!(box->value > 0))
            return false;
    fillerOf(rule)(low, tables.lowCapacity, tables.lowPower, false);
    return true;
}

} // namespace corvalith::engine
