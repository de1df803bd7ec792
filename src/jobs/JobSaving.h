#pragma once

namespace corvalith {

class JobWindow;

// Saving the job shown in the main window into the job database.
class JobSaving {
public:
    explicit JobSaving(JobWindow& window);

    // Walks the four systems through slot switching so each record holds its screen, then adds
    // or (after asking) updates the job's six rows in one transaction. Clears SaveCompleted
    // whenever the job was not written; a failure is then thrown on to the caller.
    void SaveData();

private:
    void selectSystem(int column);

    JobWindow& m_window;
};

} // namespace corvalith
