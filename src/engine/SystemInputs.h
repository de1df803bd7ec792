#pragma once

#include "engine/BoxValue.h"
#include "engine/StageTables.h"
#include "engine/Temperatures.h"

#include <QString>
#include <array>

namespace corvalith::engine {

// The system being calculated: 1 to 3 System I to III, 4 Existing.
enum class SystemCode { SystemI = 1, SystemII = 2, SystemIII = 3, Existing = 4 };

enum class OutdoorSource { None, AriMfgData, MfgData, Manual };      // optunit 8, 9, 12
enum class IndoorSource { None, GamaData, MfgData, ManualElectric }; // optunit 11, 10, 13

// The system's column of the fuel rate table.
struct FuelRates {
    double price = 0;        // one unit of the furnace fuel
    double btuPerUnit = 0;   // BTU content of that unit
    double electricRate = 0; // heat-pump heating and blower energy outside cooling, $/kWh
};

// Blower watts texts of the two motor options, read as numbers.
struct BlowerWatts {
    QString furnace, heatPump, cooling, continuous;
};

// Everything the bin calculation reads of one system, the design conditions and the station.
struct SystemInputs {
    SystemCode system = SystemCode::Existing;
    TemperatureUnit unit = TemperatureUnit::Fahrenheit;

    // Outdoor unit.
    QString unitType;     // cmbfuel(FuelCombo::OutdoorType)
    BoxValue seer;        // fpdseer(SeerBox::Seer)
    BoxValue eer;         // fpdseer(SeerBox::Eer)
    BoxValue coolingBtuh; // fpdseer(SeerBox::Capacity), BTU/h
    OutdoorSource outdoorSource = OutdoorSource::None;
    QString heatPumpMode;          // cmbfuel(FuelCombo::HeatPumpMode)
    int manualCutoffPosition = -1; // cmbManual, -1 when none is chosen
    RatingValues ratings;          // heat-pump rating and balance-point boxes
    StageTables stageTables;       // this system's column of the four stage tables

    // Furnace.
    QString fuel;               // cmbfuel(FuelCombo::IndoorFuel)
    BoxValue firstStageOutput;  // fpdseer(SeerBox::FirstStage), BTU/h
    BoxValue secondStageOutput; // fpdseer(SeerBox::SecondStage), BTU/h
    BoxValue afue;              // fpdseer(SeerBox::Afue), percent
    double modulating = 0;      // fpbMod, not 0 = modulating
    IndoorSource indoorSource = IndoorSource::None;

    // Design conditions.
    double correctedHeatLoss = 0; // fpdopt(OptBox::HeatLossCorrected), BTU/h
    double designHeatLoss = 0;    // fpdopt(OptBox::HeatLoss), BTU/h
    double correctedHeatGain = 0; // fpdopt(OptBox::HeatGainCorrected), BTU/h
    QString heatingDesignBox;     // fpdopt(OptBox::HeatingDesign), in the display unit
    QString coolingDesignBox;     // fpdopt(OptBox::CoolingDesign), in the display unit
    qint16 startCooling = 70;     // °F
    qint16 startHeating = 65;     // °F
    double binCostFactor = 1.0;

    // Prices.
    FuelRates rates;
    BoxValue summerRate; // fpccost(CostBox::SummerElectric), $/kWh

    // Blower motors and the fan flags (chkfan, by index).
    BlowerWatts highEfficiency; // cmbfuel 20, 3, 21, 22
    BlowerWatts conventional;   // cmbfuel 25, 1, 24, 23
    std::array<bool, 12> fanFlags{};

    // Annual hours of bins 1 to 30 of the weather station.
    std::array<qint32, 30> stationHours{};
};

// The texts of the unit types, fuels and heat-pump modes the calculation tells apart.
namespace names {
inline const QString None = QStringLiteral("None");
inline const QString AirConditioner = QStringLiteral("Air Conditioner");
inline const QString AirToAir = QStringLiteral("Air to Air Heat Pump");
inline const QString ClosedLoop = QStringLiteral("Ground Loop Geothermal/Closed Loop");
inline const QString OpenLoop = QStringLiteral("Ground Water Geothermal/Open Loop");
inline const QString WaterLoop = QStringLiteral("Water Loop Geothermal");
inline const QString Electric = QStringLiteral("Electric");
inline const QString NatGas = QStringLiteral("Nat. Gas");
inline const QString LpGas = QStringLiteral("LP Gas");
inline const QString FuelOil = QStringLiteral("Fuel Oil");
inline const QString DownToEbp = QStringLiteral("Operate Heat Pump Down to EBP");
inline const QString DownToTbp = QStringLiteral("Operate Heat Pump Down to TBP");
inline const QString ManualCutoff = QStringLiteral("Set Manual Cutoff For Heat Pump");
} // namespace names

bool isHeatPumpType(const QString& unitType);
bool isCoolingType(const QString& unitType);
// A ground- or water-source heat pump, whose capacity does not follow the outdoor air.
bool isGroundOrWaterSource(const QString& unitType);
// The entering-water temperature (°F, as text) a ground- or water-source unit is rated at:
// "32", "50" or "68"; empty for any other type.
QString ratingWaterTemperature(const QString& unitType);

// The system as the messages name it: "Existing", "System 1" to "System 3".
QString SystemName(SystemCode code);

} // namespace corvalith::engine
