#include "jobs/ShownJobChanges.h"

#include "form/FormContext.h"
#include "form/MainWindowProcedures.h"
#include "form/MainWindowState.h"
#include "jobs/JobGathering.h"

namespace corvalith {

void ShownJobChanges::keep() {
    m_kept = gather();
}

bool ShownJobChanges::changed() {
    return !m_kept || gather() != *m_kept;
}

Job ShownJobChanges::gather() {
    MainWindowState& s = m_context.state;
    // The shown system's edits reach its record when the screen is stored, as the next
    // command or slot switch would store it.
    if (!s.SystemLoadInProgress())
        m_context.main().saveScreen(s.currentSystem.column());
    Job job;
    job.location = JobGathering::location(m_context.controls);
    for (int column = 0; column < 4; ++column) {
        job.systems[column] = JobGathering::system(s, column);
        job.stageTables[column] = JobGathering::stageTables(s, column);
    }
    job.roi = JobGathering::roi(m_context.controls, s);
    job.kwShown = JobGathering::kwShown(m_context.controls);
    return job;
}

} // namespace corvalith
