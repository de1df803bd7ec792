/*
 * Works out summary panel texts from plain strings, without touching widgets or state. The
 * description comes from a table searched by outdoor type and then by fuel, while the other texts
 * each come from one comparison or two. The caller reads the inputs from the editor and decides
 * what to do when there is no description.
 */
#include "selection/SummaryTexts.h"

#include "core/Numbers.h"
#include "engine/SystemInputs.h"

namespace corvalith {

namespace {

// The position of a fuel here is its column in DescriptionRow::byFuel, so both must keep the same
// order and length.
const char* const Fuels[] = {"None", "Electric", "LP Gas", "Nat. Gas", "Fuel Oil"};

struct DescriptionRow {
    const char* type;
    const char* byFuel[5];
};

// "Air to Air Heat Pump" with "LP Gas" finds the second row, then column 2, and gives "Hybrid Heat
// Pump/LP Gas Furnace". Type and fuel must match exactly, including case.
const DescriptionRow Descriptions[] = {
    {"Air Conditioner",
     {"Air Conditioner", "Air Conditioner/Electric Furnace", "Air Conditioner/LP Gas Furnace",
      "Air Conditioner/Natural Gas Furnace", "Air Conditioner/Oil Furnace"}},
    {"Air to Air Heat Pump",
     {"Air to Air Heat Pump", "Air to Air Heat Pump/Electric Furnace",
      "Hybrid Heat Pump/LP Gas Furnace", "Hybrid Heat Pump/Natural Gas Furnace",
      "Hybrid Heat Pump/Oil Furnace"}},
    {"Ground Loop Geothermal/Closed Loop",
     {"Ground Loop Geothermal/Closed Loop", "Ground Loop Geothermal/Closed Loop/Electric Furnace",
      "Ground Loop Geothermal/Closed Loop/LP Gas Furnace",
      "Ground Loop Geothermal/Closed Loop/Natural Gas Furnace",
      "Ground Loop Geothermal/Closed Loop/Oil Furnace"}},
    {"Ground Water Geothermal/Open Loop",
     {"Ground Water Geothermal/Open Loop", "Ground Water Geothermal/Open Loop/Electric Furnace",
      "Ground Water Geothermal/Open Loop/LP Gas Furnace",
      "Ground Water Geothermal/Open Loop/Natural Gas Furnace",
      "Ground Water Geothermal/Open Loop/Oil Furnace"}},
    {"Water Loop Geothermal",
     {"Water Loop Geothermal", "Water Loop Geothermal/Electric Furnace",
      "Water Loop Geothermal/LP Gas Furnace", "Water Loop Geothermal/Natural Gas Furnace",
      "Water Loop Geothermal/Oil Furnace"}},
    {"None",
     {"No System Selected", "Electric Furnace/No Outdoor Unit", "LP Gas Furnace/No Outdoor Unit",
      "Natural Gas Furnace/No Outdoor Unit", "Oil Furnace/No Outdoor Unit"}},
};

} // namespace

std::optional<QString> SummaryTexts::description(const QString& unitType, const QString& fuel) {
    for (const DescriptionRow& row : Descriptions) {
        if (unitType != QLatin1String(row.type))
            continue;
        for (int column = 0; column < 5; ++column)
            if (fuel == QLatin1String(Fuels[column]))
                return QString::fromLatin1(row.byFuel[column]);
        // Each type has a single row, so once it is found an unknown fuel ends the search.
        return std::nullopt;
    }
    return std::nullopt;
}

// A mode that is neither of the two names, including an empty one, gives the manual range.
QString SummaryTexts::lockoutTemperature(const QString& mode, const QString& economicBalancePoint,
                                         const QString& thermalBalancePoint,
                                         const QString& manualRange) {
    if (mode == engine::names::DownToEbp)
        return economicBalancePoint;
    if (mode == engine::names::DownToTbp)
        return thermalBalancePoint;
    return manualRange;
}

QString SummaryTexts::btuhOutput(const QString& firstStage, const QString& secondStage) {
    // The outputs are compared as numbers, since as text "9000" would rank above "60000". The
    // result is the original text, so its formatting is kept: 60000 and 45000 return the first
    // stage's text.
    return numbers::asNumber(secondStage) < numbers::asNumber(firstStage) ? firstStage
                                                                          : secondStage;
}

QString SummaryTexts::fanMotorType(const QString& motorField) {
    // Only a lower-case "v" means high efficiency; an empty field gives "Standard".
    return motorField == QLatin1String("v") ? QStringLiteral("High Efficiency")
                                            : QStringLiteral("Standard");
}

} // namespace corvalith
