/*
 * Copies what the editor shows into one system's column of the record table. A full save also
 * keeps the lists the combos offer, store writes the record fields alone, and snapshot writes just
 * the fields in commonFields. Fields are kept as the text on screen, except balance points, which
 * go through a conversion to °F.
 */
#include "mainwindow/ScreenSave.h"

#include "form/AriCheck.h"
#include "form/BalancePointText.h"
#include "form/DisplayUnit.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/SystemRecordField.h"
#include "form/SystemRecordLayout.h"

namespace corvalith {

namespace {

// A shown balance point in whole °F, the record's own while the box shows it; an empty box
// stays an empty field, so a point that was never found does not come back as 0 °F or 32 °F.
void storeBalancePoint(const MainWindowControls& c, SystemRecordTable& r, int column,
                       const BoxField& b) {
    // The field's old value is read before it is overwritten, so the column must still hold this
    // system's own record.
    r.setField(b.field, column,
               BalancePointText::fahrenheit(c.fpdseer(b.box)->text(), r.field(b.field, column),
                                            DisplayUnit::of(c)));
}

} // namespace

ScreenSave::ScreenSave(MainWindowControls& controls, MainWindowState& state)
    : c(controls), s(state) {}

void ScreenSave::save(int column) {
    // While a job is loading, column 0 keeps its record and lists, which the editor's contents
    // would otherwise overwrite.
    if (column == 0 && s.JobLoadInProgress())
        return;
    // These are the items on offer; store writes the chosen text.
    SavedPickLists& lists = s.pickLists.at(column);
    for (int combo : SystemRecordLayout::PickCombos)
        lists.of(combo) = c.cmbfuel(combo)->items();
    s.blowerLists.at(column) = BlowerComboLists::of(c);
    store(c, s.records, column);
}

// Works on whatever table it is given and changes no control, so ResultsFollowInputs can run it on
// a copy to compare inputs without touching the real records.
void ScreenSave::store(const MainWindowControls& c, SystemRecordTable& r, int column) {
    commonFields(c, r, column);

    using L = SystemRecordLayout;
    const auto set = [&](int field, const QString& text) { r.setField(field, column, text); };
    const auto box = [&](const BoxField& b) { set(b.field, c.fpdseer(b.box)->text()); };
    // From here on come the fields a snapshot leaves as they were.
    box(L::SecondStageKwBox);
    for (const BoxField& b : L::CopBoxes)
        box(b);
    storeBalancePoint(c, r, column, L::EconomicBalanceBox);
    set(L::ManualCutoffField, QString::number(c.cmbManual->listIndex()));
    set(L::UseHpRateField, c.chkHPKW->text());
    for (const BoxField& b : L::ReferenceBoxes)
        box(b);
    for (const BoxField& b : L::BlowerCombos)
        set(b.field, c.cmbfuel(b.box)->text());
}

void ScreenSave::snapshot(int column) {
    s.records.field(SystemRecordField::unused0,
                    column); // an invalid column fails before anything is written
    commonFields(c, s.records, column);
}

void ScreenSave::commonFields(const MainWindowControls& c, SystemRecordTable& r, int column) {
    using L = SystemRecordLayout;
    const auto set = [&](int field, const QString& text) { r.setField(field, column, text); };
    const auto box = [&](const BoxField& b) { set(b.field, c.fpdseer(b.box)->text()); };

    // A combo's index is also its field number, so renumbering either one breaks stored records.
    for (int n = L::FirstCombo; n <= L::LastCombo; ++n)
        set(n, c.cmbfuel(n)->text());
    set(L::ModeField, c.cmbfuel(L::ModeCombo)->text());
    set(L::AriFanWattsField, c.chkari(AriCheck::ContinuousFanWatts)->text());
    box(L::SecondStageBox);
    storeBalancePoint(c, r, column, L::ThermalBalanceBox);
    for (const BoxField& b : L::FurnaceBoxes)
        box(b);
    box(L::HspfBox);
    set(L::ModulatingField, QString::number(c.fpbMod->value()));
    box(L::EerBox);
    box(L::CapacityBox);
    for (const BoxField& b : L::StageBoxes)
        box(b);
    // Option i goes to field SourceFields + i, so options and fields must each stay consecutive
    // and in the same order.
    for (int i = 0; i < L::SourceCount; ++i)
        set(L::SourceFields + i, c.optunit(L::FirstSource + i)->text());
    for (const BoxField& b : L::CostBoxes)
        set(b.field, c.fpccost(b.box)->text());
}

} // namespace corvalith
