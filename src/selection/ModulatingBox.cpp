/*
 * Asks before a furnace's modulating value is changed away from GAMA data, and relies on
 * gotFocus() having run before changed().
 */
#include "selection/ModulatingBox.h"

#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/ProgramWrite.h"
#include "form/UnitOption.h"
#include "platform/Dialogs.h"

namespace corvalith {

void ModulatingBox::gotFocus() {
    m_valueAtFocus = c.fpbMod->value();
}

void ModulatingBox::changed() {
    if (!c.optunit(UnitOption::IndoorGama)->value() ||
        ProgramWrite::active(s, ProgramWrite::Reason::FanTypeChoice))
        return;
    const MessageAnswer answer = Dialogs::instance().message(
        QStringLiteral(
            "Fan type was selected based on GAMA data. Are you sure you wish to change it?"),
        MessageButtons::YesNo, MessageIcon::Question);
    // The kept value is not renewed after a Yes: going from 0 to 1 with Yes, then to 2 with No,
    // without a new focus, puts back 0.
    if (answer != MessageAnswer::Yes)
        c.fpbMod->setValue(m_valueAtFocus);
}

} // namespace corvalith
