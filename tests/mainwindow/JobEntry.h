#pragma once

#include "engine/SystemInputs.h"
#include "engine/WeatherBins.h"
#include "engine/WorkedExamples.h"
#include "mainwindow/form/MainWindowControls.h"
#include "mainwindow/form/MainWindowState.h"

#include <QString>

namespace corvalith {

// Enters a worked example's system and design conditions into the main window the way a user
// does: through the editor's and General Information's controls.
class JobEntry {
public:
    JobEntry(MainWindowControls& controls, MainWindowState& state) : c(controls), s(state) {}

    // The station, the display unit, the design boxes, the rates and the fan flags.
    void generalInformation(const engine::SystemInputs& in) {
        c.optTemp(in.unit == engine::TemperatureUnit::Fahrenheit ? 0 : 1)->setValue(true);
        pickStation(in.stationHours);
        c.fpdopt(18)->setValue(in.designHeatLoss);
        c.fpdopt(13)->setValue(in.correctedHeatLoss / in.designHeatLoss);
        c.fpdopt(19)->setValue(in.correctedHeatGain);
        c.fpdopt(20)->setValue(1);
        c.fpdopt(9)->setText(in.heatingDesignBox);
        c.fpdopt(10)->setText(in.coolingDesignBox);
        c.fpdopt(16)->setValue(in.startCooling);
        c.fpdopt(22)->setValue(in.startHeating);
        c.chkHPKW->setValue(0);
        c.fpccost(16)->setValue(in.rates.electricRate);
        c.fpccost(0)->setText(in.summerRate.text);
        if (in.fuel == engine::names::NatGas) {
            c.fpccost(1)->setValue(in.rates.price);
            c.fpdopt(5)->setValue(in.rates.btuPerUnit);
        } else if (in.fuel == engine::names::FuelOil) {
            c.fpccost(3)->setValue(in.rates.price);
            c.fpdopt(7)->setValue(in.rates.btuPerUnit);
        } else if (in.fuel == engine::names::Electric) {
            c.fpdopt(4)->setValue(in.rates.btuPerUnit);
        }
        for (int index : c.chkfan.indexes())
            c.chkfan(index)->setValue(in.fanFlags[index] ? 1 : 0);
    }

    // Shows the slot and types the system into the editor. The stage tables are what the
    // pickers leave: a unit's own tables, or "NA" everywhere.
    // The data sources come first, as the user chooses them before typing: choosing one
    // empties the EER box and unticks "Modulating Gas Furnace". "Use HP rate" is set after the
    // type, which ticks it for a heat pump.
    void system(int column, const engine::SystemInputs& in) {
        c.optsys(column)->setValue(true);
        const int outdoor = in.outdoorSource == engine::OutdoorSource::AriMfgData ? 8
                            : in.outdoorSource == engine::OutdoorSource::MfgData  ? 9
                                                                                  : 12;
        c.optunit(outdoor)->setValue(true);
        const int indoor = in.indoorSource == engine::IndoorSource::GamaData  ? 11
                           : in.indoorSource == engine::IndoorSource::MfgData ? 10
                                                                              : 13;
        c.optunit(indoor)->setValue(true);
        c.cmbfuel(8)->setText(in.unitType);
        c.chkHPKW->setValue(0);
        c.fpdseer(25)->setText(in.seer.text);
        c.fpdseer(2)->setText(in.eer.text);
        c.fpdseer(1)->setText(in.coolingBtuh.text);
        c.cmbfuel(4)->setText(in.heatPumpMode);
        c.cmbManual->setListIndex(in.manualCutoffPosition);
        stage(in.ratings.low, {31, 35, 37, 39, 26, 45}, 0);
        stage(in.ratings.high, {40, 42, 43, 44, 46, 47}, 1);
        s.stageTables(column == 0 ? 4 : column) = in.stageTables;

        c.cmbfuel(7)->setText(in.fuel);
        c.fpdseer(21)->setText(in.firstStageOutput.text);
        c.fpdseer(8)->setText(in.secondStageOutput.text);
        c.fpdseer(22)->setText(in.afue.text);
        c.fpbMod->setValue(int(in.modulating));
        watts({20, 3, 21, 22}, in.highEfficiency);
        watts({25, 1, 24, 23}, in.conventional);
    }

    // A slot with neither outdoor unit nor furnace.
    void emptySystem(int column) {
        c.optsys(column)->setValue(true);
        c.cmbfuel(8)->setText(engine::names::None);
        c.cmbfuel(7)->setText(engine::names::None);
        s.stageTables(column == 0 ? 4 : column) = engine::worked::notAvailableTables();
    }

private:
    void pickStation(const std::array<qint32, 30>& hours) {
        namespace w = engine::worked;
        const char* state = hours == w::ChicagoIL ? "IL" : hours == w::MinneapolisMN ? "MN" : "OH";
        const char* city = hours == w::ChicagoIL       ? "Chicago"
                           : hours == w::MinneapolisMN ? "Minneapolis"
                                                       : "Columbus";
        ComboBox* states = c.cmbbindata(1);
        states->setListIndex(states->items().indexOf(QString::fromLatin1(state)));
        ComboBox* cities = c.cmbbindata(0);
        cities->setListIndex(cities->items().indexOf(QString::fromLatin1(city)));
    }

    void stage(const engine::StageRatings& r, std::array<int, 6> boxes, int toggle) {
        const engine::BoxValue* values[] = {&r.capacity17, &r.capacity47, &r.kw17,
                                            &r.kw47,       &r.cop17,      &r.cop47};
        for (int i = 0; i < 6; ++i)
            c.fpdseer(boxes[i])->setText(values[i]->text);
        c.vbthp(toggle)->setPressed(r.copTogglePressed);
    }

    void watts(std::array<int, 4> combos, const engine::BlowerWatts& w) {
        const QString* texts[] = {&w.furnace, &w.heatPump, &w.cooling, &w.continuous};
        for (int i = 0; i < 4; ++i)
            c.cmbfuel(combos[i])->setText(*texts[i]);
    }

    MainWindowControls& c;
    MainWindowState& s;
};

} // namespace corvalith
