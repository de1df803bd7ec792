// The main window as the program starts it: frmopt carries the real body, loaded, with the
// records and the command buttons working through it.
#include "fixtures/WindowTestFixture.h"
#include "form/CustomerBox.h"
#include "form/FuelCombo.h"
#include "form/OptButton.h"
#include "form/SystemOption.h"
#include "mainwindow/MainWindowBody.h"
#include "mainwindow/frmopt.h"

#include <QtTest>

using namespace corvalith;

// The first case checks what the load leaves on the window; the second drives the Copy and Paste
// buttons and reads the records behind them.
class RecordsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void loadedWindowShowsTheBody();
    void commandButtonsReachTheRecords();
};

void RecordsWindowTest::loadedWindowShowsTheBody() {
    WindowTestFixture fixture;
    frmopt& window = fixture.loadedMainWindow();
    QVERIFY(fixture.loadSucceeded());
    // Compares addresses: the central widget has to be the very object that body() returns.
    QCOMPARE(window.centralWidget(), &window.body());
    QCOMPARE(window.SSTab1()->count(), 6);
    QCOMPARE(window.controls().Frame1->caption(), QStringLiteral("Existing System"));
    // 4 is the code of Existing, whose record is column 0.
    QCOMPARE(window.state().currentSystem.code(), 4);
    for (int column = 1; column <= 3; ++column)
        for (int field = 0; field < SystemRecordTable::FieldCount; ++field)
            QCOMPARE(window.state().records.field(field, column),
                     window.state().records.field(field, 0));
    // Checked before the window is shown, so these hold for the load alone.
    QVERIFY(fixture.dialogs().prompts().isEmpty());
    QCOMPARE(fixture.conversionWindowShown(), 0);
    // A widget counts as visible only once its window is shown, so this precedes the visibility
    // checks. The job number box also shows that its tab is the current one.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.body().isVisible() && window.controls().ActiveBar1->isVisible());
    QVERIFY(window.controls()
                .txtcust(CustomerBox::JobNumber)
                ->isVisible()); // the first tab, "Cust. Information"
}

void RecordsWindowTest::commandButtonsReachTheRecords() {
    WindowTestFixture fixture;
    frmopt& window = fixture.loadedMainWindow();
    auto& c = window.controls();
    auto& s = window.state();
    c.optsys(SystemOption::SystemII)->setValue(true);
    // This changes only the control. No system switch follows before the record is read, so the
    // text can reach column 2 only through the Copy click.
    c.cmbfuel(FuelCombo::OutdoorModel)->setText(QStringLiteral("Model 2"));
    c.vbtopt(OptButton::CopyOutdoor)->click(); // Copy: saves System II, fills the outdoor buffer
    QCOMPARE(s.records.field(9, 2), QStringLiteral("Model 2"));
    // The target is chosen before pasting, since Paste writes to the system on show. Its record is
    // read without another switch, so Paste itself must save.
    c.optsys(SystemOption::SystemI)->setValue(true);
    c.vbtopt(OptButton::PasteOutdoor)->click();
    QCOMPARE(c.cmbfuel(FuelCombo::OutdoorModel)->text(), QStringLiteral("Model 2"));
    QCOMPARE(s.records.field(9, 1), QStringLiteral("Model 2"));
    QCOMPARE(c.Frame1->caption(), QStringLiteral("System I"));
}

QTEST_MAIN(RecordsWindowTest)
#include "tst_records_window.moc"
