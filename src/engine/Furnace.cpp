/*
 * Picks the furnace stage that serves a load, derates the AFUE for running at part load and turns
 * the result into a cost per million BTU. The stage choice comes first because the derating needs
 * the ratio of load to output. The same chain serves a single load and the whole comparison
 * column, while the heating bins' stage choice has its own rule and units.
 */
#include "engine/Furnace.h"

#include "core/Numbers.h"
#include "engine/GuardedMath.h"
#include "engine/SystemInputs.h"

#include <cmath>

namespace corvalith::engine {

namespace {

// The higher the rating, the larger the exponent and the smaller the part-load loss. The limits
// matter: exactly 75 still gives 15, and only above it 22.
double exponentFor(double afue) {
    if (afue > 75)
        return 22;
    if (afue >= 70)
        return 15;
    if (afue >= 65)
        return 12;
    return 10.5;
}

// Two decimals, halves away from zero, as "###.##" writes them. Away from a half the binary
// rounding of value x 100 is the decimal one; near a half the decimal digits decide.
double roundToHundredths(double value) {
    const double scaled = value * 100;
    const double whole = std::round(scaled);
    // Beyond 1e12 neighbouring doubles lie further apart than the tolerance, so the test for a
    // half would mean nothing there.
    if (std::fabs(std::fabs(scaled - whole) - 0.5) > 1e-6 && std::fabs(scaled) < 1e12)
        return whole / 100;
    return numbers::roundHalfAway(value, 2);
}

} // namespace

double FurnaceOutputBox(const BoxValue& box, const char* what) {
    if (box.isEmpty())
        return 0;
    return convertedNumber(box.text, QLatin1String(what));
}

double AdjAFUE(double load, double output, double afue, int modulating) {
    if (modulating != 0)
        return afue;
    // An AFUE of 80 at a tenth of the output has the exponent 22, so the loss factor is 2.7183 to
    // the power -2.2, about 0.111, and the result is 71.14. At half the output it is already
    // 80.00, and at no load it is 0.
    const double k = exponentFor(afue);
    // The base is the four-decimal constant of the furnace derating formula, not e.
    const double derated =
        afue * (1 - std::pow(1 / std::pow(2.7183, divideBy(load, output, "the furnace output",
                                                           ErrorCause::FurnaceOutput)),
                             k));
    // Written through "###.##" and read back: two decimals, halves away from zero.
    const double rounded = roundToHundredths(derated);
    // Turns a negative zero into a plain 0.
    return rounded == 0 ? 0.0 : rounded;
}

double FurnaceCalc(double binLoad, const BoxValue& firstStage, const BoxValue& secondStage) {
    return FurnaceCalc(binLoad, FurnaceOutputBox(firstStage, "the first-stage furnace output"),
                       FurnaceOutputBox(secondStage, "the second-stage furnace output"));
}

// The load comes in thousand BTU/h and the outputs in BTU/h, hence the factor 1000. A second stage
// below 10 counts as absent. With stages of 40000 and 60000 a load of 45 takes the second, while a
// load of exactly 40 stays on the first.
double FurnaceCalc(double binLoad, double first, double second) {
    if (second < 10)
        return first;
    return binLoad * 1000 > first ? second : first;
}

// Load and outputs are both in BTU/h here, so nothing is scaled, and only an output of exactly 0
// counts as no second stage.
double DegreeFurnaceOutput(double load, double firstStage, double secondStage) {
    return secondStage != 0 && load > firstStage ? secondStage : firstStage;
}

double FurnaceCostPerMBTU(const SystemInputs& in, double load) {
    double efficiency = 100;
    if (in.fuel != names::Electric) {
        const double output =
            DegreeFurnaceOutput(load, in.firstStageOutput.value, in.secondStageOutput.value);
        efficiency = AdjAFUE(load, output, in.afue.value, in.modulating != 0 ? 1 : 0);
    }
    // A price of 1.00 for 100000 BTU at 80 % efficiency is 1 / 80000 x 1000000 = 12.50. An
    // efficiency derated to 0 ends in the division error.
    const double perUnit = divideBy(in.rates.price, in.rates.btuPerUnit * efficiency / 100,
                                    "the fuel's BTU content or the furnace efficiency");
    return perUnit * 1000000;
}

int ComparisonBaseColumn(const SystemInputs& in) {
    switch (in.system) {
    case SystemCode::SystemI:
        return 5;
    case SystemCode::SystemII:
        return 9;
    case SystemCode::SystemIII:
        return 13;
    case SystemCode::Existing:
        break;
    }
    return 1;
}

std::optional<ComparisonColumns> CalcFurnaceMBTUH(const SystemInputs& in,
                                                  const std::array<qint32, 66>& loadLine) {
    // Without a first-stage output the derating would divide by 0, so such a system gets no
    // column; this holds for electric furnaces too.
    if (isHeatPumpType(in.unitType) || in.fuel == names::None || in.firstStageOutput.value == 0)
        return std::nullopt;
    ComparisonColumns columns;
    columns.source = ComparisonColumns::Source::FurnaceCost;
    columns.baseColumn = ComparisonBaseColumn(in);
    columns.heatPumpColumnsShown = false;
    // The index is the degree itself, so row 0 stays unwritten.
    for (int t = 1; t <= 65; ++t) {
        const double load = loadLine[t];
        double efficiency = 100;
        if (in.fuel != names::Electric) {
            const double output =
                DegreeFurnaceOutput(load, in.firstStageOutput.value, in.secondStageOutput.value);
            efficiency = AdjAFUE(load, output, in.afue.value, in.modulating != 0 ? 1 : 0);
        }
        // The factors are multiplied in another order than in FurnaceCostPerMBTU, so the last
        // digits of the two can differ.
        const double cost = divideBy(in.rates.price, efficiency / 100 * in.rates.btuPerUnit,
                                     "the fuel's BTU content or the furnace efficiency") *
                            1000000;
        ComparisonRow& row = columns.rows[t];
        row.hasTemperature = true;
        row.temperature = ToDisplayTemperature(double(t), 0, in.unit);
        row.hasFurnace = true;
        row.furnaceCost = cost;
    }
    return columns;
}

} // namespace corvalith::engine
