#pragma once

#include "jobs/JobFinder.h"
#include "jobs/JobWindow.h"

#include <QObject>

namespace corvalith {

class frmopt;

// The job procedures of the main window: saving, deleting and the job finder, installed on a
// frmopt through its command hooks. It lives as long as the window (a child of it).
class MainWindowJobs : public QObject, public JobWindow {
    Q_OBJECT
public:
    // Installs SaveData, DeleteData, the finder's fill and the finder's buttons on the window.
    static MainWindowJobs* install(frmopt& window);

    MainWindowControls& jobControls() override;
    MainWindowState& jobState() override;
    bool& saveCompletedFlag() override;
    QString jobDataFolder() const override;
    // Opening a saved job is not part of this build: the finder's "Open" does nothing yet.
    void JobOpen() override {}

    JobFinder& finder() { return m_finder; }

private:
    explicit MainWindowJobs(frmopt& window);

    frmopt& m_window;
    JobFinder m_finder;
};

} // namespace corvalith
