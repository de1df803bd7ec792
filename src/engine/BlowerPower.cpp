/*
 * Finds a motor's electrical input from its nameplate texts. The horsepower text is looked up as a
 * number, converted to watts at 746 per horsepower and divided down to a current, which times the
 * volts gives the power.
 */
#include "engine/BlowerPower.h"

#include "core/Numbers.h"
#include "engine/GuardedMath.h"

namespace corvalith::engine {

namespace {

// The motor sizes as the motor tables give them (1/6 and 1/3 to three decimals).
double horsepowerOf(const QString& text) {
    static const std::pair<const char*, double> sizes[] = {
        {"1/8", 0.125}, {"1/6", 0.166}, {"1/4", 0.25}, {"1/3", 0.333},
        {"1/2", 0.5},   {"3/4", 0.75},  {"1", 1},      {"1 1/8", 1.125}};
    // The text must match exactly; an unlisted size counts 0 horsepower and ends as 0 watts.
    for (const auto& [name, hp] : sizes)
        if (text == QLatin1String(name))
            return hp;
    return 0;
}

} // namespace

qint32 MotorCalc(const QString& horsepower, const QString& volts, const QString& efficiency,
                 const QString& powerFactor) {
    const double v = numbers::asNumber(volts);
    const double e = numbers::asNumber(efficiency);
    const double p = numbers::asNumber(powerFactor);
    // For example 1/2 horsepower at 100 V, efficiency 0.5 and power factor 0.746 gives 373 / 37.3
    // = 10 A, so 1000 W.
    const double current =
        divideBy(horsepowerOf(horsepower) * 746, v * e * p, "volts x efficiency x power factor");
    return numbers::toLong(current * v);
}

} // namespace corvalith::engine
