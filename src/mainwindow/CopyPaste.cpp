/*
 * Copies the outdoor or indoor half of the shown system's record into a buffer column of the same
 * table, and pastes it back into whichever system is shown later. Both directions walk the same
 * field list, so what is copied is exactly what is pasted. Each unit has its own buffer and its
 * own filled flag, and a paste is refused until that flag is set. The current system must be up to
 * date before either call, since it names the column to work on.
 */
#include "mainwindow/CopyPaste.h"

#include "form/FormContext.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowProcedures.h"
#include "form/MainWindowState.h"
#include "form/ProgramWrite.h"
#include "form/SelectionProcedures.h"
#include "form/SystemRecordField.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"

namespace corvalith {

using F = SystemRecordField;

namespace {

// The low stage (its capacities, powers and COPs) is the heat pump's own: it travels with the
// outdoor unit, so a furnace pasted under another heat pump leaves that heat pump whole.
constexpr int OutdoorFields[] = {
    F::hpMode,    F::typeac,    F::modelac,       F::mfgac,     F::coil,   F::Capacity,
    F::eer,       F::ariRef,    F::TBP,           F::seer,      F::hspf,   F::highCap17,
    F::EBP,       F::highCap47, F::highKw17,      F::highKw47,  F::H17cop, F::H47cop,
    F::srcAriMfg, F::srcManual, F::srcMfgOutdoor, F::useHpRate, F::manual, F::L17cop,
    F::lowCap17,  F::lowCap47,  F::lowKw17,       F::lowKw47,   F::L47cop};
// No field stands in both lists, so the paste loop for one unit leaves the other's fields alone.
// The fan fields ending in Hp belong to this list and move with the indoor unit, not with the heat
// pump.
constexpr int IndoorFields[] = {
    F::fueltype,     F::srcMfgIndoor,  F::srcGama,       F::srcManualElectric,
    F::convSizeHp,   F::convWattsHp,   F::ecmCfmHp,      F::ecmWattsHp,
    F::kw2,          F::gamaRef,       F::tier,          F::btu1,
    F::afue,         F::kw1,           F::convSizeFurn,  F::convSizeCool,
    F::modelfn,      F::mfgfn,         F::convSizeCont,  F::ecmCfmCont,
    F::ecmCfmCool,   F::ecmCfmFurn,    F::ecmWattsFurn,  F::ecmWattsCool,
    F::ecmWattsCont, F::convWattsCont, F::convWattsCool, F::convWattsFurn,
    F::btu2};

bool isGeothermal(const QString& type) {
    return type == QLatin1String("Ground Loop Geothermal/Closed Loop") ||
           type == QLatin1String("Ground Water Geothermal/Open Loop");
}

} // namespace

CopyPaste::CopyPaste(const FormContext& context)
    : m_context(context), c(context.controls), s(context.state) {}

std::span<const int> CopyPaste::fields(Unit unit) {
    if (unit == Unit::Outdoor)
        return OutdoorFields;
    // The span points at a constant array that lasts for the whole program, so callers may keep
    // it.
    return IndoorFields;
}

int CopyPaste::shownIndex() const {
    return s.currentSystem.column();
}

void CopyPaste::copy(Unit unit) {
    BusyCursor busy;
    const int shown = shownIndex();
    // The click on the shown system comes before the fields are read, so anything it changes in
    // the record is part of the copy.
    m_context.main().optsysClick(shown);
    const int buffer =
        unit == Unit::Outdoor ? SystemRecordTable::OutdoorBuffer : SystemRecordTable::IndoorBuffer;
    // Overwrites the unit's earlier copy. The filled flag is set only after the loop, so a first
    // copy that fails midway does not make the buffer available for pasting.
    for (int field : fields(unit))
        s.records.setField(field, buffer, s.records.field(field, shown));
    (unit == Unit::Outdoor ? s.OutdoorBufferFilled : s.IndoorBufferFilled) = true;
}

void CopyPaste::paste(Unit unit) {
    const bool filled = unit == Unit::Outdoor ? s.OutdoorBufferFilled : s.IndoorBufferFilled;
    if (!filled) {
        Dialogs::instance().message(
            QStringLiteral("You must copy a system before you can use the Paste button."),
            MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    BusyCursor busy;
    const int shown = shownIndex();
    const int buffer =
        unit == Unit::Outdoor ? SystemRecordTable::OutdoorBuffer : SystemRecordTable::IndoorBuffer;
    // The record is written before optsysClick runs, the reverse of copy, so that the click works
    // on the pasted values.
    for (int field : fields(unit))
        s.records.setField(field, shown, s.records.field(field, buffer));

    // A paste run inside a job open ends only its own span, not the Open's.
    const ProgramWrite loading(s, ProgramWrite::Reason::SystemLoad);
    m_context.main().optsysClick(shown);
    // Column 0 is left out of this step. For example, a "Ground Loop Geothermal/Closed Loop" unit
    // pasted into column 2 while the indoor maker reads "None" sets the indoor fuel to "Electric"
    // and runs its click; "Water Loop Geothermal" does not, as isGeothermal leaves it out.
    if (unit == Unit::Outdoor && shown != 0 &&
        c.cmbfuel(FuelCombo::IndoorMaker)->text() == QLatin1String("None") &&
        isGeothermal(s.records.field(F::typeac, shown))) {
        c.cmbfuel(FuelCombo::IndoorFuel)->setText(QStringLiteral("Electric"));
        m_context.selection().cmbfuelClick(FuelCombo::IndoorFuel);
    }
}

} // namespace corvalith
