#include "jobs/MainWindowJobs.h"

#include "jobs/JobDeletion.h"
#include "jobs/JobSaving.h"

namespace corvalith {

MainWindowJobs::MainWindowJobs(const FormContext& context) : m_context(context), m_finder(context) {
    m_finder.connect();
}

void MainWindowJobs::SaveData() {
    JobSaving(m_context).SaveData();
}

void MainWindowJobs::DeleteData() {
    JobDeletion(m_context).DeleteData();
}

void MainWindowJobs::FillAllJobs() {
    m_finder.FillAllJobs();
}

} // namespace corvalith
