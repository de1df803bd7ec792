#pragma once

namespace corvalith {

struct FormContext;

// Saving the job shown in the main window into the job database.
class JobSaving {
public:
    explicit JobSaving(const FormContext& context);

    // Walks the four systems through slot switching so each record holds its screen, then adds
    // or (after asking) updates the job's six rows in one transaction. Clears SaveCompleted
    // whenever the job was not written; a failure is then thrown on to the caller. True when
    // the job was written.
    bool SaveData();

private:
    void selectSystem(int column);

    const FormContext& m_context;
};

} // namespace corvalith
