// A utility saved in the utility editor, as the main window's "Select Utility Cost" list then
// offers it and its pick copies it into the job.
#include "form/CostBox.h"
#include "form/OptBox.h"
#include "form/OptButton.h"
#include "form/UtilityList.h"
#include "mainwindow/BodyFixture.h"
#include "refdata/NamedRowEditorLayout.h"
#include "refdata/UtilityBtuBox.h"
#include "refdata/UtilityPriceBox.h"
#include "refdata/frmutility.h"

#include <QTest>

using namespace corvalith;

// Types a utility with some prices left at 0 into the editor, saves it, then picks it from the
// main window's list and compares the job's boxes before and after. Editor and main window share
// the fixture's databases, so the save has to come before the list is opened. The job's values are
// read between the save and the pick, which lets the last checks tell a kept value from an
// overwritten one.
class TestFrmUtilityPick : public QObject {
    Q_OBJECT

private slots:
    void savedUtilityIsOfferedAndPickedIntoTheJob() {
        BodyFixture f;
        QVERIFY(f.load());
        MainWindowControls& c = f.c();
        {
            frmutility editor(f.body().databases(), &f.body());
            UtilityEditorControls& e = editor.controls();
            e.txtutility->setText("Sample Lakeshore Utility");
            // Prices: summer, winter, heat pump, gas, LP gas, oil; a 0 sets no price.
            const double prices[] = {0.151, 0, 0.0955, 0, 2.1, 0};
            using P = UtilityPriceBox;
            const int priceBoxes[] = {P::SummerElectric, P::WinterElectric, P::HeatPumpElectric,
                                      P::NaturalGas,     P::Propane,        P::FuelOil};
            // Both arrays run in step: index 2 puts 0.0955 into the heat pump box.
            for (int i = 0; i < 6; ++i)
                e.fpccost(priceBoxes[i])->setValue(prices[i]);
            const double btus[] = {3412, 1000, 91000, 130000};
            // Counting up from Electric relies on the four BTU boxes being numbered in a row as
            // electric, gas, propane, oil, so i = 2 sets propane to 91000.
            for (int i = 0; i < 4; ++i)
                e.fpdopt(UtilityBtuBox::Electric + i)->setValue(btus[i]);
            // The expected message is registered first because the click below raises it.
            f.world.dialogs().expectMessage("Record Added");
            e.vbtutility(NamedRowEditorLayout::AddUpdate)->click();
        }
        const double winter = c.fpccost(CostBox::WinterElectric)->value();
        const double gas = c.fpccost(CostBox::NaturalGas)->value();
        const double gasBtu = c.fpdopt(OptBox::GasBtu)->value();
        const double oil = c.fpccost(CostBox::FuelOil)->value();
        const double oilBtu = c.fpdopt(OptBox::OilBtu)->value();
        // If the job already held 1000 or 130000, the unchanged checks at the end would pass even
        // when the pick had copied those values.
        QVERIFY(gasBtu != 1000 && oilBtu != 130000);

        c.vbtopt(OptButton::SelectUtilityCost)->click();
        QStringList names;
        for (int i = 0; i < c.lstutility->count(); ++i)
            names << c.lstutility->itemText(i);
        QCOMPARE(names,
                 (QStringList{"Sample City Power & Gas", "Sample Lakeshore Utility",
                              "Sample Rural Electric Cooperative", "Sample Valley Gas Company"}));
        // Index 1 is the second name in the order just checked, the new utility.
        c.lstutility->setListIndex(1);

        QCOMPARE(c.fpccost(CostBox::SummerElectric)->value(), 0.151);
        QCOMPARE(c.fpdopt(OptBox::ElectricBtu)->value(), 3412.0);
        QCOMPARE(c.fpccost(CostBox::HeatPumpElectric)->value(), 0.0955);
        QCOMPARE(c.fpccost(CostBox::Propane)->value(), 2.1);
        QCOMPARE(c.fpdopt(OptBox::PropaneBtu)->value(), 91000.0);
        // A price of 0 leaves the job's price and its BTU value as they were.
        QCOMPARE(c.fpccost(CostBox::WinterElectric)->value(), winter);
        QCOMPARE(c.fpccost(CostBox::NaturalGas)->value(), gas);
        QCOMPARE(c.fpdopt(OptBox::GasBtu)->value(), gasBtu);
        QCOMPARE(c.fpccost(CostBox::FuelOil)->value(), oil);
        QCOMPARE(c.fpdopt(OptBox::OilBtu)->value(), oilBtu);
        QVERIFY_ANSWERED(f.world.dialogs());
    }
};

QTEST_MAIN(TestFrmUtilityPick)
#include "tst_frmutility_pick.moc"
