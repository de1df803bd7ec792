#pragma once

#include "engine/SystemInputs.h"

#include <array>

namespace corvalith {

struct MainWindowControls;
struct MainWindowState;

// What the bin calculation reads of the job besides the system records: the display unit, the
// design conditions and loads, the prices and BTU contents, the fan flags, the COP toggles and
// the station's hours.
struct JobWideInputs {
    engine::TemperatureUnit unit = engine::TemperatureUnit::Fahrenheit;
    double correctedHeatLoss = 0;
    double designHeatLoss = 0;
    double correctedHeatGain = 0;
    QString heatingDesignBox; // in the display unit
    QString coolingDesignBox;
    qint16 startCooling = 0; // °F
    qint16 startHeating = 0;
    double binCostFactor = 0;

    double winterElectric = 0;
    double heatPumpElectric = 0;
    double naturalGas = 0;
    double propane = 0;
    double fuelOil = 0;
    engine::BoxValue summerRate;
    double electricBtu = 0;
    double gasBtu = 0;
    double propaneBtu = 0;
    double oilBtu = 0;

    std::array<bool, 12> fanFlags{};
    // Low, then high stage: whether kW (not COP) is shown; a heat pump is worked out with both
    // released.
    std::array<bool, 2> copToggles{};
    std::array<qint32, 30> stationHours{};

    // The job-wide boxes and state as they stand.
    static JobWideInputs of(const MainWindowControls& controls, const MainWindowState& state);
};

} // namespace corvalith
