#include "jobs/MainWindowJobs.h"

#include "core/Error.h"
#include "form/FormContext.h"

#include "jobs/JobDeletion.h"
#include "jobs/JobOpening.h"
#include "jobs/JobSaving.h"
#include "platform/Dialogs.h"
#include "shell/ShowErrorBox.h"

namespace corvalith {

MainWindowJobs::MainWindowJobs(const FormContext& context)
    : m_context(context), m_finder(context), m_import(context), m_changes(context) {
    m_finder.connect();
}

bool MainWindowJobs::SaveData() {
    const bool written = JobSaving(m_context).SaveData();
    if (written)
        m_changes.keep();
    return written;
}

void MainWindowJobs::DeleteData() {
    JobDeletion(m_context).DeleteData();
}

void MainWindowJobs::FillAllJobs() {
    m_finder.FillAllJobs();
}

void MainWindowJobs::OpenJob() {
    if (JobOpening(m_context).OpenJob([this] { return mayReplaceShownJob(); }))
        m_changes.keep();
}

// The exit's question, for the Open: Yes saves first and a save that did not happen keeps the
// shown job, No opens, Cancel keeps the shown job.
bool MainWindowJobs::mayReplaceShownJob() {
    if (!m_changes.changed())
        return true;
    const MessageAnswer answer =
        Dialogs::instance().message(SaveQuestion, MessageButtons::YesNoCancel, MessageIcon::None);
    if (answer == MessageAnswer::No)
        return true;
    if (answer != MessageAnswer::Yes)
        return false;
    try {
        return SaveData();
    } catch (const Error& error) {
        ShowErrorNumber(error.number());
        return false;
    }
}

void MainWindowJobs::keepShownJob() {
    m_changes.keep();
}

void MainWindowJobs::vbtlocClick(int index) {
    m_import.vbtlocClick(index);
}

} // namespace corvalith
