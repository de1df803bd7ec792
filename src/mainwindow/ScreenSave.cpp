#include "mainwindow/ScreenSave.h"

#include "core/Numbers.h"
#include "engine/Temperatures.h"
#include "mainwindow/DisplayUnit.h"
#include "mainwindow/MainWindowControls.h"
#include "mainwindow/MainWindowState.h"

namespace corvalith {

namespace {

// A shown balance point in °F with 0 decimals; an empty box stays an empty field, so a point
// that was never found does not come back as 0 °F or 32 °F.
QString fahrenheitField(const MainWindowControls& c, int index) {
    const QString text = c.fpdseer(index)->text();
    if (text.isEmpty())
        return text;
    return numbers::plainText(engine::FromDisplayTemperature(text, 0, DisplayUnit::of(c)));
}

} // namespace

ScreenSave::ScreenSave(MainWindowControls& controls, MainWindowState& state)
    : c(controls), s(state) {}

void ScreenSave::save(int column) {
    if (column == 0 && s.JobLoadInProgress == 1)
        return;
    SavedPickLists& lists = s.pickLists.at(column);
    lists.outdoorMakers = c.cmbfuel(10)->items();
    lists.outdoorModels = c.cmbfuel(9)->items();
    lists.coils = c.cmbfuel(11)->items();
    lists.indoorMakers = c.cmbfuel(15)->items();
    lists.indoorModels = c.cmbfuel(14)->items();

    commonFields(column);

    auto& r = s.records;
    const auto set = [&](int field, const QString& text) { r.setField(field, column, text); };
    const auto box = [&](int index) { return c.fpdseer(index)->text(); };
    set(57, box(0));
    const int cops[] = {26, 45, 46, 47};
    for (int i = 0; i < 4; ++i)
        set(59 + i, box(cops[i]));
    set(63, fahrenheitField(c, 41));
    set(68, QString::number(c.cmbManual->listIndex()));
    set(69, c.chkHPKW->text());
    const int refs[] = {4, 5, 2, 6};
    for (int i = 0; i < 4; ++i)
        set(70 + i, box(refs[i]));
    const int blowers[] = {2, 3, 0, 1};
    for (int i = 0; i < 4; ++i)
        set(74 + i, c.cmbfuel(blowers[i])->text());
}

void ScreenSave::snapshot(int column) {
    s.records.field(0, column); // an invalid column fails before anything is written
    commonFields(column);
}

void ScreenSave::commonFields(int column) {
    auto& r = s.records;
    const auto set = [&](int field, const QString& text) { r.setField(field, column, text); };
    const auto box = [&](int index) { return c.fpdseer(index)->text(); };

    for (int n = 7; n <= 25; ++n)
        set(n, c.cmbfuel(n)->text());
    set(4, c.cmbfuel(4)->text());
    set(3, c.chkari(0)->text());
    set(26, box(8));
    set(27, fahrenheitField(c, 9));
    const int furnace[] = {21, 22, 23, 25};
    for (int i = 0; i < 4; ++i)
        set(28 + i, box(furnace[i]));
    set(78, box(28));
    set(79, QString::number(c.fpbMod->value()));
    set(72, box(2));
    set(64, box(1));
    const int stages[] = {31, 35, 37, 39, 40, 42, 43, 44};
    for (int i = 0; i < 8; ++i)
        set(32 + i, box(stages[i]));
    for (int i = 0; i < 6; ++i)
        set(42 + i, c.optunit(8 + i)->text());
    const int costs[] = {15, 17, 21, 22, 23, 24, 25, 26};
    for (int i = 0; i < 8; ++i)
        set(48 + i, c.fpccost(costs[i])->text());
}

} // namespace corvalith
