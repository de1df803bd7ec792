// The furnace loader (ExistingCase14), the fuel and furnace maker choices of each indoor
// source, and the "Modulating Gas Furnace" confirmation.
#include "FurnaceRecords.h"
#include "SelectionFixture.h"
#include "form/CostBox.h"
#include "form/FuelCombo.h"
#include "form/OptBox.h"
#include "form/ProgramWrite.h"
#include "form/SeerBox.h"
#include "form/SystemOption.h"
#include "form/UnitOption.h"

#include <QCheckBox>
#include <QtTest>

using namespace corvalith;

namespace {

const QString GamaQuestion =
    QStringLiteral("Fan type was selected based on GAMA data. Are you sure you wish to change it?");
const QString Marker = QStringLiteral("7777");

// The indoor source and fuel chosen; the design heat gain gives the high-efficiency motor a
// row of the motor database.
void indoor(SelectionFixture& f, int source, const QString& fuel = QStringLiteral("Nat. Gas")) {
    f.c().fpdopt(OptBox::HeatGain)->setValue(24000);
    f.c().optunit(source)->setValue(true);
    f.c().cmbfuel(FuelCombo::IndoorFuel)->setText(fuel);
}

void furnace(SelectionFixture& f, const QString& maker, const QString& model) {
    f.c().cmbfuel(FuelCombo::IndoorMaker)->setText(maker);
    f.c().cmbfuel(FuelCombo::IndoorModel)->setText(model);
}

void mark(SelectionFixture& f, std::initializer_list<int> boxes) {
    for (int box : boxes)
        f.c().fpdseer(box)->setText(Marker);
}

QString motorField(SelectionFixture& f, int column) {
    return f.s().records.field(66, column);
}

bool highEfficiencyShown(SelectionFixture& f) {
    return !f.c().Frame10->isHidden() && f.c().Frame11->isHidden();
}

} // namespace

class TestFurnaces : public QObject {
    Q_OBJECT
private slots:
    void gamaTiers_data();
    void gamaTiers();
    void gamaOutputs_data();
    void gamaOutputs();
    void gamaBlowerByAuxiliaryEnergy_data();
    void gamaBlowerByAuxiliaryEnergy();
    void failingMotorButtonClearsTheFlag();
    void mfgFanLetter_data();
    void mfgFanLetter();
    void mfgFurnaceOfTheMakerChosen();
    void manualFurnace();
    void electricOutputShownOnce();
    void jobLoadKeepsOnlyTheManualFurnace();
    void fuelWithoutFurnace();

    void gamaFuelChoiceLoadsNothing();
    void gamaMakerChoiceLoadsItsFirstModel();
    void manualMakersWhateverTheFuel();
    void mfgModelsOfTheFuelsType_data();
    void mfgModelsOfTheFuelsType();
    void makerWithoutModels();

    void modulatingBoxAsksOnGamaData();
};

void TestFurnaces::gamaTiers_data() {
    QTest::addColumn<QString>("afue");
    QTest::addColumn<QString>("tier");
    for (const auto& [afue, tier] :
         {std::pair{"89.9", ""}, std::pair{"90", "1"}, std::pair{"91.99", "1"},
          std::pair{"92", "2"}, std::pair{"93.9", "2"}, std::pair{"94", "3"},
          std::pair{"98.5", "3"}})
        QTest::newRow(afue) << QString::fromLatin1(afue) << QString::fromLatin1(tier);
}

void TestFurnaces::gamaTiers() {
    QFETCH(QString, afue);
    QFETCH(QString, tier);
    SelectionFixture f;
    QVERIFY(f.loaded);
    f.add("gasdata.mdb", "furn", records::gamaFurnace("Tier Co.", "T-" + afue, afue, "50", ""));
    indoor(f, 11);
    furnace(f, "Tier Co.", "T-" + afue);
    f.selection().ExistingCase14();
    QCOMPARE(f.box(22), afue);
    QCOMPARE(f.box(6), tier);
}

