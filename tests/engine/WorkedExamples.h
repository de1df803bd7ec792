#pragma once

// The four worked examples of the bin calculation: the inputs of one system each. The expected
// figures are computed by worked_examples.py (same inputs) into WorkedExpected.h.

#include "engine/SystemInputs.h"

#include <array>

namespace corvalith::engine::worked {

// Annual hours of bins 1 to 30 of three sample stations (data/sample/rows/wbin/bindata.csv).
inline constexpr std::array<qint32, 30> ColumbusOH = {
    0,   0,   0,   0,   0,   0,   10,  39,  61,  97,  186, 345, 576, 693, 674,
    619, 576, 626, 744, 825, 874, 782, 549, 338, 131, 12,  3,   0,   0,   0};
inline constexpr std::array<qint32, 30> ChicagoIL = {
    0,   0,   0,   0,   1,   19,  46,  62,  78,  143, 271, 419, 621, 807, 733,
    613, 608, 580, 610, 698, 748, 680, 511, 309, 150, 45,  8,   0,   0,   0};
inline constexpr std::array<qint32, 30> MinneapolisMN = {
    0,   0,   6,   23,  68,  99,  140, 189, 220, 338, 456, 456, 495, 592, 553,
    477, 495, 556, 654, 732, 727, 628, 466, 257, 104, 26,  3,   0,   0,   0};

// The stage tables as the program leaves them before any outdoor unit is loaded.
inline StageTables notAvailableTables() {
    StageTables tables;
    for (StageTable* t :
         {&tables.highCapacity, &tables.highPower, &tables.lowCapacity, &tables.lowPower})
        t->cells.fill(QStringLiteral("NA"));
    return tables;
}

inline StageTable tableOf(std::array<const char*, 14> cells) {
    StageTable table;
    for (int i = 0; i < 14; ++i)
        table.cells[i] = QString::fromLatin1(cells[i]);
    return table;
}

inline StageRatings stageOf(const char* cap17, const char* cap47, const char* kw17,
                            const char* kw47, const char* cop17 = "", const char* cop47 = "",
                            bool pressed = true) {
    StageRatings s;
    s.capacity17 = cap17;
    s.capacity47 = cap47;
    s.kw17 = kw17;
    s.kw47 = kw47;
    s.cop17 = cop17;
    s.cop47 = cop47;
    s.copTogglePressed = pressed;
    return s;
}

// Existing: air conditioner rated by EER with an oversized single-stage gas furnace.
inline SystemInputs airConditionerGasFurnaceInputs() {
    SystemInputs in;
    in.system = SystemCode::Existing;
    in.unit = TemperatureUnit::Fahrenheit;
    in.unitType = names::AirConditioner;
    in.seer = "13";
    in.eer = "11";
    in.coolingBtuh = "36000";
    in.outdoorSource = OutdoorSource::AriMfgData;
    in.stageTables = notAvailableTables();
    in.fuel = names::NatGas;
    in.firstStageOutput = "110000";
    in.secondStageOutput = "0";
    in.afue = "80";
    in.indoorSource = IndoorSource::GamaData;
    in.correctedHeatLoss = 45000;
    in.designHeatLoss = 50000;
    in.correctedHeatGain = 27000;
    in.heatingDesignBox = QStringLiteral("5");
    in.coolingDesignBox = QStringLiteral("95");
    in.startCooling = 75;
    in.startHeating = 65;
    in.rates = {1.2, 100000, 0.12};
    in.summerRate = "0.14";
    in.conventional = {QStringLiteral("600"), QString(), QStringLiteral("900"),
                       QStringLiteral("900")};
    in.fanFlags[2] = true;
    in.stationHours = ColumbusOH;
    return in;
}

// System I, shown in Celsius: a typed-in single-stage air-to-air heat pump rated by SEER with
// electric backup, run down to the economic balance point.
inline SystemInputs airToAirHeatPumpElectricInputs() {
    SystemInputs in;
    in.system = SystemCode::SystemI;
    in.unit = TemperatureUnit::Celsius;
    in.unitType = names::AirToAir;
    in.seer = "14";
    in.outdoorSource = OutdoorSource::Manual;
    in.heatPumpMode = names::DownToEbp;
    in.ratings.high = stageOf("20", "32", "2", "2.6");
    in.stageTables = notAvailableTables();
    in.fuel = names::Electric;
    in.firstStageOutput = "34130";
    in.secondStageOutput = "0";
    in.afue = "100";
    in.indoorSource = IndoorSource::ManualElectric;
    in.correctedHeatLoss = 45000;
    in.designHeatLoss = 50000;
    in.correctedHeatGain = 27000;
    in.heatingDesignBox = QStringLiteral("-15");
    in.coolingDesignBox = QStringLiteral("35");
    in.startCooling = 70;
    in.startHeating = 60;
    in.rates = {0.11, 3413, 0.11};
    in.summerRate = "0.13";
    in.highEfficiency = {QStringLiteral("300"), QStringLiteral("600"), QStringLiteral("600"),
                         QStringLiteral("150")};
    in.fanFlags[7] = true;
    in.fanFlags[11] = true;
    in.stationHours = ColumbusOH;
    return in;
}

// System II: a two-stage air-to-air heat pump from the rating database (its tables written by
// the picker) with a two-stage gas furnace, run down to the thermal balance point.
inline SystemInputs twoStageHeatPumpGasFurnaceInputs() {
    SystemInputs in;
    in.system = SystemCode::SystemII;
    in.unit = TemperatureUnit::Fahrenheit;
    in.unitType = names::AirToAir;
    in.seer = "16";
    in.eer = "12.5";
    in.coolingBtuh = "36000";
    in.outdoorSource = OutdoorSource::AriMfgData;
    in.heatPumpMode = names::DownToTbp;
    in.ratings.low = stageOf("15.2", "24.8", "1.45", "1.7");
    in.ratings.high = stageOf("22.4", "35.6", "2.35", "2.9");
    in.stageTables.highCapacity = tableOf({"16.8", "18.6", "20.5", "22.4", "24.6", "26.9", "28.7",
                                           "30.4", "32.9", "35.6", "37.8", "40.1", "42.0", "43.9"});
    in.stageTables.highPower = tableOf({"2.05", "2.15", "2.25", "2.35", "2.45", "2.55", "2.62",
                                        "2.7", "2.8", "2.9", "2.98", "3.05", "3.12", "3.2"});
    in.stageTables.lowCapacity = tableOf({"11.5", "12.6", "13.9", "15.2", "16.7", "18.3", "19.6",
                                          "20.9", "22.8", "24.8", "26.1", "27.5", "28.6", "29.8"});
    in.stageTables.lowPower = tableOf({"1.3", "1.35", "1.4", "1.45", "1.5", "1.55", "1.58", "1.62",
                                       "1.66", "1.7", "1.74", "1.78", "1.81", "1.85"});
    in.fuel = names::NatGas;
    in.firstStageOutput = "40000";
    in.secondStageOutput = "60000";
    in.afue = "95";
    in.indoorSource = IndoorSource::MfgData;
    in.correctedHeatLoss = 48000;
    in.designHeatLoss = 50000;
    in.correctedHeatGain = 30000;
    in.heatingDesignBox = QStringLiteral("0");
    in.coolingDesignBox = QStringLiteral("90");
    in.startCooling = 80;
    in.startHeating = 65;
    in.rates = {1.6, 100000, 0.10};
    in.summerRate = "0.15";
    in.highEfficiency = {QStringLiteral("250"), QStringLiteral("450"), QStringLiteral("500"),
                         QStringLiteral("120")};
    in.fanFlags[1] = true;
    in.fanFlags[4] = true;
    in.stationHours = ChicagoIL;
    return in;
}

// System III: a typed-in closed-loop geothermal unit rated by COP (the kW boxes are completed
// from it) with an oil furnace and a manual cut-off at bin 10.
inline SystemInputs closedLoopGeothermalOilInputs() {
    SystemInputs in;
    in.system = SystemCode::SystemIII;
    in.unit = TemperatureUnit::Fahrenheit;
    in.unitType = names::ClosedLoop;
    in.eer = "16.2";
    in.coolingBtuh = "30000";
    in.outdoorSource = OutdoorSource::Manual;
    in.heatPumpMode = names::ManualCutoff;
    in.manualCutoffPosition = 2;
    in.ratings.high = stageOf("30", "36", "2.5", "2.4", "3.6", "4.1", false);
    in.stageTables = notAvailableTables();
    in.fuel = names::FuelOil;
    in.firstStageOutput = "70000";
    in.secondStageOutput = "0";
    in.afue = "84";
    in.indoorSource = IndoorSource::MfgData;
    in.correctedHeatLoss = 42000;
    in.designHeatLoss = 46000;
    in.correctedHeatGain = 24000;
    in.heatingDesignBox = QStringLiteral("-10");
    in.coolingDesignBox = QStringLiteral("92");
    in.startCooling = 85;
    in.startHeating = 55;
    in.rates = {3.2, 140000, 0.12};
    in.summerRate = "0.14";
    in.conventional = {QStringLiteral("600"), QStringLiteral("600"), QStringLiteral("900"),
                       QStringLiteral("900")};
    in.fanFlags[7] = true;
    in.stationHours = MinneapolisMN;
    return in;
}

} // namespace corvalith::engine::worked
