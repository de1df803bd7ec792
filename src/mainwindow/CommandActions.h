#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace corvalith {

class MainWindowBody;

// The windows and procedures of other subsystems that the command buttons and the command bar
// call by their names. Each does nothing until its subsystem installs it (tests record them).
struct CommandHooks {
    // A window of a later subsystem by its name ("frmutility", "frmunit", "frmmanual", "frmset",
    // "frmari1", "frmbin", "frmrebate", "frmAbout"); modal windows return when closed.
    std::function<void(const QString& windowName)> showWindow;
    // A search or rebate procedure of equipment selection by its name ("PopSearchAC",
    // "PopSearchHP", "PopSearchGeoOpen", "PopSearchGeoClosed", "PopSearchFurn", "PopRebates",
    // "ShowRebateValue", "PopRebateValues", "PopIndoorRebateValues").
    std::function<void(const QString& procedureName)> selectionProcedure;
    // The job procedures of the main window (jobs subsystem).
    std::function<void()> SaveData;
    std::function<void()> DeleteData;
    // Resets the job finder's grid and lists every job (mnuopen).
    std::function<void()> FillAllJobs;
    // The exit road; the shell's UnloadAllForms unless replaced.
    std::function<void()> UnloadAllForms;
};

// The actions of the command buttons vbtopt 2, 3, 6 to 9, 11, 12, 14, 16, 19 and 21 to 33, and
// the command bar ActiveBar1. The caller's vbtopt click runs the preamble, then run(index),
// then (when run returned true) the epilogue; failures leave run as Error for that caller's
// failure handling. Constructing it connects the command bar's tools and the ECM grid's pick.
class CommandActions {
public:
    explicit CommandActions(MainWindowBody& body);
    ~CommandActions();
    CommandActions(const CommandActions&) = delete;
    CommandActions& operator=(const CommandActions&) = delete;

    // True for the indexes run() carries out.
    bool handles(int index) const;
    // The action of the index; false when it ended the command early (skip the epilogue).
    bool run(int index);
    // The command bar's click, by the tool's name (case matters); unknown names do nothing.
    // Shows its own failures (ShowErrorBox, "Menu Bar").
    void ActiveBar1Click(const QString& toolName);

    CommandHooks& hooks() { return m_hooks; }

private:
    struct Parts;
    CommandHooks m_hooks;
    std::unique_ptr<Parts> m_parts;
};

} // namespace corvalith
