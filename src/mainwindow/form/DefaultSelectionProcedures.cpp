/*
 * Passes the context's controls and state to a temporary HeatPumpRatings, whose ClearHPvar does
 * the work.
 */
#include "mainwindow/form/DefaultSelectionProcedures.h"

#include "mainwindow/form/FormContext.h"
#include "mainwindow/form/HeatPumpRatings.h"

namespace corvalith {

void DefaultSelectionProcedures::ExistingCase9() {
    HeatPumpRatings(m_context.controls, m_context.state).ClearHPvar();
}

} // namespace corvalith
