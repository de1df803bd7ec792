#pragma once

#include <QMainWindow>

class QLineEdit;

namespace corvalith {

class TabControl;

// The main window. It owns the job being edited; closing it asks whether to save the job, and
// its unload records the version and closes every window of the program.
class frmopt : public QMainWindow {
    Q_OBJECT
public:
    explicit frmopt(QWidget* parent = nullptr);

    // Builds, loads and shows the main window (the splash's last step).
    static frmopt* ShowMain();

    // Prepares the window before it is first shown; a failure shows "Error # ..." and ends the
    // load where it stood.
    void Load();

    // Saves the job; clears SaveCompleted whenever the job was not written.
    void SaveData();
    // Set before the close request's save, cleared by SaveData when nothing was saved.
    bool SaveCompleted = false;

    TabControl* SSTab1() const { return m_tabs; }
    QLineEdit* jobNumberBox() const { return m_jobNumber; }

signals:
    // The window has closed for good (the version is recorded, every window closed).
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The close request: true when the closing may go on.
    bool QueryUnload();
    void Unload();

    TabControl* m_tabs;
    QLineEdit* m_jobNumber;
    bool m_closeAccepted = false;
    bool m_unloaded = false;
};

} // namespace corvalith