void TestFurnaces::gamaOutputs_data() {
    QTest::addColumn<QVariant>("second");
    QTest::addColumn<QString>("secondBox");
    QTest::newRow("two stages") << QVariant("67.5") << "67500";
    QTest::newRow("empty second stage") << QVariant("") << "";
    QTest::newRow("second stage without value") << QVariant() << "";
}

// Thousands of BTU/h; the modulating flag and the GAMA reference as stored, no question.
void TestFurnaces::gamaOutputs() {
    QFETCH(QVariant, second);
    QFETCH(QString, secondBox);
    SelectionFixture f;
    QVERIFY(f.loaded);
    FieldValues unit = records::gamaFurnace("Stage Co.", "S-1", "95", "45", second);
    unit[2].second = QStringLiteral("1");
    f.add("gasdata.mdb", "furn", unit);
    indoor(f, 11);
    mark(f, {8});
    furnace(f, "Stage Co.", "S-1");
    f.selection().ExistingCase14();
    QCOMPARE(f.box(21), QStringLiteral("45000"));
    QCOMPARE(f.box(8), secondBox);
    QCOMPARE(f.box(5), QStringLiteral("50100"));
    QCOMPARE(f.c().fpbMod->value(), 1);
    QVERIFY(f.world.dialogs().prompts().isEmpty());
}

void TestFurnaces::gamaBlowerByAuxiliaryEnergy_data() {
    QTest::addColumn<QVariant>("eae");
    QTest::addColumn<QVariant>("ef");
    QTest::addColumn<QString>("motor");
    QTest::newRow("320 and 40") << QVariant("320") << QVariant("40") << "v";
    QTest::newRow("500 and 40") << QVariant("500") << QVariant("40") << "m";
    QTest::newRow("no eae") << QVariant() << QVariant("40") << "m";
    QTest::newRow("no ef") << QVariant("320") << QVariant() << "m";
}

// The motor button the figures call for, pressed by the program: its fan type goes into the
// shown slot's record without the question, and the flag is clear again afterwards.
void TestFurnaces::gamaBlowerByAuxiliaryEnergy() {
    QFETCH(QVariant, eae);
    QFETCH(QVariant, ef);
    QFETCH(QString, motor);
    SelectionFixture f;
    QVERIFY(f.loaded);
    f.add("gasdata.mdb", "furn", records::gamaFurnace("Fan Co.", "F-1", "96", "50", "", eae, ef));
    f.c().optsys(SystemOption::SystemII)->setValue(true);
    indoor(f, 11);
    furnace(f, "Fan Co.", "F-1");
    f.forget();
    f.selection().ExistingCase14();
    QCOMPARE(motorField(f, 2), motor);
    QCOMPARE(highEfficiencyShown(f), motor == QLatin1String("v"));
    QVERIFY(!ProgramWrite::active(f.s(), ProgramWrite::Reason::FanTypeChoice));
    QVERIFY(f.world.dialogs().prompts().isEmpty());
    // A command button's end: the shown system stored, the job summary written.
    QVERIFY(f.actions().contains(QStringLiteral("DoInit")));
    QCOMPARE(f.s().records.field(29, 2), QStringLiteral("96"));
}

// The button's own failure is its command's to show; the flag is clear all the same.
void TestFurnaces::failingMotorButtonClearsTheFlag() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    f.add("gasdata.mdb", "furn",
          records::gamaFurnace("Fan Co.", "F-1", "96", "50", "", "320", "40"));
    indoor(f, 11);
    f.c().fpdopt(OptBox::HeatGain)->setValue(0); // no ECM row for no air flow
    furnace(f, "Fan Co.", "F-1");
    f.world.dialogs().expectMessage(
        QStringLiteral("Error # 3021 - Please report Error number if problem continues."));
    f.selection().ExistingCase14();
    QVERIFY(!ProgramWrite::active(f.s(), ProgramWrite::Reason::FanTypeChoice));
    QCOMPARE(f.box(22), QStringLiteral("96"));
}

