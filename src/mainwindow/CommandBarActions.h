#pragma once

#include <QString>

namespace corvalith {

struct FormContext;
struct MainWindowControls;
class DataFolderDatabases;

// The tools of the command bar ActiveBar1, by name.
class CommandBarActions {
public:
    explicit CommandBarActions(const FormContext& context);

    // The click of a tool; a name that matches none (a menu title) does nothing. A failure
    // ends the action at its step and is shown in the error box ("frmopt", "Menu Bar").
    void ActiveBar1Click(const QString& toolName);

private:
    void run(const QString& toolName);
    void startCalculator();
    void openJobFinder();
    void saveJob();
    void compactDatabases();
    void repairDatabases();

    const FormContext& m_context;
    MainWindowControls& c;
    DataFolderDatabases& m_databases;
    bool m_maintaining = false;
};

} // namespace corvalith
