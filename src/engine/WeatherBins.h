#pragma once

#include "engine/Temperatures.h"

#include <QString>
#include <QtGlobal>

namespace corvalith::engine {

// Thirty weather bins of 5 °F: bin n covers 5n - 40 up to (not including) 5n - 35 °F.
constexpr int BinCount = 30;

// 5n - 38 for bins 1 to 30, 0 for any other number.
qint16 BinTemperature(qint16 bin);
// The bin 1 to 30 of a whole temperature -35 to 114 °F, 0 for any other.
quint8 TemperatureToBin(qint16 fahrenheit);
// The current bin temperature after moving to currentBin: unchanged outside 1 to 30.
qint16 SetBinTemperature(qint16 currentBin, qint16 currentBinTemperature);

// The design bins and the °F temperatures they were found from.
struct DesignBins {
    double heatingTemperature = 0; // °F
    double coolingTemperature = 0; // °F
    double heatingBin = 1;         // 1 to 20
    double coolingBin = 22;        // 22 to 30
};

// The design heating and cooling bins from the two design boxes (shown in the display unit).
// A temperature outside a bin range is held to the nearest bin of that range, so the bins always
// match the temperature that the load line and the cooling line use.
DesignBins BinInfo(const QString& heatingBox, const QString& coolingBox, TemperatureUnit unit);

// The last heating bin for a start heating temperature (°F).
qint16 GetStopHeat(qint16 startHeating);
// The first cooling bin for a start cooling temperature (°F); 0 lets every cooling bin count.
qint16 GetACStart(qint16 startCooling);

} // namespace corvalith::engine