void TestFurnaces::mfgFanLetter_data() {
    QTest::addColumn<QVariant>("fan");
    QTest::addColumn<QString>("motor");
    QTest::newRow("v") << QVariant("v") << "v";
    QTest::newRow("upper-case M") << QVariant("M") << "v";
    QTest::newRow("empty") << QVariant("") << "v";
    QTest::newRow("no value") << QVariant() << "v";
    QTest::newRow("m") << QVariant("m") << "m";
}

// Only the exact lower-case "m" is a conventional motor; field 66 of the slot shown, whatever
// system was current before.
void TestFurnaces::mfgFanLetter() {
    QFETCH(QVariant, fan);
    QFETCH(QString, motor);
    SelectionFixture f;
    QVERIFY(f.loaded);
    f.add("furnace.mdb", "furn", records::mfgFurnace("Letter Co.", "L-1", "Gas", fan));
    f.c().optsys(SystemOption::SystemIII)->setValue(true);
    indoor(f, 10);
    furnace(f, "Letter Co.", "L-1");
    f.s().currentSystem = SystemSlot::Existing;
    f.selection().ExistingCase14();
    QCOMPARE(motorField(f, 3), motor);
    QCOMPARE(highEfficiencyShown(f), motor == QLatin1String("v"));
    QCOMPARE(f.s().currentSystem.column(), 3);
    QCOMPARE(f.box(22), QStringLiteral("95"));
    QCOMPARE(f.box(21), QStringLiteral("60000"));
    QCOMPARE(f.box(8), QStringLiteral("80000"));
    // Its blower data: the watts by size for "v" alone, else the multi-speed watts.
    if (fan.toString() == QLatin1String("v")) {
        QCOMPARE(f.items(21), (QStringList{"100", "200", "300", "400"}));
        QCOMPARE(f.text(18), QStringLiteral("600"));
    } else {
        QCOMPARE(f.text(25), QStringLiteral("410"));
        QCOMPARE(f.text(23), QStringLiteral("300"));
    }
}

// Two makers' furnaces of one model text: the maker chosen is the one loaded, and the model
// list gains nothing however often it loads.
void TestFurnaces::mfgFurnaceOfTheMakerChosen() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    f.add("furnace.mdb", "furn", records::mfgFurnace("A Furnace Co.", "SAME-1", "Gas", "m", 81));
    f.add("furnace.mdb", "furn", records::mfgFurnace("B Furnace Co.", "SAME-1", "Gas", "m", 97));
    indoor(f, 10);
    f.c().cmbfuel(FuelCombo::IndoorModel)->clear();
    f.c().cmbfuel(FuelCombo::IndoorModel)->addItems({"SAME-1", "OTHER"});
    furnace(f, "B Furnace Co.", "SAME-1");
    for (int load = 0; load < 2; ++load)
        f.selection().ExistingCase14();
    QCOMPARE(f.box(22), QStringLiteral("97"));
    QCOMPARE(f.items(14), (QStringList{"SAME-1", "OTHER"}));
    QCOMPARE(f.text(14), QStringLiteral("SAME-1"));
}

// Numbers as numbers, an empty second stage as "0".
void TestFurnaces::manualFurnace() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    indoor(f, 13, QStringLiteral("Nat. Gas"));
    mark(f, {8});
    furnace(f, "Sample Manual Co.", "MAN-GF80");
    f.selection().ExistingCase14();
    QCOMPARE(f.box(22), QStringLiteral("80"));
    QCOMPARE(f.box(21), QStringLiteral("64000"));
    QCOMPARE(f.box(8), QStringLiteral("0"));
}

