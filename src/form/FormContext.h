#pragma once

class QWidget;

namespace corvalith {

class DataFolderDatabases;
class JobProcedures;
class MainWindowProcedures;
class ProposalWindows;
class ReferenceWindows;
class ReportProcedures;
class ReportWindows;
class SelectionProcedures;
class SettingsFile;
struct MainWindowControls;
struct MainWindowState;

// One object of each room, as the assembly built them before the load.
struct FormProcedures {
    MainWindowProcedures* main = nullptr;
    SelectionProcedures* selection = nullptr;
    JobProcedures* jobs = nullptr;
    ReportProcedures* reports = nullptr;
    ReportWindows* reportWindows = nullptr;
    ProposalWindows* proposalWindows = nullptr;
    ReferenceWindows* referenceWindows = nullptr;
};

// What every procedure class of the main window works on: its controls, the job's state, the
// data folder's databases, the settings file and the procedures of every room.
struct FormContext {
    MainWindowControls& controls;
    MainWindowState& state;
    DataFolderDatabases& databases;
    SettingsFile& settings;
    // The main window's content, the parent of the windows it opens.
    QWidget* form = nullptr;
    FormProcedures procedures;

    MainWindowProcedures& main() const { return *procedures.main; }
    SelectionProcedures& selection() const { return *procedures.selection; }
    JobProcedures& jobs() const { return *procedures.jobs; }
    ReportProcedures& reports() const { return *procedures.reports; }
    ReportWindows& reportWindows() const { return *procedures.reportWindows; }
    ProposalWindows& proposalWindows() const { return *procedures.proposalWindows; }
    ReferenceWindows& referenceWindows() const { return *procedures.referenceWindows; }
};

} // namespace corvalith
