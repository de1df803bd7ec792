/*
 * Converts the two start temperatures between their boxes, which follow the display unit, and
 * whole °F. Reading and showing ask DisplayUnit for the unit unless the caller passes one, while
 * shape is always handed it. One table of °F bounds serves both units.
 */
#include "form/StartTemperatures.h"

#include "core/Numbers.h"
#include "form/DisplayUnit.h"
#include "form/MainWindowControls.h"
#include "form/OptBox.h"

#include <cmath>

namespace corvalith {

namespace {
struct Bounds {
    int box;
    int echo;
    double lowest; // °F
    double highest;
};
const Bounds Boxes[] = {{StartTemperatures::Cooling, OptBox::StartCoolingOtherUnit, 70, 100},
                        {StartTemperatures::Heating, OptBox::StartHeatingOtherUnit, 45, 65}};

// The widest Celsius range, to one decimal, whose every value keeps its whole °F in bounds.
double celsiusBound(double fahrenheit, bool lower) {
    // Half a degree is the rounding margin, and rounding inward to a tenth stays inside it. For 70
    // °F as the lower bound, 37.5 * 5 / 9 = 20.83 gives 20.9 °C (69.6 °F), while 20.8 °C would be
    // 69.4 °F and round to 69.
    const double edge = (fahrenheit + (lower ? -0.5 : 0.5) - 32) * 5 / 9;
    return lower ? std::ceil(edge * 10) / 10 : std::floor(edge * 10) / 10;
}
} // namespace

qint16 StartTemperatures::fahrenheit(const MainWindowControls& c, int box) {
    return fahrenheit(c, box, DisplayUnit::of(c));
}

qint16 StartTemperatures::fahrenheit(const MainWindowControls& c, int box,
                                     engine::TemperatureUnit shown) {
    return numbers::toInteger(engine::FromDisplayTemperature(c.fpdopt(box)->value(), 0, shown));
}

void StartTemperatures::show(MainWindowControls& c, int box, double fahrenheit) {
    c.fpdopt(box)->setValue(engine::ToDisplayTemperature(fahrenheit, 1, DisplayUnit::of(c)));
}

void StartTemperatures::shape(MainWindowControls& c, engine::TemperatureUnit unit) {
    const bool celsius = unit == engine::TemperatureUnit::Celsius;
    for (const Bounds& b : Boxes) {
        c.fpdopt(b.box)->setDecimals(celsius ? 1 : 0);
        // The echo shows the other unit, so its decimals are the reverse of the box's.
        c.fpdopt(b.echo)->setDecimals(celsius ? 0 : 1);
        if (celsius)
            c.fpdopt(b.box)->setRange(celsiusBound(b.lowest, true), celsiusBound(b.highest, false));
        else
            c.fpdopt(b.box)->setRange(b.lowest, b.highest);
    }
}

} // namespace corvalith