// An electric furnace's first stage shows in kW and in BTU/h: after the fuel choice, every
// model or maker picked and a slot switch, both boxes hold one output.
void TestFurnaces::electricOutputShownOnce() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    c.fpdopt(OptBox::HeatLoss)->setValue(60000); // would size 18 kW; the records say otherwise
    c.optsys(SystemOption::SystemIII)->setValue(true);
    c.optunit(UnitOption::IndoorManual)->setValue(true);
    // Empty when both boxes show kw.
    const auto off = [&](const char* step, double kw) {
        if (c.fpdseer(SeerBox::FirstStageKw)->value() == kw &&
            c.fpdseer(SeerBox::FirstStage)->value() == kw * 3413)
            return QString();
        return QStringLiteral("%1: %2 kW, %3 BTU/h").arg(QLatin1String(step), f.box(23), f.box(21));
    };
    // The fuel loads the maker's first model, MAN-EL15, as a pick of it does.
    f.pick(7, QStringLiteral("Electric"));
    QVERIFY2(off("fuel chosen", 15).isEmpty(), qPrintable(off("fuel chosen", 15)));
    const struct {
        const char* step;
        std::function<void()> make;
        double kw;
    } steps[] = {
        {"a 64000 BTU/h furnace picked", [&] { f.pick(14, QStringLiteral("MAN-GF80")); },
         64000.0 / 3413},
        {"MAN-EL15 picked", [&] { f.pick(14, QStringLiteral("MAN-EL15")); }, 15},
        {"System III shown again",
         [&] {
             c.optsys(SystemOption::SystemI)->setValue(true);
             c.optsys(SystemOption::SystemIII)->setValue(true);
         },
         15},
        {"its maker picked", [&] { f.pick(15, QStringLiteral("Sample Manual Co.")); }, 15},
    };
    for (const auto& step : steps) {
        step.make();
        QVERIFY2(off(step.step, step.kw).isEmpty(), qPrintable(off(step.step, step.kw)));
    }
}

// While a job is opened a manual furnace keeps its restored boxes; GAMA and manufacturer
// furnaces come again from their records.
void TestFurnaces::jobLoadKeepsOnlyTheManualFurnace() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    bool keptSet = true;
    const auto loadDuringJobOpen = [&](int source, const QString& maker, const QString& model) {
        indoor(f, source);
        furnace(f, maker, model);
        mark(f, {22});
        const ProgramWrite untilCascade(f.s(), ProgramWrite::Reason::JobLoadUntilCascade);
        f.selection().ExistingCase14();
        keptSet = keptSet && f.s().JobLoadInProgress();
        return f.box(22);
    };
    QCOMPARE(loadDuringJobOpen(13, "Sample Manual Co.", "MAN-GF95"), Marker);
    QCOMPARE(loadDuringJobOpen(11, "Sample Heating Co.", "SGF95-080"), QStringLiteral("95"));
    QCOMPARE(loadDuringJobOpen(10, "Sample Heating Co.", "SHG96-V80"), QStringLiteral("96"));
    // The loader reads the flag; only a combo Click clears it.
    QVERIFY(keptSet);
}

// "None" loads nothing, but the current system follows the shown slot.
void TestFurnaces::fuelWithoutFurnace() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    indoor(f, 13, QStringLiteral("None"));
    f.c().optsys(SystemOption::SystemII)->setValue(true);
    f.s().currentSystem = SystemSlot::Existing;
    furnace(f, "Sample Manual Co.", "MAN-GF95");
    mark(f, {22, 21, 8});
    f.selection().ExistingCase14();
    for (int box : {22, 21, 8})
        QCOMPARE(f.box(box), Marker);
    QCOMPARE(f.s().currentSystem.code(), 2);
    QCOMPARE(f.s().currentSystem.column(), 2);
}

