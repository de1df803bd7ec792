#include "mainwindow/SlotSwitch.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "engine/Temperatures.h"
#include "mainwindow/DisplayUnit.h"
#include "mainwindow/MainWindowControls.h"
#include "mainwindow/MainWindowProcedures.h"
#include "mainwindow/MainWindowState.h"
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

// A stored °F value shown in the display unit; an empty field gives an empty box.
void setTemperature(NumberBox* box, const QString& field, engine::TemperatureUnit unit) {
    if (field.trimmed().isEmpty()) {
        box->clear();
        return;
    }
    const double fahrenheit = numbers::converted(field);
    box->setText(numbers::plainText(engine::ToDisplayTemperature(fahrenheit, 0, unit)));
}

const char* const Captions[] = {"Existing System", "System I", "System II", "System III"};
// The five pick combos in the order they are restored.
const int PickCombos[] = {10, 9, 11, 15, 14};

} // namespace

SlotSwitch::SlotSwitch(MainWindowControls& controls, MainWindowState& state,
                       MainWindowProcedures& procedures)
    : c(controls), s(state), m_procedures(procedures) {}

void SlotSwitch::optsysClick(int index) {
    bool restoring = false;
    try {
        save();
        if (index < 0 || index > 3)
            return;
        restoring = true;
        restore(index, columnOf(index));
    } catch (const Error& error) {
        // The editor now shows part of the chosen record: name that system, so the next save
        // never writes it into the record of the system that was left.
        if (restoring) {
            s.currentSystemColumn = columnOf(index);
            s.currentSystemCode = codeOf(index);
        }
        ShowErrorBox(error, QStringLiteral("frmopt"), QStringLiteral("Optsys click"));
    }
}

void SlotSwitch::save() {
    if (s.SystemLoadInProgress)
        return;
    skipMismatch([&] {
        switch (s.currentSystemColumn) {
        case 0:
            m_procedures.SystemE();
            break;
        case 1:
            m_procedures.System1();
            break;
        case 2:
            m_procedures.System2();
            break;
        case 3:
            m_procedures.System3();
            break;
        default:
            break;
        }
    });
}

void SlotSwitch::restore(int index, int column) {
    const bool loading = s.SystemLoadInProgress;
    const auto field = [&](int n) { return s.records.field(n, column); };

    c.Frame1->setCaption(QString::fromLatin1(Captions[index]));
    for (int combo : PickCombos)
        c.cmbfuel(combo)->clear();
    for (int i = 0; i < 6; ++i)
        skipMismatch([&] { c.optunit(8 + i)->setValue(truthValue(field(42 + i))); });
    skipMismatch([&] { c.fpdseer(8)->setText(field(26)); });
    for (int n = 7; n <= 25; ++n)
        c.cmbfuel(n)->setText(field(n));
    c.cmbfuel(4)->setText(field(4));
    skipMismatch([&] { c.chkari(0)->setValue(wholeNumber(field(3))); });

    restoreBoxes(column);

    skipMismatch([&] { c.cmbManual->setListIndex(wholeNumber(field(68))); });
    skipMismatch([&] { c.chkHPKW->setValue(wholeNumber(field(69))); });
    const int refs[] = {4, 5, 2, 6};
    for (int i = 0; i < 4; ++i)
        skipMismatch([&] { c.fpdseer(refs[i])->setText(field(70 + i)); });
    const int blowers[] = {2, 3, 0, 1};
    for (int i = 0; i < 4; ++i)
        c.cmbfuel(blowers[i])->setText(field(74 + i));
    skipMismatch([&] { c.fpdseer(28)->setText(field(78)); });
    skipMismatch([&] { c.fpbMod->setValue(wholeNumber(field(79))); });

    if (loading) {
        cascade(8);
        skipMismatch([&] { c.chkHPKW->setValue(wholeNumber(field(69))); });
    }
    restorePickLists(column, loading);

    const QString motor = field(66);
    if (motor == QLatin1String("v")) {
        c.Frame10->setVisible(true);
        c.Frame11->setVisible(false);
    } else if (motor == QLatin1String("m")) {
        c.Frame10->setVisible(false);
        c.Frame11->setVisible(true);
    }

    finalPass(column);
    s.currentSystemColumn = column;
    s.currentSystemCode = codeOf(index);
}

// Steps 8 to 10: the first pass of the rating boxes and the cost boxes.
void SlotSwitch::restoreBoxes(int column) {
    const auto field = [&](int n) { return s.records.field(n, column); };
    const auto box = [&](int index, int n) {
        skipMismatch([&] { c.fpdseer(index)->setText(field(n)); });
    };
    const engine::TemperatureUnit unit = DisplayUnit::of(c);

    box(0, 57);
    box(8, 26);
    skipMismatch([&] { setTemperature(c.fpdseer(9), field(27), unit); });
    box(21, 28);
    box(22, 29);
    box(23, 30);
    box(25, 31);
    box(28, 78);
    box(1, 64);
    const int stages[] = {31, 35, 37, 39, 40, 42, 43, 44};
    for (int i = 0; i < 8; ++i)
        box(stages[i], 32 + i);

    const int costs[] = {15, 17, 21, 22, 23, 24, 25, 26};
    for (int i = 0; i < 8; ++i)
        skipMismatch([&] { c.fpccost(costs[i])->setText(field(48 + i)); });

    const int cops[] = {26, 45, 46, 47};
    for (int i = 0; i < 4; ++i)
        box(cops[i], 59 + i);
    skipMismatch([&] { setTemperature(c.fpdseer(41), field(63), unit); });
}

// Step 14. A restored list holds the saved items only, whatever the handling of the earlier
// steps or the cascade had put into it, so a system comes back with the lists it was left with.
void SlotSwitch::restorePickLists(int column, bool loading) {
    const SavedPickLists& lists = s.pickLists.at(column);
    const QStringList* saved[] = {&lists.outdoorMakers, &lists.outdoorModels, &lists.coils,
                                  &lists.indoorMakers, &lists.indoorModels};
    for (int i = 0; i < 5; ++i) {
        ComboBox* combo = c.cmbfuel(PickCombos[i]);
        combo->clear();
        combo->setText(s.records.field(PickCombos[i], column));
        combo->addItems(*saved[i]);
        if (loading)
            cascade(PickCombos[i]);
    }
}

// Step 16: the values that the handling and the cascade of the earlier steps may have replaced.
void SlotSwitch::finalPass(int column) {
    const auto field = [&](int n) { return s.records.field(n, column); };
    const auto box = [&](int index, int n) {
        skipMismatch([&] { c.fpdseer(index)->setText(field(n)); });
    };
    const int stages[] = {31, 35, 37, 39, 40, 42, 43, 44};
    for (int i = 0; i < 8; ++i)
        box(stages[i], 32 + i);
    skipMismatch([&] { c.chkHPKW->setValue(wholeNumber(field(69))); });
    box(0, 57);
    box(8, 26);
    skipMismatch([&] { setTemperature(c.fpdseer(9), field(27), DisplayUnit::of(c)); });
    box(21, 28);
    box(22, 29);
    box(23, 30);
}

void SlotSwitch::cascade(int index) {
    skipMismatch([&] { m_procedures.cmbfuelClick(index); });
}

} // namespace corvalith
