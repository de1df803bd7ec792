// The main window's reference windows open the equipment editor modal on the data folder and
// return once it has closed.
#include "UnitEditorFixture.h"
#include "data/SettingsFile.h"
#include "fixtures/WhenModalWaits.h"
#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "refdata/ReferenceDataWindows.h"
#include "refdata/UnitEditorControls.h"
#include "shell/WindowRegistry.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

using namespace corvalith;
using namespace corvalith::test;

namespace {

// Runs act on the equipment editor once it waits modal for the user, then closes it if act left it
// open, so a failing test never hangs on it.
void whenEditorWaits(const std::function<void(frmunit&)>& act) {
    corvalith::testing::whenModalWaits<frmunit>("the equipment editor", act);
}

} // namespace

class TestUnitWiring : public QObject {
    Q_OBJECT

private slots:
    void opensModalUntilExit() {
        UnitEditorFixture f;
        QWidget root;
        MainWindowControls controls;
        MainWindowState state;
        SettingsFile settings(f.root.filePath("Mirelan.ini"));
        FormContext context{controls, state, f.databases, settings, &root, {}};
        ReferenceDataWindows room(context);

        QString title;
        QString maker;
        bool modal = false;
        bool registered = false;
        whenEditorWaits([&](frmunit& window) {
            title = window.windowTitle();
            maker = window.controls().cmbunit(UnitEditorControls::Maker)->text();
            modal = window.isModal() && window.parentWidget() == &root;
            registered = WindowRegistry::instance().window("frmunit") == &window;
            window.controls().vbtopt(UnitEditorControls::Exit)->click();
        });
        room.frmunit();
        QCOMPARE(title, QStringLiteral("Corvalith - Manufacture Equipment Database"));
        QCOMPARE(maker, QStringLiteral("Alder Air"));
        QVERIFY(modal);
        QVERIFY(registered);
        QCOMPARE(WindowRegistry::instance().window("frmunit"), nullptr);
    }
};

QTEST_MAIN(TestUnitWiring)
#include "tst_frmunit_wiring.moc"
