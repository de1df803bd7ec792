#include "jobs/JobSaving.h"

#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "data/DataFolderDatabases.h"
#include "data/UnwritableFile.h"
#include "form/CustomerBox.h"
#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/SystemOption.h"
#include "jobs/JobGathering.h"
#include "jobs/JobStore.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"

#include <optional>

namespace corvalith {

JobSaving::JobSaving(const FormContext& context) : m_context(context) {}

void JobSaving::selectSystem(int column) {
    m_context.controls.optsys(column)->setValue(true);
}

bool JobSaving::SaveData() {
    MainWindowControls& c = m_context.controls;
    Dialogs& dialogs = Dialogs::instance();
    const QString jobNumber = c.txtcust(CustomerBox::JobNumber)->text();
    if (jobNumber.trimmed().isEmpty()) {
        dialogs.message(QStringLiteral("You must enter a job number!"));
        return false;
    }
    std::optional<BusyCursor> busy;
    busy.emplace();
    JobStore store(m_context.databases.folder());
    if (store.exists(jobNumber)) {
        busy.reset();
        if (dialogs.message(
                QStringLiteral("Job# already exists, Do you wish to update existing data?"),
                MessageButtons::YesNo, MessageIcon::None,
                QStringLiteral("Save Data")) != MessageAnswer::Yes) {
            return false;
        }
        busy.emplace();
    }
    Job job;
    job.location = JobGathering::location(c);
    // Leaving the shown system stores its screen; III first so that Existing is a change.
    selectSystem(SystemOption::SystemIII);
    for (int column : {0, 1, 2, 3}) {
        selectSystem(column);
        job.systems[column] = JobGathering::system(m_context.state, column);
        job.stageTables[column] = JobGathering::stageTables(m_context.state, column);
    }
    job.roi = JobGathering::roi(c, m_context.state);
    job.kwShown = JobGathering::kwShown(c);
    job.blowerLists = JobGathering::blowerLists(c, m_context.state);
    JobStore::SaveOutcome outcome = JobStore::SaveOutcome::Added;
    try {
        outcome = store.save(job);
    } catch (const Error& error) {
        // A folder or file that cannot be written is told by its names, never by a number.
        const QString unwritable = error.number() == ErrorNumber::CannotOpen
                                       ? UnwritableFile::problem(store.path())
                                       : QString();
        if (unwritable.isEmpty())
            throw;
        busy.reset();
        dialogs.message(QStringLiteral("Job# %1 was not saved. ").arg(jobNumber) + unwritable,
                        MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }
    busy.reset();
    dialogs.message(outcome == JobStore::SaveOutcome::Added ? QStringLiteral("Record Added")
                                                            : QStringLiteral("Record Updated"));
    return true;
}

} // namespace corvalith
