#include "mainwindow/CopyPaste.h"

#include "form/FormContext.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowProcedures.h"
#include "form/MainWindowState.h"
#include "form/SelectionProcedures.h"
#include "form/SystemRecordLayout.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"

namespace corvalith {

namespace {

// The low stage (fields 32 to 35, 59, 60) is the heat pump's own: it travels with the outdoor
// unit, so a furnace pasted under another heat pump leaves that heat pump whole.
constexpr int OutdoorFields[] = {4,  8,  9,  10, 11, 64, 72, 70, 27, 31, 78, 36, 63, 37, 38,
                                 39, 61, 62, 42, 46, 43, 69, 68, 59, 32, 33, 34, 35, 60};
constexpr int IndoorFields[] = {7,  44, 45, 47, 76, 77, 74, 75, 57, 71, 73, 28, 29, 30, 12,
                                13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};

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
    return IndoorFields;
}

int CopyPaste::shownIndex() const {
    return SystemRecordLayout::columnOf(s.currentSystemCode);
}

void CopyPaste::copy(Unit unit) {
    BusyCursor busy;
    const int shown = shownIndex();
    m_context.main().optsysClick(shown);
    const int buffer =
        unit == Unit::Outdoor ? SystemRecordTable::OutdoorBuffer : SystemRecordTable::IndoorBuffer;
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
    for (int field : fields(unit))
        s.records.setField(field, shown, s.records.field(field, buffer));

    // Put back what the flag was, not off: a paste run inside a job open must not end the
    // outer load's protection.
    const bool loading = s.SystemLoadInProgress;
    s.SystemLoadInProgress = true;
    m_context.main().optsysClick(shown);
    if (unit == Unit::Outdoor && shown != 0 &&
        c.cmbfuel(FuelCombo::IndoorMaker)->text() == QLatin1String("None") &&
        isGeothermal(s.records.field(8, shown))) {
        c.cmbfuel(FuelCombo::IndoorFuel)->setText(QStringLiteral("Electric"));
        m_context.selection().cmbfuelClick(FuelCombo::IndoorFuel);
    }
    s.SystemLoadInProgress = loading;
}

} // namespace corvalith
