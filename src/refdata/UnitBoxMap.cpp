/*
 * Builds the lists that pair table fields with editor boxes and say how each value is stored. The
 * public lookups choose between two lists, by heat pump stage or by blower kind; both are built on
 * the first call and last as long as the program, so callers can keep the references. The rating
 * lists take their boxes from capacityBox and powerBox, which the page layout also uses, so a
 * rating box is moved in one place.
 */
#include "refdata/UnitBoxMap.h"

namespace corvalith {

namespace {

using B = UnitBox;

// The point of 62 °F, where the high stage's capacities go on in boxes of their own.
constexpr int Point62 = 12;

// Capacities go first, then powers, both from cold to warm: k = 0 gives "2c70" and "2p70", k = 13
// gives "67c70" and "67p70". The field names are the same for both stages; only the boxes differ.
std::vector<UnitBoxField> ratings(bool lowStage) {
    std::vector<UnitBoxField> fields;
    for (int k = 0; k < UnitBoxMap::RatingPoints; ++k)
        fields.push_back({QStringLiteral("%1c70").arg(UnitBoxMap::ratingTemperature(k)),
                          UnitBoxMap::capacityBox(k, lowStage), BoxStorage::Text});
    for (int k = 0; k < UnitBoxMap::RatingPoints; ++k)
        fields.push_back({QStringLiteral("%1p70").arg(UnitBoxMap::ratingTemperature(k)),
                          UnitBoxMap::powerBox(k, lowStage), BoxStorage::Text});
    return fields;
}

// The size text begins a furnace field name: "15" makes "15cfm" for the cooling box and "15cont"
// for the continuous one.
constexpr UnitBoxMap::Tonnage Tonnages[] = {{"1.5", "15", B::ContinuousTons15, B::CoolingTons15},
                                            {"2", "20", B::ContinuousTons20, B::CoolingTons20},
                                            {"2.5", "25", B::ContinuousTons25, B::CoolingTons25},
                                            {"3", "30", B::ContinuousTons30, B::CoolingTons30},
                                            {"3.5", "35", B::ContinuousTons35, B::CoolingTons35},
                                            {"4", "40", B::ContinuousTons40, B::CoolingTons40},
                                            {"5", "50", B::ContinuousTons50, B::CoolingTons50}};

std::vector<UnitBoxField> furnace(bool variableSpeed) {
    std::vector<UnitBoxField> fields{
        {QStringLiteral("afue"), B::Afue, BoxStorage::Text},
        {QStringLiteral("1stage"), B::FurnaceLow, BoxStorage::Number},
        {QStringLiteral("2stage"), B::FurnaceHigh, BoxStorage::Number}};
    // Each blower kind lists only its own boxes. The field htgcfm is in both lists but with
    // different boxes: 83 here, 71 for variable speed.
    if (!variableSpeed) {
        fields.push_back({QStringLiteral("clgcfm"), B::MultiCoolingWatts, BoxStorage::Number});
        fields.push_back({QStringLiteral("htgcfm"), B::MultiHeatingWatts, BoxStorage::Number});
        fields.push_back({QStringLiteral("clgcont"), B::MultiContinuousWatts, BoxStorage::Number});
        return fields;
    }
    fields.push_back({QStringLiteral("htgcfm"), B::VariableHeatingWatts, BoxStorage::Number});
    for (const UnitBoxMap::Tonnage& t : Tonnages)
        fields.push_back(
            {QLatin1String(t.size) + QLatin1String("cfm"), t.coolingBox, BoxStorage::Number});
    for (const UnitBoxMap::Tonnage& t : Tonnages)
        fields.push_back(
            {QLatin1String(t.size) + QLatin1String("cont"), t.continuousBox, BoxStorage::Number});
    return fields;
}

std::vector<UnitBoxField> coil(bool variableSpeed) {
    return {{QStringLiteral("SEER"), B::Seer, BoxStorage::Number},
            {QStringLiteral("indoorfanwatts"),
             variableSpeed ? B::VariableTestedWatts : B::MultiTestedWatts, BoxStorage::Text},
            {QStringLiteral("estcfm"), variableSpeed ? B::VariableTestedCfm : B::MultiTestedCfm,
             BoxStorage::Text}};
}

} // namespace

std::span<const UnitBoxMap::Tonnage> UnitBoxMap::tonnages() {
    return Tonnages;
}

// The point is not checked and must be 0 to 13: a low-stage point of 14 would give box 26, which
// is the first low power.
int UnitBoxMap::capacityBox(int point, bool lowStage) {
    if (lowStage)
        return B::LowCapacityFrom + point;
    // Point 11 (57 °F) is box 11, but point 12 (62 °F) goes to 40 + 12 - 12 = 40, because box 12
    // already belongs to the low stage.
    return point < Point62 ? B::HighCapacityFrom + point : B::HighCapacity62 + point - Point62;
}

int UnitBoxMap::powerBox(int point, bool lowStage) {
    return (lowStage ? B::LowPowerFrom : B::HighPowerFrom) + point;
}

const std::vector<UnitBoxField>& UnitBoxMap::ratingPoints(bool lowStage) {
    static const std::vector<UnitBoxField> high = ratings(false);
    static const std::vector<UnitBoxField> low = ratings(true);
    return lowStage ? low : high;
}

const std::vector<UnitBoxField>& UnitBoxMap::coilFigures(bool variableSpeed) {
    static const std::vector<UnitBoxField> variable = coil(true);
    static const std::vector<UnitBoxField> multi = coil(false);
    return variableSpeed ? variable : multi;
}

const std::vector<UnitBoxField>& UnitBoxMap::furnaceFigures(bool variableSpeed) {
    static const std::vector<UnitBoxField> variable = furnace(true);
    static const std::vector<UnitBoxField> multi = furnace(false);
    return variableSpeed ? variable : multi;
}

} // namespace corvalith
