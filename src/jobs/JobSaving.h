#pragma once

namespace corvalith {

struct FormContext;

// Saving the job shown in the main window into the job database.
class JobSaving {
public:
    explicit JobSaving(const FormContext& context);

    // Walks the four systems through slot switching so each record holds its screen, then adds
    // or (after asking) updates the job's six rows in one transaction. True when the job was
    // written; a failure is thrown on to the caller.
    bool SaveData();

private:
    void selectSystem(int column);

    const FormContext& m_context;
};

} // namespace corvalith
