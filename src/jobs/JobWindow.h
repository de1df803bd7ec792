#pragma once

#include <QString>

namespace corvalith {

struct MainWindowControls;
struct MainWindowState;

// What the job procedures need of the main window. frmopt implements it; selecting an optsys
// option must raise its slot switching at once, inside the statement that selects it.
class JobWindow {
public:
    virtual ~JobWindow() = default;

    virtual MainWindowControls& jobControls() = 0;
    virtual MainWindowState& jobState() = 0;
    // The close request's SaveCompleted flag.
    virtual bool& saveCompletedFlag() = 0;
    // The data folder whose custdata.mdb holds the jobs.
    virtual QString jobDataFolder() const = 0;
    // The job Open of the finder's "Open" button, for the job of the finder's selected row.
    virtual void JobOpen() = 0;
};

} // namespace corvalith
