#pragma once

#include "refdata/UnitBox.h"

#include <QString>
#include <span>
#include <vector>

namespace corvalith {

// How a field keeps what its box shows: the box's value as a number (no value when the box is
// empty), or the box's plain text ("" when empty).
enum class BoxStorage { Number, Text };

struct UnitBoxField {
    QString field;
    int box;
    BoxStorage storage;
};

// Which number box of the equipment editor shows which field of the equipment tables. Showing a
// unit and saving it both go through these lists, so the two cannot disagree.
class UnitBoxMap {
public:
    // A nominal size of the "Variable Spd. Fan" tab: "1.5" tons is field size "15".
    struct Tonnage {
        const char* tons;
        const char* size;
        int continuousBox;
        int coolingBox;
    };
    // 1.5 to 5 nominal tons.
    static std::span<const Tonnage> tonnages();

    static constexpr int RatingPoints = 14;

    // The 28 rating points of heatpumph (high) or heatpumpl (low): 14 capacities, 14 powers.
    static const std::vector<UnitBoxField>& ratingPoints(bool lowStage);
    // SEER and the indoor fan figures of aircond, heatpumph and heatpumpl, by blower kind.
    static const std::vector<UnitBoxField>& coilFigures(bool variableSpeed);
    // afue, 1stage, 2stage and the blower figures of furn, by blower kind.
    static const std::vector<UnitBoxField>& furnaceFigures(bool variableSpeed);

    // The rating temperature of point k = 0 ... 13 (2 to 67 °F).
    static int ratingTemperature(int point) { return 2 + 5 * point; }
    // The boxes of point k's capacity and power.
    static int capacityBox(int point, bool lowStage);
    static int powerBox(int point, bool lowStage);
};

} // namespace corvalith
