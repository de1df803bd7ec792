#include "jobs/MainWindowJobs.h"

#include "jobs/JobDeletion.h"
#include "jobs/JobOpening.h"
#include "jobs/JobSaving.h"

namespace corvalith {

MainWindowJobs::MainWindowJobs(const FormContext& context)
    : m_context(context), m_finder(context), m_import(context) {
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

void MainWindowJobs::OpenJob() {
    JobOpening(m_context).OpenJob();
}

void MainWindowJobs::vbtlocClick(int index) {
    m_import.vbtlocClick(index);
}

} // namespace corvalith
