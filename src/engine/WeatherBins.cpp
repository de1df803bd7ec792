/*
 * Maps temperatures to the 5 °F weather bins and back, and finds the bins where design and start
 * temperatures fall. BinInfo first brings the design boxes to °F, then holds each bin to its
 * heating or cooling range. The other functions take °F or a bin number directly.
 */
#include "engine/WeatherBins.h"

#include <cmath>

namespace corvalith::engine {

qint16 BinTemperature(qint16 bin) {
    if (bin < 1 || bin > BinCount)
        return 0;
    // The result lies 2 °F above the bin's lower edge: bin 22 starts at 70 and gives 72.
    return qint16(5 * bin - 38);
}

quint8 TemperatureToBin(qint16 fahrenheit) {
    if (fahrenheit < -35 || fahrenheit > 114)
        return 0;
    // The range check keeps the dividend at 0 or more, so integer division rounds down: -35 gives
    // 1, 70 gives 22 and 114 gives 30.
    return quint8(1 + (fahrenheit + 35) / 5);
}

qint16 SetBinTemperature(qint16 currentBin, qint16 currentBinTemperature) {
    if (currentBin < 1 || currentBin > BinCount)
        return currentBinTemperature;
    return BinTemperature(currentBin);
}

DesignBins BinInfo(const QString& heatingBox, const QString& coolingBox, TemperatureUnit unit) {
    DesignBins bins;
    bins.heatingTemperature = FromDisplayTemperature(heatingBox, 0, unit);
    const double th = bins.heatingTemperature;
    if (th < -35)
        bins.heatingBin = 1;
    else if (th >= 65)
        bins.heatingBin = 20;
    else
        bins.heatingBin = std::floor((th + 40) / 5);

    bins.coolingTemperature = FromDisplayTemperature(coolingBox, 0, unit);
    const double tc = bins.coolingTemperature;
    // Cooling rounds up, so a temperature on an edge belongs to the bin below it: 75 gives 22
    // here, while TemperatureToBin(75) gives 23. At 70 the formula would give 21, hence the hold
    // at 22.
    if (tc <= 70)
        bins.coolingBin = 22;
    else if (tc > 115)
        bins.coolingBin = 30;
    else
        bins.coolingBin = std::ceil((tc + 35) / 5);
    return bins;
}

// The bin returned ends where heating starts: 45 gives bin 16, which covers 40 up to 45 °F.
qint16 GetStopHeat(qint16 startHeating) {
    switch (startHeating) {
    case 45:
        return 16;
    case 50:
        return 17;
    case 55:
        return 18;
    case 60:
        return 19;
    default:
        return 20;
    }
}

// The bin returned begins at the start temperature. Only the listed values match; 72 gives 0.
qint16 GetACStart(qint16 startCooling) {
    switch (startCooling) {
    case 70:
        return 22;
    case 75:
        return 23;
    case 80:
        return 24;
    case 85:
        return 25;
    case 90:
        return 26;
    case 95:
        return 27;
    case 100:
        return 28;
    default:
        return 0;
    }
}

} // namespace corvalith::engine
