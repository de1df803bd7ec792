#pragma once

#include <QString>

namespace corvalith {

class MainWindowBody;
struct MainWindowControls;
struct CommandHooks;
class DataFolderDatabases;

// The tools of the command bar ActiveBar1, by name.
class CommandBarActions {
public:
    CommandBarActions(MainWindowBody& body, DataFolderDatabases& databases, CommandHooks& hooks);

    // The click of a tool; a name that matches none (a menu title) does nothing. A failure
    // ends the action at its step and is shown in the error box ("frmopt", "Menu Bar").
    void ActiveBar1Click(const QString& toolName);

private:
    void run(const QString& toolName);
    void startCalculator();
    void showWindow(const QString& name);
    void openJobFinder();
    void saveJob();
    void compactDatabases();
    void repairDatabases();

    MainWindowBody& m_body;
    MainWindowControls& c;
    DataFolderDatabases& m_databases;
    CommandHooks& m_hooks;
    bool m_maintaining = false;
};

} // namespace corvalith
