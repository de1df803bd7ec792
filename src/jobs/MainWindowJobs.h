#pragma once

#include "jobs/JobFinder.h"
#include "mainwindow/form/JobProcedures.h"

namespace corvalith {

struct FormContext;

// The job procedures of the main window: saving, deleting and the job finder with its buttons.
class MainWindowJobs : public JobProcedures {
public:
    // Connects the finder's buttons.
    explicit MainWindowJobs(const FormContext& context);

    void SaveData() override;
    void DeleteData() override;
    void FillAllJobs() override;
    // Opening a saved job and the imports come with the next jobs issue: nothing happens yet.
    void OpenJob() override {}
    void vbtlocClick(int) override {}

    JobFinder& finder() { return m_finder; }

private:
    const FormContext& m_context;
    JobFinder m_finder;
};

} // namespace corvalith
