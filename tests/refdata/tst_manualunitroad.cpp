// The road the manual gives for a unit of the user's own: saved in the Manual Equipment
// Database, it is offered by the main window's "Manual" lists and fills the system editor.
#include "form/FuelCombo.h"
#include "form/SeerBox.h"
#include "form/UnitOption.h"
#include "mainwindow/BodyFixture.h"
#include "refdata/EditorButtons.h"
#include "refdata/ManualList.h"
#include "refdata/ManualUnitBox.h"
#include "refdata/frmmanual.h"

#include <QComboBox>
#include <QTest>

using namespace corvalith;

class TestManualUnitRoad : public QObject {
    Q_OBJECT

private slots:
    // Follows one unit from the editor through the database to the main window, both working on
    // the same databases object.
    void savedManualUnitIsPickedInTheMainWindow() {
        BodyFixture f;
        QVERIFY(f.load());
        MainWindowControls& c = f.c();
        {
            // The editor is a child of the main window's body but lives on the stack, so it has to
            // be destroyed before its parent. The inner block sees to that, and the main window
            // then reads only what was saved.
            frmmanual editor(f.body().databases(), &f.body());
            editor.Form_Load();
            ComboBox* type = editor.cmbunit(ManualList::Type);
            const int airConditioner = type->items().indexOf(QStringLiteral("Air Conditioner"));
            QVERIFY(airConditioner >= 0);
            type->widget()->setCurrentIndex(airConditioner);
            // Picking the type shows a stored unit, so maker, model and figures are set after
            // this.
            emit type->widget()->activated(airConditioner);
            editor.cmbunit(ManualList::Maker)->setText(QStringLiteral("Sample Road Co."));
            editor.cmbunit(ManualList::Model)->setText(QStringLiteral("ROAD-1"));
            editor.fpdseer(ManualUnitBox::Seer)->setText(QStringLiteral("15.5"));
            editor.fpdseer(ManualUnitBox::Capacity)->setText(QStringLiteral("30000"));
            editor.vbtopt(EditorButtons::Save)->click();
        }
        // Called directly in place of a real focus event. It comes after the save, so the lists
        // can include the new maker.
        f.body().context().selection().optunitGotFocus(UnitOption::OutdoorManual);
        QVERIFY(c.optunit(UnitOption::OutdoorManual)->value());
        QCOMPARE(c.cmbfuel(FuelCombo::OutdoorType)->text(), QStringLiteral("Air Conditioner"));
        const int maker =
            c.cmbfuel(FuelCombo::OutdoorMaker)->items().indexOf(QStringLiteral("Sample Road Co."));
        QVERIFY2(maker >= 0, qPrintable(c.cmbfuel(FuelCombo::OutdoorMaker)->items().join(", ")));
        // The maker has only this one model, so choosing the maker is enough to bring up ROAD-1
        // and its SEER of 15.5.
        c.cmbfuel(FuelCombo::OutdoorMaker)->setListIndex(maker);
        QCOMPARE(c.cmbfuel(FuelCombo::OutdoorModel)->text(), QStringLiteral("ROAD-1"));
        QCOMPARE(c.fpdseer(SeerBox::Seer)->text(), QStringLiteral("15.5"));
        QVERIFY(f.world.dialogs().prompts().isEmpty());
    }
};

QTEST_MAIN(TestManualUnitRoad)
#include "tst_manualunitroad.moc"
