#include "jobs/MainWindowJobs.h"

#include "data/DataFolderDatabases.h"
#include "jobs/JobDeletion.h"
#include "jobs/JobSaving.h"
#include "mainwindow/CommandActions.h"
#include "mainwindow/MainWindowBody.h"
#include "mainwindow/frmopt.h"

namespace corvalith {

MainWindowJobs::MainWindowJobs(frmopt& window)
    : QObject(&window), m_window(window), m_finder(*this) {}

MainWindowJobs* MainWindowJobs::install(frmopt& window) {
    auto* jobs = new MainWindowJobs(window);
    CommandHooks& hooks = window.body().commandActions().hooks();
    hooks.SaveData = [jobs] { JobSaving(*jobs).SaveData(); };
    hooks.DeleteData = [jobs] { JobDeletion(*jobs).DeleteData(); };
    hooks.FillAllJobs = [jobs] { jobs->m_finder.FillAllJobs(); };
    jobs->m_finder.connect();
    return jobs;
}

MainWindowControls& MainWindowJobs::jobControls() {
    return m_window.controls();
}

MainWindowState& MainWindowJobs::jobState() {
    return m_window.state();
}

bool& MainWindowJobs::saveCompletedFlag() {
    return m_window.SaveCompleted;
}

QString MainWindowJobs::jobDataFolder() const {
    return m_window.body().databases().folder();
}

} // namespace corvalith
