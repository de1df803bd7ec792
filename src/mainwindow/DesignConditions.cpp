#include "mainwindow/DesignConditions.h"

#include "core/Numbers.h"
#include "engine/WeatherBins.h"
#include "form/DisplayUnit.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/StartTemperatures.h"

namespace corvalith {

namespace {
// An empty source leaves its echo empty rather than echoing a made-up 0.
void writeEcho(NumberBox* source, NumberBox* echo, double value) {
    if (source->isEmpty())
        echo->clear();
    else
        echo->setValue(numbers::roundHalfEven(value, 1));
}

void writeProduct(NumberBox* a, NumberBox* b, NumberBox* target) {
    if (a->isEmpty() || b->isEmpty())
        target->clear();
    else
        target->setValue(a->value() * b->value());
}
} // namespace

DesignConditions::DesignConditions(MainWindowControls& controls, MainWindowState& state)
    : c(controls), s(state) {}

void DesignConditions::connect() {
    c.fpdopt.connect(&NumberBox::changed, [this](int index) { handle(index); });
    for (int index : c.fpdopt.indexes())
        QObject::connect(c.fpdopt(index), &InputBox::validate, c.fpdopt(index),
                         [this, index](bool&) { handle(index); });
}

void DesignConditions::handle(int index) {
    if (index == 9 || index == 10 || index == 16 || index == 22)
        echoesAndStartTemperatures();
    if (index == 9 || index == 10)
        BinInfo();
    if (index == 13 || index == 18 || index == 19 || index == 20)
        correctedLoads();
}

void DesignConditions::echoesAndStartTemperatures() {
    const auto unit = DisplayUnit::chosen(c);
    if (!unit)
        return;
    auto* heating = c.fpdopt(9);
    auto* cooling = c.fpdopt(10);
    const auto toOther = [&](double t) {
        return *unit == engine::TemperatureUnit::Fahrenheit ? (t - 32) * 5 / 9 : t * 9 / 5 + 32;
    };
    writeEcho(heating, c.fpdopt(14), toOther(heating->value()));
    writeEcho(cooling, c.fpdopt(15), toOther(cooling->value()));
    for (auto [start, echo] :
         {std::pair{StartTemperatures::Cooling, 17}, std::pair{StartTemperatures::Heating, 23}}) {
        NumberBox* box = c.fpdopt(start);
        const qint16 fahrenheit = StartTemperatures::fahrenheit(c, start);
        // Jobs and the calculation keep a start temperature in whole °F: a Celsius box shows
        // the whole °F it stands for, so the window shows what a save keeps.
        if (*unit == engine::TemperatureUnit::Celsius && !box->isEmpty()) {
            const double kept = engine::ToDisplayTemperature(fahrenheit, 1, *unit);
            if (box->value() != kept)
                box->setValue(kept);
        }
        writeEcho(box, c.fpdopt(echo),
                  *unit == engine::TemperatureUnit::Celsius ? fahrenheit : toOther(box->value()));
    }
    s.startCoolingTemperature = StartTemperatures::fahrenheit(c, StartTemperatures::Cooling);
    s.startHeatingTemperature = StartTemperatures::fahrenheit(c, StartTemperatures::Heating);
}

void DesignConditions::BinInfo() {
    const auto bins =
        engine::BinInfo(c.fpdopt(9)->text(), c.fpdopt(10)->text(), DisplayUnit::of(c));
    s.designHeatingBin = bins.heatingBin;
    s.designCoolingBin = bins.coolingBin;
}

void DesignConditions::correctedLoads() {
    s.BinCostFactor = 1;
    writeProduct(c.fpdopt(18), c.fpdopt(13), c.fpdopt(0));
    writeProduct(c.fpdopt(19), c.fpdopt(20), c.fpdopt(1));
}

} // namespace corvalith
