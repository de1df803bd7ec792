#pragma once

// A stand-in for the main window in the job tests: the real tab and panel builders make the
// controls, a job database of its own, scripted dialogs, and a slot switching that keeps the
// one thing these tests watch, the outdoor model text of the system shown (field 9).
#include "jobs/JobStoreTesting.h"
#include "jobs/JobWindow.h"
#include "mainwindow/CustomerTab.h"
#include "mainwindow/GeneralInformationTab.h"
#include "mainwindow/MainWindowControls.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/OverlayPanels.h"
#include "mainwindow/ResultTabs.h"
#include "mainwindow/UnitInformationTab.h"
#include "platform/testing/ScriptedDialogs.h"

#include <QTemporaryDir>
#include <QVBoxLayout>

namespace corvalith::testing {

class JobTestWindow : public JobWindow {
public:
    explicit JobTestWindow(int shownSystem = 3) : shown(shownSystem) {
        layJobDatabase(m_dir.path());
        auto* page = new QVBoxLayout(&root);
        page->addWidget(new CustomerTab(c));
        page->addWidget(new GeneralInformationTab(c));
        page->addWidget(new UnitInformationTab(c));
        page->addWidget(new RoiTab(c));
        page->addWidget(OverlayPanels::jobFinder(c));
        root.resize(1200, 900);
        c.optsys(shown)->setValue(true);
        c.optsys.connect(&OptionButton::clicked, [this](int index) { optsysClick(index); });
    }

    MainWindowControls& jobControls() override { return c; }
    MainWindowState& jobState() override { return s; }
    bool& saveCompletedFlag() override { return SaveCompleted; }
    QString jobDataFolder() const override { return m_dir.path(); }
    void JobOpen() override { ++opens; }

    QString databasePath() const { return m_dir.path() + QStringLiteral("/custdata.mdb"); }
    Database database() const { return Database::open(databasePath(), Database::Mode::ReadWrite); }

    // Leaving a system stores the screen into its record; the chosen one is shown.
    void optsysClick(int index) {
        switches.append(index);
        s.records.setField(9, shown, screenModel);
        shown = index;
        screenModel = s.records.field(9, index);
    }

    ScriptedDialogs dialogs;
    QWidget root;
    MainWindowControls c;
    MainWindowState s;
    bool SaveCompleted = true;
    int opens = 0;
    int shown;
    QString screenModel;
    QList<int> switches;

private:
    QTemporaryDir m_dir;
};

} // namespace corvalith::testing
