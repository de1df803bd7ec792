#include "refdata/UnitBoxMap.h"

namespace corvalith {

namespace {

constexpr int Points = 14;
// The high stage's capacities fill boxes 0 to 11 and go on at 40 and 41.
constexpr int HighCapacity[Points] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 40, 41};

std::vector<UnitBoxField> ratings(bool lowStage) {
    std::vector<UnitBoxField> fields;
    for (int k = 0; k < Points; ++k)
        fields.push_back({QStringLiteral("%1c70").arg(UnitBoxMap::ratingTemperature(k)),
                          UnitBoxMap::capacityBox(k, lowStage), BoxStorage::Text});
    for (int k = 0; k < Points; ++k)
        fields.push_back({QStringLiteral("%1p70").arg(UnitBoxMap::ratingTemperature(k)),
                          UnitBoxMap::powerBox(k, lowStage), BoxStorage::Text});
    return fields;
}

struct Tonnage {
    const char* size;
    int continuousBox;
    int coolingBox;
};
// 1.5 to 5 nominal tons on the "Variable Spd. Fan" tab.
constexpr Tonnage Tonnages[] = {{"15", 63, 67}, {"20", 64, 68}, {"25", 65, 69}, {"30", 66, 70},
                                {"35", 72, 75}, {"40", 73, 76}, {"50", 74, 77}};

std::vector<UnitBoxField> furnace(bool variableSpeed) {
    std::vector<UnitBoxField> fields{
        {QStringLiteral("afue"), UnitBoxMap::AfueBox, BoxStorage::Text},
        {QStringLiteral("1stage"), UnitBoxMap::FurnaceLowBox, BoxStorage::Number},
        {QStringLiteral("2stage"), UnitBoxMap::FurnaceHighBox, BoxStorage::Number}};
    if (!variableSpeed) {
        fields.push_back({QStringLiteral("clgcfm"), 82, BoxStorage::Number});
        fields.push_back({QStringLiteral("htgcfm"), 83, BoxStorage::Number});
        fields.push_back({QStringLiteral("clgcont"), 84, BoxStorage::Number});
        return fields;
    }
    fields.push_back({QStringLiteral("htgcfm"), 71, BoxStorage::Number});
    for (const Tonnage& t : Tonnages)
        fields.push_back(
            {QLatin1String(t.size) + QLatin1String("cfm"), t.coolingBox, BoxStorage::Number});
    for (const Tonnage& t : Tonnages)
        fields.push_back(
            {QLatin1String(t.size) + QLatin1String("cont"), t.continuousBox, BoxStorage::Number});
    return fields;
}

std::vector<UnitBoxField> coil(bool variableSpeed) {
    return {{QStringLiteral("SEER"), UnitBoxMap::SeerBox, BoxStorage::Number},
            {QStringLiteral("indoorfanwatts"), variableSpeed ? 60 : 79, BoxStorage::Text},
            {QStringLiteral("estcfm"), variableSpeed ? 61 : 80, BoxStorage::Text}};
}

} // namespace

int UnitBoxMap::capacityBox(int point, bool lowStage) {
    return lowStage ? 12 + point : HighCapacity[point];
}

int UnitBoxMap::powerBox(int point, bool lowStage) {
    return (lowStage ? 26 : 42) + point;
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
