// What a user's pick makes of bad files and records: one message for the first failure, the
// steps after a failing one still run, and the window goes on working.
#include "FurnaceRecords.h"
#include "SelectionFixture.h"
#include "form/CostBox.h"
#include "form/FuelCombo.h"
#include "form/SeerBox.h"
#include "form/UnitOption.h"

#include <QFile>
#include <QRadioButton>
#include <QtTest>

using namespace corvalith;

namespace {

const QString Ac = QStringLiteral("Air Conditioner");
const QString Marker = QStringLiteral("7777");

// A database file whose header says SQLite but whose pages are garbage.
void damage(SelectionFixture& f, const char* file) {
    QFile damaged(f.world.dataFile(QLatin1String(file)));
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write(QByteArray("SQLite format 3", 16));
    damaged.write(QByteArray(8192, 'q'));
}

QString onlyMessage(SelectionFixture& f) {
    const auto& prompts = f.world.dialogs().prompts();
    if (prompts.size() != 1)
        return QStringLiteral("%1 messages").arg(prompts.size());
    return prompts.first().text;
}

void verifyBox(const QString& box, std::initializer_list<const char*> parts) {
    for (const char* part : parts)
        QVERIFY2(box.contains(QLatin1String(part)), qPrintable(box + " lacks " + part));
}

} // namespace

class TestFailures : public QObject {
    Q_OBJECT
private slots:
    void damagedWorkingDatabase();
    void stepsGoOnAfterAFailingLoader();
    void missingColumnAsksForTheDatabase();
    void fieldWithoutValueReadAsStored();
    void referenceThatIsNoNumber();
    void optionKeptWhenItsCheckFails();
    void fuelChangeShowsItsClicksFailureOnce();
    void preloadFailureShownOnce();
    void makersComparedLiterally();
};

// The type pick cannot read data1.mdb: the error box names it once, and the next pick from
// another source works.
void TestFailures::damagedWorkingDatabase() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    c.optunit(UnitOption::OutdoorAri)->setValue(true);
    damage(f, "data1.mdb");
    c.fpdseer(SeerBox::Seer)->setText(Marker);
    f.world.dialogs().expectMessage(QString());
    f.pick(8, Ac);
    verifyBox(onlyMessage(f), {"3343", "data1.mdb", "Module: frmopt", "Procedure: cmbfuel Click"});
    QCOMPARE(f.world.dialogs().prompts().first().title, QStringLiteral("Error!"));
    QCOMPARE(f.box(25), Marker);
    QVERIFY(!f.s().JobLoadInProgress());

    c.optunit(UnitOption::OutdoorManual)->setValue(true);
    f.pick(8, Ac);
    QCOMPARE(f.text(10), QStringLiteral("Sample Manual Co."));
    QCOMPARE(f.box(25), QStringLiteral("13"));
    QCOMPARE(f.world.dialogs().prompts().size(), 1);
}

// The model's coil list fails, the record loader still runs (and fails the same way): one
// message, the first.
void TestFailures::stepsGoOnAfterAFailingLoader() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    f.show(Ac, 8, "Sample Air Co.", "SAC14-24", "KC-24A");
    c.cmbfuel(FuelCombo::OutdoorModel)->addItem(QStringLiteral("SAC14-24"));
    QFile::remove(f.world.dataFile(QStringLiteral("data1.mdb")));
    f.forget();
    f.world.dialogs().expectMessage(QString());
    f.pick(9, QStringLiteral("SAC14-24"));
    QCOMPARE(f.actions(), (QStringList{"ExistingCase9", "ExistingCase11"}));
    verifyBox(onlyMessage(f), {"3024", "data1.mdb"});
}

// A column the table lacks: "Please select database location", and the handler leaves.
void TestFailures::missingColumnAsksForTheDatabase() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    f.run("manualdata.mdb", QStringLiteral("CREATE TABLE furn2 AS SELECT mfg, AFUE FROM furn"));
    f.run("manualdata.mdb", QStringLiteral("DROP TABLE furn"));
    f.run("manualdata.mdb", QStringLiteral("ALTER TABLE furn2 RENAME TO furn"));
    c.cmbfuel(FuelCombo::IndoorMaker)->addItem(QStringLiteral("Sample Manual Co."));
    c.cmbfuel(FuelCombo::IndoorModel)->addItem(QStringLiteral("KEEP"));
    c.fpccost(CostBox::AnnualCooling)->setValue(5);
    f.world.dialogs().expectMessage(QStringLiteral("Please select database location"));
    f.pick(15, QStringLiteral("Sample Manual Co."));
    QCOMPARE(f.world.dialogs().prompts().size(), 1);
    QCOMPARE(f.world.dialogs().prompts().first().buttons, MessageButtons::Ok);
    QCOMPARE(f.items(14), QStringList{"KEEP"});
    QCOMPARE(c.fpccost(CostBox::AnnualCooling)->text(), QString()); // the costs were emptied before
}

