// A user fills a system in the window: data source, unit type, maker, model and coil, fuel,
// furnace maker and model, a blower air flow, then "Calculate". With CORVALITH_SCREENSHOTS set
// the picture of "Unit Information" is saved there to be looked at.
#include "SelectionFixture.h"
#include "form/CostBox.h"
#include "form/FuelCombo.h"
#include "form/OptBox.h"
#include "form/OptButton.h"
#include "form/UnitOption.h"

#include <QAbstractItemView>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace corvalith;

namespace {

// The user opens the list and chooses the entry with the keyboard.
void choose(SelectionFixture& f, int combo, const QString& text) {
    QComboBox* list = f.c().cmbfuel(combo)->widget();
    const int row = list->findText(text, Qt::MatchExactly);
    QVERIFY2(row >= 0, qPrintable(QStringLiteral("%1 in cmbfuel(%2)").arg(text).arg(combo)));
    list->showPopup();
    QAbstractItemView* view = list->view();
    QTRY_VERIFY(view->isVisible());
    view->setCurrentIndex(view->model()->index(row, 0));
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(f.text(combo), text);
}

void clickOption(SelectionFixture& f, int index) {
    QRadioButton* button = f.c().optunit(index)->widget();
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    QVERIFY(f.c().optunit(index)->value());
}

void clickSlot(SelectionFixture& f, int index) {
    QRadioButton* button = f.c().optsys(index)->widget();
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    QVERIFY(f.c().optsys(index)->value());
}

// What the editor shows of the unit.
QStringList unitShown(SelectionFixture& f) {
    QStringList shown;
    for (int combo : {8, 10, 9, 11, 7, 15, 14, 18, 21})
        shown << f.text(combo);
    for (int box : {25, 2, 1, 4, 28, 40, 42, 43, 44, 31, 35, 22, 21, 8, 5, 6})
        shown << f.box(box);
    shown << f.s().records.field(66, 0);
    return shown;
}

} // namespace

class TestUserWalk : public QObject {
    Q_OBJECT
private slots:
    void fillCalculateAndSwitchBack();
};

void TestUserWalk::fillCalculateAndSwitchBack() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    auto& body = f.body();
    body.resize(1280, 800);
    body.show();
    body.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&body));
    c.SSTab1->setCurrentTab(2);
    c.fpdopt(OptBox::HeatLoss)->setValue(42000);
    c.fpdopt(OptBox::HeatGain)->setValue(30000);

    c.SSTab2->setCurrentTab(0);
    clickOption(f, 8);
    QCOMPARE(f.text(8), QStringLiteral("Air Conditioner")); // the preload's first unit
    choose(f, 8, QStringLiteral("Air to Air Heat Pump"));
    QVERIFY(!c.SSTab3->isHidden());
    choose(f, 10, QStringLiteral("Sample Air Co."));
    choose(f, 9, QStringLiteral("SHP18-36"));
    choose(f, 11, f.items(11).last());
    const QString coil = f.text(11);
    c.cmbfuel(FuelCombo::HeatPumpMode)->setListIndex(0); // "Operate Heat Pump Down to EBP"

    c.SSTab2->setCurrentTab(1);
    // The page gives the option the focus; the user's click is still a move onto it.
    QVERIFY(c.optunit(UnitOption::IndoorGama)->widget()->hasFocus());
    clickOption(f, 11);
    QCOMPARE(f.text(7), QStringLiteral("Nat. Gas"));
    choose(f, 7, QStringLiteral("LP Gas"));
    choose(f, 15, QStringLiteral("Sample Heating Co."));
    choose(f, 14, QStringLiteral("SGF96-080V"));
    QCOMPARE(f.box(22), QStringLiteral("96"));
    QCOMPARE(f.box(8), QStringLiteral("76800"));

    c.SSTab2->setCurrentTab(2);
    QVERIFY(!c.Frame10->isHidden()); // the GAMA figures chose the high-efficiency motor
    const QStringList airFlows = f.items(18);
    QVERIFY(!airFlows.isEmpty());
    choose(f, 18, airFlows.last());
    QCOMPARE(f.text(21),
             f.c().cmbfuel(FuelCombo::CoolingEcmWatts)->itemText(int(airFlows.size()) - 1));
    QVERIFY(f.world.dialogs().prompts().isEmpty());

    // The sample job's Existing air conditioner is smaller than the two warmest bins' loads.
    f.world.dialogs().expectMessage(QStringLiteral(
        "Caution - Your Existing cooling unit cannot carry the cooling load of the 92 °F and "
        "97 °F bins: 0.08 MMBTU a year is not removed and not priced."));
    QTest::mouseClick(c.vbtopt(OptButton::Calculate)->widget(), Qt::LeftButton);
    QVERIFY_ANSWERED(f.world.dialogs());
    QCOMPARE(f.world.dialogs().prompts().size(), 1);
    QVERIFY(c.fpccost(CostBox::AnnualHeating)->value() > 0);
    QVERIFY(c.fpccost(CostBox::AnnualCooling)->value() > 0);
    QCOMPARE(f.text(11), coil);

    // Away to System I and back: the same unit, its costs included.
    const QStringList before = unitShown(f);
    const QString heating = c.fpccost(CostBox::AnnualHeating)->text();
    c.SSTab2->setCurrentTab(0);
    clickSlot(f, 1);
    QVERIFY(f.text(9) != QStringLiteral("SHP18-36"));
    clickSlot(f, 0);
    QCOMPARE(unitShown(f), before);
    QCOMPARE(c.fpccost(CostBox::AnnualHeating)->text(), heating);
    QCOMPARE(f.items(9), f.s().pickLists.at(0).of(9));
    QCoreApplication::processEvents();

    const QString folder = qEnvironmentVariable("CORVALITH_SCREENSHOTS");
    if (!folder.isEmpty())
        QVERIFY(body.grab().toImage().save(folder + QStringLiteral("/unit-after-calculate.png")));
}

QTEST_MAIN(TestUserWalk)
#include "tst_userwalk.moc"