void TestFurnaces::gamaFuelChoiceLoadsNothing() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    indoor(f, 11, QStringLiteral("None"));
    f.c().cmbfuel(FuelCombo::IndoorMaker)->clear();
    f.c().cmbfuel(FuelCombo::IndoorModel)->clear();
    furnace(f, "Sample Heating Co.", "SGF95-080");
    mark(f, {22, 21});
    f.forget();
    f.pick(7, QStringLiteral("LP Gas"));
    QCOMPARE(f.items(15), QStringList());
    QCOMPARE(f.items(14), QStringList());
    QCOMPARE(f.box(22), Marker);
    QCOMPARE(f.box(21), Marker);
    QVERIFY(f.c().fpdseer(SeerBox::FirstStage)->isEnabled());
    QCOMPARE(f.actions(), QStringList());
}

// The models of the maker in order and the first one's record, whatever the fuel.
void TestFurnaces::gamaMakerChoiceLoadsItsFirstModel() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    indoor(f, 11, QStringLiteral("None"));
    f.c().cmbfuel(FuelCombo::IndoorMaker)->addItems({"Sample Furnace Works", "Sample Heating Co."});
    f.c().fpccost(CostBox::AnnualHeating)->setValue(10);
    f.pick(15, QStringLiteral("Sample Heating Co."));
    QCOMPARE(f.items(14), (QStringList{"SGF80-060", "SGF95-080", "SGF96-080V", "SGM98-100V"}));
    QCOMPARE(f.text(14), QStringLiteral("SGF80-060"));
    QCOMPARE(f.box(22), QStringLiteral("80"));
    QCOMPARE(f.box(21), QStringLiteral("48000"));
    QCOMPARE(f.box(5), QStringLiteral("50011"));
    QCOMPARE(f.box(6), QString());
    QCOMPARE(motorField(f, 0), QStringLiteral("m"));
    QCOMPARE(f.c().fpccost(CostBox::AnnualHeating)->text(), QString());
    QVERIFY(f.world.dialogs().prompts().isEmpty());
}

void TestFurnaces::manualMakersWhateverTheFuel() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    f.add("manualdata.mdb", "furn",
          records::manualFurnace("A Manual Heating Co.", "AMH-1", 92, 70000, QVariant()));
    f.c().optunit(UnitOption::IndoorGama)->setValue(true);
    f.c().cmbfuel(FuelCombo::IndoorFuel)->setText(QStringLiteral("None"));
    f.c().optunit(UnitOption::IndoorManual)->setValue(true);
    f.pick(7, QStringLiteral("Fuel Oil"));
    QCOMPARE(f.items(15), (QStringList{"A Manual Heating Co.", "Sample Manual Co."}));
    QCOMPARE(f.text(15), QStringLiteral("A Manual Heating Co."));
    QCOMPARE(f.items(14), QStringList{"AMH-1"});
    QCOMPARE(f.box(21), QStringLiteral("70000"));
    QCOMPARE(f.box(8), QStringLiteral("0"));
    QCOMPARE(f.c().fpccost(CostBox::AnnualHeating)->text(), QStringLiteral("0"));
}

void TestFurnaces::mfgModelsOfTheFuelsType_data() {
    QTest::addColumn<QString>("fuel");
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<QString>("kw");
    QTest::newRow("Nat. Gas") << "Nat. Gas" << QStringList{"SHG80-M60", "SHG96-V80", "SHG98-MOD"}
                              << "0";
    QTest::newRow("LP Gas") << "LP Gas" << QStringList{"SHG80-M60", "SHG96-V80", "SHG98-MOD"}
                            << "0";
    QTest::newRow("Fuel Oil") << "Fuel Oil" << QStringList{"SHO85-M100"} << "0";
    QTest::newRow("Electric") << "Electric" << QStringList{"SHE-V15"} << "10";
}