// A GAMA record whose AFUE has no value: the load ends there, one message names the field;
// the models were listed before it.
void TestFailures::fieldWithoutValueReadAsStored() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    FieldValues unit = records::gamaFurnace("Null Co.", "N-1", QVariant(), "50", "");
    unit[2].second = QStringLiteral("1");
    f.add("gasdata.mdb", "furn", unit);
    c.optunit(UnitOption::IndoorGama)->setValue(true);
    c.cmbfuel(FuelCombo::IndoorMaker)->addItem(QStringLiteral("Null Co."));
    c.fpdseer(SeerBox::FirstStage)->setText(Marker);
    f.world.dialogs().expectMessage(QString());
    f.pick(15, QStringLiteral("Null Co."));
    verifyBox(onlyMessage(f), {"94", "afue", "furn"});
    QCOMPARE(f.items(14), QStringList{"N-1"});
    QCOMPARE(c.fpbMod->value(), 1);
    QCOMPARE(f.box(21), Marker);
}

// "G-1" cannot enter the GAMA reference box: error 380 once, the boxes before it written, the
// tier and the motor after it not.
void TestFailures::referenceThatIsNoNumber() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    f.add("gasdata.mdb", "furn",
          records::gamaFurnace("Ref Co.", "R-1", "95", "60", "80", "320", "40", "G-1"));
    c.optunit(UnitOption::IndoorGama)->setValue(true);
    c.cmbfuel(FuelCombo::IndoorFuel)->setText(QStringLiteral("Nat. Gas"));
    c.cmbfuel(FuelCombo::IndoorMaker)->setText(QStringLiteral("Ref Co."));
    c.cmbfuel(FuelCombo::IndoorModel)->addItem(QStringLiteral("R-1"));
    c.fpdseer(SeerBox::Tier)->setText(Marker);
    f.forget();
    f.world.dialogs().expectMessage(QString());
    f.pick(14, QStringLiteral("R-1"));
    verifyBox(onlyMessage(f), {"380", "G-1"});
    QCOMPARE(f.box(22), QStringLiteral("95"));
    QCOMPARE(f.box(21), QStringLiteral("60000"));
    QCOMPARE(f.box(8), QStringLiteral("80000"));
    QCOMPARE(f.box(6), Marker);
    QVERIFY(!f.actions().contains(QStringLiteral("DoInit"))); // no motor button
}

void TestFailures::optionKeptWhenItsCheckFails() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    damage(f, "gasdata.mdb");
    f.world.dialogs().expectMessage(QString());
    f.c().optunit(UnitOption::IndoorGama)->setValue(true);
    verifyBox(onlyMessage(f), {"gasdata.mdb", "optunit Click"});
    QVERIFY(f.c().optunit(UnitOption::IndoorGama)->value());
    QVERIFY(!f.c().fpdseer(SeerBox::GamaRef)->isHidden());
}

// A fuel written from code: its Click fails at every query of the manual database, and the
// user sees the first failure once.
void TestFailures::fuelChangeShowsItsClicksFailureOnce() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    QVERIFY(QFile::remove(f.world.dataFile(QStringLiteral("manualdata.mdb"))));
    f.world.dialogs().expectMessage(QString());
    f.c().cmbfuel(FuelCombo::IndoorFuel)->setText(QStringLiteral("Fuel Oil"));
    verifyBox(onlyMessage(f), {"3024", "manualdata.mdb", "cmbfuel Click"});
    QVERIFY(f.c().fpdseer(SeerBox::FirstStage)->isEnabled());
}

void TestFailures::preloadFailureShownOnce() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    c.optunit(UnitOption::OutdoorAri)->setValue(true);
    QVERIFY(QFile::remove(f.world.dataFile(QStringLiteral("manualdata.mdb"))));
    f.body().show();
    f.body().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.body()));
    c.SSTab1->setCurrentTab(2);
    f.world.dialogs().expectMessage(QString());
    QRadioButton* manual = c.optunit(UnitOption::OutdoorManual)->widget();
    QTest::mouseClick(manual, Qt::LeftButton, {}, QPoint(6, manual->height() / 2));
    verifyBox(onlyMessage(f), {"3024", "manualdata.mdb", "optunit GotFocus"});
    QVERIFY(c.optunit(UnitOption::OutdoorManual)->value());
    QCOMPARE(f.text(8), QStringLiteral("None"));
    QCOMPARE(c.fpccost(CostBox::AnnualCooling)->text(), QStringLiteral("0"));
}

void TestFailures::makersComparedLiterally() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    f.add("gasdata.mdb", "furn", records::gamaFurnace("O'Hara %_*", "OH-1", "95", "60", ""));
    f.add("gasdata.mdb", "furn", records::gamaFurnace("O'Hara XYZ", "OH-2", "96", "60", ""));
    f.add("gasdata.mdb", "furn", records::gamaFurnace("O'Hara %_* Co.", "OH-3", "97", "60", ""));
    f.c().optunit(UnitOption::IndoorGama)->setValue(true);
    f.c().cmbfuel(FuelCombo::IndoorMaker)->addItem(QStringLiteral("O'Hara %_*"));
    f.pick(15, QStringLiteral("O'Hara %_*"));
    QCOMPARE(f.items(14), QStringList{"OH-1"});
    QCOMPARE(f.box(22), QStringLiteral("95"));
}

QTEST_MAIN(TestFailures)
#include "tst_failures.moc"
