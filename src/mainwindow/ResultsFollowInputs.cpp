#include "mainwindow/ResultsFollowInputs.h"

#include "core/Numbers.h"
#include "engine/Temperatures.h"
#include "form/DisplayUnit.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/ShownResults.h"
#include "form/StartTemperatures.h"

namespace corvalith {

namespace {
constexpr int DesignTemperatureBoxes[] = {9, 10};
constexpr int NumberBoxes[] = {4, 5, 6, 7, 13, 18, 19, 20}; // BTU contents, loads, Cfactors
constexpr int PriceBoxes[] = {0, 1, 2, 3, 11, 16};
constexpr int StationCombos[] = {0, 1};
} // namespace

ResultsFollowInputs::ResultsFollowInputs(MainWindowControls& controls, MainWindowState& state)
    : c(controls), s(state) {
    const auto watch = [this](auto* control, auto signal) {
        QObject::connect(control, signal, this, [this] { inputChanged(); });
    };
    for (int box : DesignTemperatureBoxes)
        watch(c.fpdopt(box), &NumberBox::changed);
    for (int box : {StartTemperatures::Cooling, StartTemperatures::Heating})
        watch(c.fpdopt(box), &NumberBox::changed);
    for (int box : NumberBoxes)
        watch(c.fpdopt(box), &NumberBox::changed);
    for (int box : PriceBoxes)
        watch(c.fpccost(box), &NumberBox::changed);
    for (int combo : StationCombos) {
        watch(c.cmbbindata(combo), &ComboBox::changed);
        watch(c.cmbbindata(combo), &ComboBox::clicked);
    }
    for (int flag : c.chkfan.indexes())
        watch(c.chkfan(flag), &CheckBox::clicked);
}

void ResultsFollowInputs::calculationStarts() {
    m_shown = false;
}

void ResultsFollowInputs::calculationDone() {
    m_calculated = inputs();
    m_shown = true;
}

void ResultsFollowInputs::inputChanged() {
    if (!m_shown || s.JobLoadInProgress == 1 || s.TemperatureUnitSwitching)
        return;
    if (inputs() == m_calculated)
        return; // typed back as it was
    m_shown = false;
    ShownResults(c, s).clear();
}

QStringList ResultsFollowInputs::inputs() const {
    QStringList values;
    for (int combo : StationCombos)
        values << c.cmbbindata(combo)->text();
    const engine::TemperatureUnit unit = DisplayUnit::of(c);
    for (int box : DesignTemperatureBoxes)
        values << numbers::plainText(
            engine::FromDisplayTemperature(c.fpdopt(box)->text(), 1, unit));
    for (int box : {StartTemperatures::Cooling, StartTemperatures::Heating})
        values << QString::number(StartTemperatures::fahrenheit(c, box));
    for (int box : NumberBoxes)
        values << c.fpdopt(box)->text();
    for (int box : PriceBoxes)
        values << c.fpccost(box)->text();
    for (int flag : c.chkfan.indexes())
        values << QString::number(c.chkfan(flag)->value());
    return values;
}

} // namespace corvalith
