/*
 * Derives the values that hang on the design boxes whenever one of them is edited. Change and
 * validate events both end in handle, which picks the work by box index: echoes and start
 * temperatures, design bins, or corrected loads. Results go into other boxes and into the shared
 * window state. A Celsius start temperature is settled to its kept degree before handle runs, so
 * the later steps read the value that stays.
 */
#include "mainwindow/DesignConditions.h"

#include "core/Numbers.h"
#include "engine/WeatherBins.h"
#include "form/CorrectedLoads.h"
#include "form/DisplayUnit.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/OptBox.h"
#include "form/StartTemperatures.h"

#include <QLineEdit>

namespace corvalith {

namespace {
// An empty source leaves its echo empty rather than echoing a made-up 0.
void writeEcho(NumberBox* source, NumberBox* echo, double value) {
    // The echo is rounded to one decimal: 70 °F is 21.11 °C and is written as 21.1.
    if (source->isEmpty())
        echo->clear();
    else
        echo->setValue(numbers::roundHalfEven(value, 1));
}
} // namespace

DesignConditions::DesignConditions(MainWindowControls& controls, MainWindowState& state)
    : c(controls), s(state) {}

void DesignConditions::connect() {
    c.fpdopt.connect(&NumberBox::changed, [this](int index) {
        // Typing goes on until the box is left; a write from code is whole.
        if (!c.fpdopt(index)->editor()->hasFocus())
            showKeptStartTemperature(index);
        handle(index);
    });
    for (int index : c.fpdopt.indexes())
        QObject::connect(c.fpdopt(index), &InputBox::validate, c.fpdopt(index),
                         [this, index](bool&) {
                             // Leaving the box settles a typed value that the changed event left
                             // alone while the editor had the focus. The flag is not touched, so
                             // this handler refuses no input.
                             showKeptStartTemperature(index);
                             handle(index);
                         });
}

void DesignConditions::handle(int index) {
    // The tests are not exclusive: a new heating or cooling design temperature refreshes the
    // echoes and then the bins. No test names an echo box.
    if (index == OptBox::HeatingDesign || index == OptBox::CoolingDesign ||
        index == OptBox::StartCooling || index == OptBox::StartHeating)
        echoesAndStartTemperatures();
    if (index == OptBox::HeatingDesign || index == OptBox::CoolingDesign)
        BinInfo();
    if (index == OptBox::HeatLossCfactor || index == OptBox::HeatLoss ||
        index == OptBox::HeatGain || index == OptBox::HeatGainCfactor)
        correctedLoads();
}

void DesignConditions::echoesAndStartTemperatures() {
    const auto unit = DisplayUnit::chosen(c);
    // With no unit chosen, the echoes and the stored start temperatures keep their last values.
    if (!unit)
        return;
    auto* heating = c.fpdopt(OptBox::HeatingDesign);
    auto* cooling = c.fpdopt(OptBox::CoolingDesign);
    const bool fahrenheit = *unit == engine::TemperatureUnit::Fahrenheit;
    const auto toOther = [&](double t) { return fahrenheit ? (t - 32) * 5 / 9 : t * 9 / 5 + 32; };
    // In Celsius the echo is the whole °F the start temperature is kept in.
    const auto startEcho = [&](int box) {
        return fahrenheit ? toOther(c.fpdopt(box)->value())
                          : double(StartTemperatures::fahrenheit(c, box));
    };
    writeEcho(heating, c.fpdopt(OptBox::HeatingDesignOtherUnit), toOther(heating->value()));
    writeEcho(cooling, c.fpdopt(OptBox::CoolingDesignOtherUnit), toOther(cooling->value()));
    writeEcho(c.fpdopt(StartTemperatures::Cooling), c.fpdopt(OptBox::StartCoolingOtherUnit),
              startEcho(StartTemperatures::Cooling));
    writeEcho(c.fpdopt(StartTemperatures::Heating), c.fpdopt(OptBox::StartHeatingOtherUnit),
              startEcho(StartTemperatures::Heating));
    // The state holds °F whichever unit is shown. Unlike the echoes, these two are refreshed for
    // an empty box too.
    s.startCoolingTemperature = StartTemperatures::fahrenheit(c, StartTemperatures::Cooling);
    s.startHeatingTemperature = StartTemperatures::fahrenheit(c, StartTemperatures::Heating);
}

void DesignConditions::showKeptStartTemperature(int index) {
    NumberBox* box = c.fpdopt(index);
    if ((index != StartTemperatures::Cooling && index != StartTemperatures::Heating) ||
        box->isEmpty() || DisplayUnit::chosen(c) != engine::TemperatureUnit::Celsius)
        return;
    // For example, a kept 65 °F is 18.33 °C, so the box shows 18.3.
    const double kept = engine::ToDisplayTemperature(StartTemperatures::fahrenheit(c, index), 1,
                                                     engine::TemperatureUnit::Celsius);
    // Writing only on a difference ends the cycle, since a write from code raises changed and
    // comes back here.
    if (box->value() != kept)
        box->setValue(kept);
}

void DesignConditions::BinInfo() {
    const auto bins = engine::BinInfo(c.fpdopt(OptBox::HeatingDesign)->text(),
                                      c.fpdopt(OptBox::CoolingDesign)->text(), DisplayUnit::of(c));
    s.designHeatingBin = bins.heatingBin;
    s.designCoolingBin = bins.coolingBin;
}

void DesignConditions::correctedLoads() {
    s.BinCostFactor = 1;
    CorrectedLoads::show(c);
}

} // namespace corvalith
