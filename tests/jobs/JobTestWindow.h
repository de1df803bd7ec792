#pragma once

// A stand-in for the main window in the job tests: the real tab and panel builders make the
// controls, a job database of its own, scripted dialogs, and a slot switching that keeps the
// one thing these tests watch, the outdoor model text of the system shown (field 9). The job
// procedures it offers only count the finder's opens.
#include "data/DataFolderDatabases.h"
#include "data/SettingsFile.h"
#include "form/FormContext.h"
#include "form/JobProcedures.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/layout/CustomerTab.h"
#include "form/layout/GeneralInformationTab.h"
#include "form/layout/OverlayPanels.h"
#include "form/layout/RoiTab.h"
#include "form/layout/UnitInformationTab.h"
#include "jobs/JobStoreTesting.h"
#include "platform/testing/ScriptedDialogs.h"

#include <QVBoxLayout>

namespace corvalith::testing {

class JobTestWindow : public JobProcedures {
public:
    explicit JobTestWindow(int shownSystem = 3)
        : shown(shownSystem), m_databases(m_dir.path()),
          m_settings(m_dir.path() + QStringLiteral("/Mirelan.ini")) {
        context.procedures.jobs = this;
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

    bool SaveData() override { return true; }
    void DeleteData() override {}
    void FillAllJobs() override {}
    void OpenJob() override { ++opens; }
    void vbtlocClick(int) override {}

    QString folder() const { return m_dir.path(); }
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
    int opens = 0;
    int shown;
    QString screenModel;
    QList<int> switches;

private:
    QTemporaryDir m_dir;
    DataFolderDatabases m_databases;
    SettingsFile m_settings;

public:
    FormContext context{c, s, m_databases, m_settings, &root, {}};
};

} // namespace corvalith::testing
