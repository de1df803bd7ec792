#pragma once

#include "mainwindow/RoomFactories.h"

#include <QMainWindow>

namespace corvalith {

class MainWindowBody;
class TabControl;
struct MainWindowControls;
struct MainWindowState;

// The main window. It owns the job being edited; closing it asks whether to save the job, and
// its unload records the version and closes every window of the program.
class frmopt : public QMainWindow {
    Q_OBJECT
public:
    // The window on the current data folder and the shared settings file, with every room
    // built (those not given here are the program's own).
    explicit frmopt(QWidget* parent = nullptr, const RoomFactories& rooms = {});
    ~frmopt() override;

    // Builds, loads and shows the main window (the splash's last step).
    static frmopt* ShowMain();

    // Prepares the window before it is first shown; a failure shows "Error # ..." and ends the
    // load where it stood (false).
    bool Load();

    // Saves the job through the job procedures; true when it was written.
    bool SaveData();

    // The content: every control, the shared state and the procedures of the window.
    MainWindowBody& body() const { return *m_body; }
    MainWindowControls& controls() const;
    MainWindowState& state() const;
    TabControl* SSTab1() const;

signals:
    // The window has closed for good (the version is recorded, every window closed).
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The close request: true when the closing may go on.
    bool QueryUnload();
    void Unload();

    MainWindowBody* m_body;
    bool m_closeAccepted = false;
    bool m_unloaded = false;
};

} // namespace corvalith