// The fuel choice and the maker choice both list the maker's furnaces of the fuel's type and
// load the first.
void TestFurnaces::mfgModelsOfTheFuelsType() {
    QFETCH(QString, fuel);
    QFETCH(QStringList, models);
    QFETCH(QString, kw);
    SelectionFixture f;
    QVERIFY(f.loaded);
    indoor(f, 10, QStringLiteral("None"));
    f.c().cmbfuel(FuelCombo::IndoorMaker)->addItem(QStringLiteral("Sample Heating Co."));
    f.c().cmbfuel(FuelCombo::IndoorMaker)->setText(QStringLiteral("Sample Heating Co."));
    f.pick(7, fuel);
    QCOMPARE(f.items(14), models);
    QCOMPARE(f.text(14), models.first());
    QCOMPARE(f.box(23), kw);
    QCOMPARE(f.c().fpbMod->value(), 0);
    if (kw == QLatin1String("0")) {
        QCOMPARE(f.box(21), models.first() == QLatin1String("SHO85-M100")
                                ? QStringLiteral("85000")
                                : QStringLiteral("48000"));
        QVERIFY(!highEfficiencyShown(f));
    }
    f.pick(15, QStringLiteral("Sample Heating Co."));
    f.pick(15, QStringLiteral("Sample Heating Co."));
    QCOMPARE(f.items(14), models);
}

// No rows: the model list and its text stay, and no record is loaded.
void TestFurnaces::makerWithoutModels() {
    for (int source : {11, 10, 13}) {
        SelectionFixture f;
        QVERIFY(f.loaded);
        indoor(f, source);
        f.c().cmbfuel(FuelCombo::IndoorModel)->clear();
        f.c().cmbfuel(FuelCombo::IndoorModel)->addItems({"KEEP-1", "KEEP-2"});
        f.c().cmbfuel(FuelCombo::IndoorModel)->setText(QStringLiteral("KEEP-2"));
        f.c().cmbfuel(FuelCombo::IndoorMaker)->addItem(QStringLiteral("Nobody's Co."));
        mark(f, {22});
        f.pick(15, QStringLiteral("Nobody's Co."));
        QCOMPARE(f.items(14), (QStringList{"KEEP-1", "KEEP-2"}));
        QCOMPARE(f.text(14), QStringLiteral("KEEP-2"));
        QCOMPARE(f.box(22), Marker);
    }
}

// Only a change the user makes asks, and only over GAMA data; any answer but Yes puts back
// the value the box had when the user moved onto it.
void TestFurnaces::modulatingBoxAsksOnGamaData() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    f.body().show();
    f.body().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.body()));
    c.SSTab1->setCurrentTab(2);
    c.SSTab2->setCurrentTab(1);
    indoor(f, 11);
    furnace(f, "Sample Heating Co.", "SGM98-100V");
    f.selection().ExistingCase14();
    QCOMPARE(c.fpbMod->value(), 1); // from the record: no question
    QVERIFY(f.world.dialogs().prompts().isEmpty());

    QWidget* box = c.fpbMod->widget();
    const QPoint onBox(6, box->height() / 2);
    f.world.dialogs().expectMessage(GamaQuestion, MessageAnswer::No);
    QTest::mouseClick(box, Qt::LeftButton, {}, onBox);
    QCOMPARE(c.fpbMod->value(), 1);
    QCOMPARE(f.world.dialogs().prompts().last().icon, MessageIcon::Question);
    QCOMPARE(f.world.dialogs().prompts().last().buttons, MessageButtons::YesNo);
    f.world.dialogs().expectMessage(GamaQuestion, MessageAnswer::Yes);
    QTest::keyClick(box, Qt::Key_Space);
    QCOMPARE(c.fpbMod->value(), 0);

    // Manual and manufacturer furnaces: no question.
    for (int source : {13, 10}) {
        c.optunit(source)->setValue(true);
        const int before = c.fpbMod->value();
        QTest::mouseClick(box, Qt::LeftButton, {}, onBox);
        QCOMPARE(c.fpbMod->value(), 1 - before);
    }
    QCOMPARE(f.world.dialogs().prompts().size(), 2);
}

QTEST_MAIN(TestFurnaces)
#include "tst_furnaces.moc"
