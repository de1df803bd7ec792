// "Select Utility Cost" on the loaded main window: the list's order and every way of picking a
// utility, each of which takes its rates into the job once.
#include "BodyFixture.h"
#include "form/CostBox.h"
#include "form/OptButton.h"

#include "form/UtilityList.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

using namespace corvalith;

namespace {

// Reads the names by index from 0, so the result has the order the list shows.
QStringList listed(const UtilityList& list) {
    QStringList names;
    for (int i = 0; i < list.count(); ++i)
        names << list.itemText(i);
    return names;
}

} // namespace

class UtilityListTest : public QObject {
    Q_OBJECT
private slots:
    void namesSortWithoutRegardToCase();
    void everyPickTakesTheRatesOnce_data();
    void everyPickTakesTheRatesOnce();
    void tabbingIntoTheListPicksNothing();

private:
    // The loaded window, shown on "General Information" with two more utilities and the list
    // shown: "aardvark power" (summer 0.21) and "Zeta Electric" (summer 0.31).
    static void openList(BodyFixture& f) {
        // The two rows go in before load(), and in the reverse of their sorted order, so the order
        // of insertion cannot pass for sorting.
        f.execute("utility.mdb", "INSERT INTO utilitydata (utility, summercost, watts) VALUES "
                                 "('Zeta Electric', '0.31', '3413'), "
                                 "('aardvark power', '0.21', '3413')");
        QVERIFY(f.load());
        f.body().show();
        // The simulated mouse clicks need a window that is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&f.body()));
        f.c().SSTab1->setCurrentTab(1);
        f.c().vbtopt(OptButton::SelectUtilityCost)->click();
        QVERIFY(f.c().lstutility->isVisible());
    }
};

void UtilityListTest::namesSortWithoutRegardToCase() {
    BodyFixture f;
    openList(f);
    // By character code the lower-case "aardvark power" would come last, after "Zeta Electric".
    QCOMPARE(listed(*f.c().lstutility),
             (QStringList{"aardvark power", "Sample City Power & Gas",
                          "Sample Rural Electric Cooperative", "Sample Valley Gas Company",
                          "Zeta Electric"}));
}

// Three ways end on the last row, "Zeta Electric" at 0.31; the click on the current row stays on
// "aardvark power" at 0.21.
void UtilityListTest::everyPickTakesTheRatesOnce_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<double>("summer");
    QTest::newRow("mouse") << "mouse" << 0.31;
    QTest::newRow("arrow keys") << "keys" << 0.31;
    QTest::newRow("mouse on the current row") << "mouse again" << 0.21;
    QTest::newRow("from code") << "code" << 0.31;
}

void UtilityListTest::everyPickTakesTheRatesOnce() {
    QFETCH(QString, how);
    QFETCH(double, summer);
    BodyFixture f;
    openList(f);
    UtilityList& list = *f.c().lstutility;
    QListWidget* widget = list.widget();
    const int last = list.count() - 1;
    // This pick comes before the spy is made, so it is not counted.
    list.setListIndex(0);
    QCOMPARE(f.c().fpccost(CostBox::SummerElectric)->value(), 0.21);
    QSignalSpy picks(&list, &UtilityList::clicked);
    // A list widget takes its mouse events on the viewport, and visualItemRect() gives the row's
    // place in that viewport's coordinates.
    const auto click = [widget](int row) {
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, {},
                          widget->visualItemRect(widget->item(row)).center());
    };
    if (how == "mouse") {
        click(last);
    } else if (how == "keys") {
        widget->setFocus();
        // End goes to the last row in a single move, passing over the rows between, so a single
        // pick is due.
        QTest::keyClick(widget, Qt::Key_End);
    } else if (how == "mouse again") {
        // The rate is overwritten first: the current row does not change, so only taking the rates
        // again brings 0.21 back.
        f.c().fpccost(CostBox::SummerElectric)->setValue(0.5);
        click(0);
    } else {
        list.setListIndex(last);
    }
    // A click on another row both moves the current row and clicks it; the two together must count
    // as one pick.
    QCOMPARE(picks.count(), 1);
    QCOMPARE(f.c().fpccost(CostBox::SummerElectric)->value(), summer);
    QVERIFY(f.world.dialogs().prompts().isEmpty());
}

// No row has been picked when the focus arrives, so both the count and the rate must stay as they
// are.
void UtilityListTest::tabbingIntoTheListPicksNothing() {
    BodyFixture f;
    openList(f);
    const double before = f.c().fpccost(CostBox::SummerElectric)->value();
    QSignalSpy picks(f.c().lstutility, &UtilityList::clicked);
    f.c().lstutility->widget()->setFocus(Qt::TabFocusReason);
    QCOMPARE(picks.count(), 0);
    QCOMPARE(f.c().fpccost(CostBox::SummerElectric)->value(), before);
    // An arrow key then picks the row it moves to.
    QTest::keyClick(f.c().lstutility->widget(), Qt::Key_Down);
    QCOMPARE(picks.count(), 1);
    // Landing on the second name shows that the focus had made the first row current, though
    // without picking it.
    QCOMPARE(f.c().lstutility->text(), QStringLiteral("Sample City Power & Gas"));
    QCOMPARE(f.c().fpccost(CostBox::SummerElectric)->value(), 0.14);
}

QTEST_MAIN(UtilityListTest)
#include "tst_utilitylist.moc"
