#include "mainwindow/SlotSwitch.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "data/ConnectionHold.h"
#include "engine/Temperatures.h"
#include "form/AriCheck.h"
#include "form/BalancePointText.h"
#include "form/DisplayUnit.h"
#include "form/FormContext.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowProcedures.h"
#include "form/MainWindowState.h"
#include "form/ProgramWrite.h"
#include "form/SelectionProcedures.h"
#include "form/SystemOption.h"
#include "form/SystemRecordLayout.h"
#include "mainwindow/IndoorMakerList.h"
#include "selection/GeothermalRatingRow.h"
#include "shell/ShowErrorBox.h"

namespace corvalith {

namespace {

// A step whose record text does not fit its control is passed over; any other failure ends
// the switch.
template <class Step> void skipMismatch(Step step) {
    try {
        step();
    } catch (const Error& error) {
        if (error.number() != ErrorNumber::TypeMismatch)
            throw;
    }
}

bool truthValue(const QString& text) {
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return numbers::converted(text) != 0;
}

int wholeNumber(const QString& text) {
    return numbers::toInteger(numbers::converted(text));
}

// A stored °F balance point shown in the display unit; an empty field gives an empty box.
void setTemperature(NumberBox* box, const QString& field, engine::TemperatureUnit unit) {
    if (field.trimmed().isEmpty()) {
        box->clear();
        return;
    }
    // A field that is no number is a type mismatch, which the switch passes over.
    static_cast<void>(numbers::converted(field));
    box->setText(BalancePointText::of(field, unit));
}

using L = SystemRecordLayout;

} // namespace

SlotSwitch::SlotSwitch(const FormContext& context)
    : m_context(context), c(context.controls), s(context.state) {}

void SlotSwitch::optsysClick(int index) {
    // The restored combos' events look up the same files many times over.
    const ConnectionHold connections;
    bool restoring = false;
    try {
        save();
        if (index < SystemOption::Existing || index > SystemOption::SystemIII)
            return;
        restoring = true;
        restore(index, index);
    } catch (const Error& error) {
        // The editor now shows part of the chosen record: name that system, so the next save
        // never writes it into the record of the system that was left.
        if (restoring)
            s.currentSystem = SystemSlot(index);
        ShowErrorBox(error, QStringLiteral("frmopt"), QStringLiteral("Optsys click"));
    }
}

void SlotSwitch::save() {
    if (s.SystemLoadInProgress())
        return;
    skipMismatch([&] { m_context.main().saveScreen(s.currentSystem.column()); });
}

void SlotSwitch::restore(int index, int column) {
    const ProgramWrite restoring(s, ProgramWrite::Reason::SystemRestore);
    const bool loading = s.SystemLoadInProgress();
    const auto field = [&](int n) { return s.records.field(n, column); };
    // The fan type has no control to restore it from, and a fuel other than the one shown
    // before loads the maker's first furnace of that fuel, whose fan type it stores.
    const QString keptMotor = field(L::MotorTypeField);

    c.Frame1->setCaption(L::caption(index));
    for (int combo : L::PickCombos)
        c.cmbfuel(combo)->clear();
    for (int i = 0; i < L::SourceCount; ++i)
        skipMismatch([&] {
            c.optunit(L::FirstSource + i)->setValue(truthValue(field(L::SourceFields + i)));
        });
    m_context.selection().showSetSources();
    skipMismatch(
        [&] { c.fpdseer(L::SecondStageBox.box)->setText(field(L::SecondStageBox.field)); });
    for (int n = L::FirstCombo; n <= L::LastCombo; ++n)
        c.cmbfuel(n)->setText(field(n));
    c.cmbfuel(L::ModeCombo)->setText(field(L::ModeField));
    skipMismatch([&] {
        c.chkari(AriCheck::ContinuousFanWatts)->setValue(wholeNumber(field(L::AriFanWattsField)));
    });

    restoreBoxes(column);

    skipMismatch([&] { c.cmbManual->setListIndex(wholeNumber(field(L::ManualCutoffField))); });
    skipMismatch([&] { c.chkHPKW->setValue(wholeNumber(field(L::UseHpRateField))); });
    for (const BoxField& b : L::ReferenceBoxes)
        skipMismatch([&] { c.fpdseer(b.box)->setText(field(b.field)); });
    for (const BoxField& b : L::BlowerCombos)
        c.cmbfuel(b.box)->setText(field(b.field));
    skipMismatch([&] { c.fpdseer(L::HspfBox.box)->setText(field(L::HspfBox.field)); });
    skipMismatch([&] { c.fpbMod->setValue(wholeNumber(field(L::ModulatingField))); });

    if (loading) {
        cascade(8);
        skipMismatch([&] { c.chkHPKW->setValue(wholeNumber(field(L::UseHpRateField))); });
    }
    restorePickLists(column, loading);

    if (!keptMotor.isEmpty())
        s.records.setField(L::MotorTypeField, column, keptMotor);
    // A system without a motor type shows the frame a program just started shows, not the one
    // the system shown before left: which frame a system shows must not depend on the road to it.
    const bool conventional = field(L::MotorTypeField) == QLatin1String("m");
    c.Frame10->setVisible(!conventional);
    c.Frame11->setVisible(conventional);

    finalPass(column);
    // A plain switch gives the system back its blower choices, whatever the handlers of the
    // restore listed; a loading switch keeps those the cascade loaded as the system's.
    if (loading)
        s.blowerLists.at(column) = BlowerComboLists::of(c);
    else
        s.blowerLists.at(column).show(c);
    GeothermalRatingRow::follow(c);
    s.currentSystem = SystemSlot(column);
    // The System Information panel follows the system now shown, also where no text it
    // repeats changed: its fan type has no control at all.
    m_context.selection().RefreshSystemSummary();
}

// Steps 8 to 10: the first pass of the rating boxes and the cost boxes.
void SlotSwitch::restoreBoxes(int column) {
    const auto field = [&](int n) { return s.records.field(n, column); };
    const auto box = [&](const BoxField& b) {
        skipMismatch([&] { c.fpdseer(b.box)->setText(field(b.field)); });
    };
    const auto temperature = [&](const BoxField& b) {
        skipMismatch([&] { setTemperature(c.fpdseer(b.box), field(b.field), DisplayUnit::of(c)); });
    };

    box(L::SecondStageKwBox);
    box(L::SecondStageBox);
    temperature(L::ThermalBalanceBox);
    for (const BoxField& b : L::FurnaceBoxes)
        box(b);
    box(L::HspfBox);
    box(L::CapacityBox);
    for (const BoxField& b : L::StageBoxes)
        box(b);

    for (const BoxField& b : L::CostBoxes)
        skipMismatch([&] { c.fpccost(b.box)->setText(field(b.field)); });

    for (const BoxField& b : L::CopBoxes)
        box(b);
    temperature(L::EconomicBalanceBox);
}

// Step 14. A plain switch gives a system back the lists it was left with. A loading switch
// keeps what the cascade loads for the restored type, source, maker and model and saves those
// as the system's lists: a pick from them then belongs to this system, never to the job or
// system restored before.
void SlotSwitch::restorePickLists(int column, bool loading) {
    SavedPickLists& lists = s.pickLists.at(column);
    for (int combo : L::PickCombos) {
        ComboBox* box = c.cmbfuel(combo);
        if (!loading) {
            box->clear();
            box->setText(s.records.field(combo, column));
            box->addItems(lists.of(combo));
            continue;
        }
        if (combo == L::IndoorMakerCombo) {
            IndoorMakerList::fill(c, m_context.databases);
            // A maker whose query finds nothing leaves the model list as it stands, and the
            // fuel's handling may have filled it for the system shown before.
            c.cmbfuel(FuelCombo::IndoorModel)->clear();
        }
        box->setText(s.records.field(combo, column));
        cascade(combo);
    }
    if (loading)
        for (int combo : L::PickCombos)
            lists.of(combo) = c.cmbfuel(combo)->items();
}

// Step 16: the values that the handling and the cascade of the earlier steps may have replaced.
void SlotSwitch::finalPass(int column) {
    const auto field = [&](int n) { return s.records.field(n, column); };
    const auto box = [&](const BoxField& b) {
        skipMismatch([&] { c.fpdseer(b.box)->setText(field(b.field)); });
    };
    for (const BoxField& b : L::StageBoxes)
        box(b);
    skipMismatch([&] { c.chkHPKW->setValue(wholeNumber(field(L::UseHpRateField))); });
    box(L::SecondStageKwBox);
    box(L::SecondStageBox);
    skipMismatch([&] {
        setTemperature(c.fpdseer(L::ThermalBalanceBox.box), field(L::ThermalBalanceBox.field),
                       DisplayUnit::of(c));
    });
    // The first three furnace boxes: output, AFUE and kW, not SEER.
    for (int i = 0; i < 3; ++i)
        box(L::FurnaceBoxes[i]);
}

void SlotSwitch::cascade(int index) {
    skipMismatch([&] { m_context.selection().cmbfuelClick(index); });
}

} // namespace corvalith
