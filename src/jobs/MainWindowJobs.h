#pragma once

#include "form/JobProcedures.h"
#include "jobs/JobFinder.h"
#include "jobs/SiblingImport.h"

namespace corvalith {

struct FormContext;

// The job procedures of the main window: saving, deleting, the job finder with its buttons,
// opening a saved job and the imports from the sibling programs.
class MainWindowJobs : public JobProcedures {
public:
    // Connects the finder's buttons.
    explicit MainWindowJobs(const FormContext& context);

    void SaveData() override;
    void DeleteData() override;
    void FillAllJobs() override;
    void OpenJob() override;
    void vbtlocClick(int index) override;

    JobFinder& finder() { return m_finder; }

private:
    const FormContext& m_context;
    JobFinder m_finder;
    SiblingImport m_import;
};

} // namespace corvalith
