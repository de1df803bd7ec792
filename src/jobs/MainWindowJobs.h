#pragma once

#include "form/JobProcedures.h"
#include "jobs/JobFinder.h"
#include "jobs/ShownJobChanges.h"
#include "jobs/SiblingImport.h"

namespace corvalith {

struct FormContext;

// The job procedures of the main window: saving, deleting, the job finder with its buttons,
// opening a saved job (after offering to save a changed one) and the imports from the sibling
// programs.
class MainWindowJobs : public JobProcedures {
public:
    // Connects the finder's buttons.
    explicit MainWindowJobs(const FormContext& context);

    // A job written is then the unchanged job.
    bool SaveData() override;
    void DeleteData() override;
    void FillAllJobs() override;
    void OpenJob() override;
    void vbtlocClick(int index) override;
    void keepShownJob() override;

    JobFinder& finder() { return m_finder; }

    static inline const QString SaveQuestion =
        QStringLiteral("Would you like to save this Job before opening another?");

private:
    bool mayReplaceShownJob();

    const FormContext& m_context;
    JobFinder m_finder;
    SiblingImport m_import;
    ShownJobChanges m_changes;
};

} // namespace corvalith
