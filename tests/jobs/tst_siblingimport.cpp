// The "+" buttons on the real main window: the sibling programs' sections of the settings file,
// written by Debian's Python configparser as those programs' own writer would, into the job on
// screen.
#include "OpenJobWindow.h"
#include "form/CostBox.h"
#include "form/CustomerBox.h"
#include "form/OptBox.h"

#include <QtTest>

using namespace corvalith;

namespace {

using Sections = QList<std::pair<QString, QList<std::pair<QString, QString>>>>;

// The settings file as configparser writes it; the key spellings are kept.
bool writeWithPython(const QString& path, const Sections& sections) {
    // Without interpolation a percent sign in a value is written as it stands. By default
    // configparser lowercases keys, so SystemI would reach the file as systemi.
    QString script = QStringLiteral("import configparser, sys\n"
                                    "p = configparser.ConfigParser(interpolation=None)\n"
                                    "p.optionxform = str\n");
    for (const auto& [section, keys] : sections) {
        // The section has to exist before its keys are set, since configparser raises a KeyError
        // for an unknown one.
        script += QStringLiteral("p['%1'] = {}\n").arg(section);
        // Names and values go into single-quoted Python literals without escaping, so test data
        // must hold no single quote, backslash or line break. One arg call fills all three places,
        // so a percent sign in a value is not taken for a place marker.
        for (const auto& [key, value] : keys)
            script += QStringLiteral("p['%1'][%2] = %3\n")
                          .arg(section, QStringLiteral("'%1'").arg(key),
                               QStringLiteral("'%1'").arg(value));
    }
    // Mode 'w' empties the file first, so sections of an earlier call are gone. Tests that import
    // several times in one window count on this: a section left out is really absent.
    script += QStringLiteral("with open(sys.argv[1], 'w') as f:\n    p.write(f)\n");
    // The path is passed as an argument and not pasted into the script. A failed run logs the
    // tool's report and returns false, which ends the calling test at its QVERIFY.
    const ExternalTool tool = ExternalTool::python(script, {path});
    if (!tool.ok())
        qWarning().noquote() << tool.report();
    return tool.ok();
}

// A window with its own settings file. A test settles the file after the window has loaded, queues
// the expected answers and then clicks, so the buttons have to read the file at the click and not
// at the start.
struct ImportWindow : OpenJobWindow {
    bool settle(const Sections& sections) {
        return writeWithPython(world.settingsPath(), sections);
    }
    // Must be called before the click, because the question comes up while the click is still
    // running. It queues one answer, so a test that clicks again calls it again.
    void answerLoads(MessageAnswer answer = MessageAnswer::Yes) {
        dialogs().expectMessage(
            QStringLiteral(
                "This will import load calculations from Tessary, Do you wish to continue?"),
            answer);
    }
};

const QString CityMessage = QStringLiteral("Sorry, the city you tried to import is one we do not "
                                           "have bin data for. Please select the closest "
                                           "available city.");

} // namespace

// Each test builds its own window and drives one of the three buttons: vbtloc(0) takes the prices,
// vbtloc(1) the loads and the station, vbtloc(2) the customer. The common order is to settle the
// file, fill boxes with known values, queue the messages, click, and then compare boxes and job
// state.
class SiblingImportTest : public QObject {
    Q_OBJECT

private slots:
    void prices_data();
    void prices();
    void loadsInCelsius();
    void loadsRefusedOrDeclined_data();
    void loadsRefusedOrDeclined();
    void stationNotInTheLists();
    void fallbackToTheFirstStation();
    void customerBlock();
    void nothingLeftOrDeclinedChangesNothing_data();
    void nothingLeftOrDeclinedChangesNothing();
};

void SiblingImportTest::prices_data() {
    QTest::addColumn<QString>("fromSystem");
    QTest::addColumn<QString>("toSystem");
    QTest::addColumn<QString>("fromBox");
    QTest::addColumn<QString>("toBox");
    // Neither system of this comparison gets a price from the file, so 1500 and 2500 must stay in
    // the boxes. In the next row both systems get one, so both boxes change.
    QTest::newRow("Existing to System II keeps both boxes") << "Existing"
                                                            << "System II"
                                                            << "1500"
                                                            << "2500";
    QTest::newRow("System I to System III") << "System I"
                                            << "System III"
                                            << "12500"
                                            << "12502";
}

// After the question, halves go to the even neighbour, an absent price keeps the system's cost,
// and only the systems the shown comparison names change its boxes.
void SiblingImportTest::prices() {
    QFETCH(QString, fromSystem);
    QFETCH(QString, toSystem);
    QFETCH(QString, fromBox);
    QFETCH(QString, toBox);
    ImportWindow w;
    QVERIFY(w.loaded);
    // The two halves tell rounding to even from rounding up: 12500.5 gives 12500, where rounding
    // up would give 12501, and 12501.5 gives 12502. SystemII is left out on purpose.
    QVERIFY(w.settle({{"Ostrevan", {{"SystemI", "12500.5"}, {"SystemIII", "12501.5"}}},
                      {"Harnel", {{"Heatloss", "1"}}}}));
    w.c().optcomp(0)->setValue(true);
    const QStringList names{"Existing", "System I", "System II", "System III"};
    // The names stand in the order of the combo's list, so the position of a name is its list
    // index: Existing is 0 and System III is 3.
    w.c().cmbcpr(0)->setListIndex(int(names.indexOf(fromSystem)));
    w.c().cmbcpr(1)->setListIndex(int(names.indexOf(toSystem)));
    w.c().fpccost(CostBox::InstallationFrom)->setValue(1500);
    w.c().fpccost(CostBox::InstallationTo)->setValue(2500);
    w.s().roiCosts[4] = 1500;
    w.s().roiCosts[6] = 999;
    w.dialogs().setFailTest(true);
    // The question names the systems that have a price in the file, so System II is missing from
    // it.
    w.dialogs().expectMessage("This will replace the installation cost of System I, System III "
                              "with the installed prices the sales program left. Do you wish to "
                              "continue?",
                              MessageAnswer::Yes);
    w.c().vbtloc(0)->click();
    QVERIFY_ANSWERED(w.dialogs());
    QCOMPARE(w.dialogs().prompts().first().title, QStringLiteral("Import"));
    QCOMPARE(w.dialogs().prompts().first().buttons, MessageButtons::YesNo);
    QCOMPARE(w.s().roiCosts[5], 12500);
    QCOMPARE(w.s().roiCosts[6], 999);
    QCOMPARE(w.s().roiCosts[7], 12502);
    // Entry 4 goes with Existing, for which the file has no price, so it keeps its value.
    QCOMPARE(w.s().roiCosts[4], 1500);
    QCOMPARE(w.c().fpccost(CostBox::InstallationFrom)->text(), fromBox);
    QCOMPARE(w.c().fpccost(CostBox::InstallationTo)->text(), toBox);
}

// The temperatures are shown in the display unit, first the program's, then the station's own.
void SiblingImportTest::loadsInCelsius() {
    ImportWindow w;
    QVERIFY(w.loaded);
    // The file holds Fahrenheit: 95 is shown as (95 - 32) * 5 / 9 = 35.
    QVERIFY(w.settle({{"Harnel",
                       {{"Heatloss", "52000"},
                        {"Heatgain", "31000.5"},
                        {"Outdoorclg", "95"},
                        {"Outdoorhtg", "5"}}},
                      {"Velbrin", {{"State", "MN"}, {"City", "Minneapolis"}}}}));
    w.c().optTemp(1)->setValue(true);
    // The factors are set before the import, so the corrected boxes must follow from the new
    // loads: 52000 * 0.9 = 46800 and 31000.5 * 1.1 = 34100.55.
    w.c().fpdopt(OptBox::HeatLossCfactor)->setValue(0.9);
    w.c().fpdopt(OptBox::HeatGainCfactor)->setValue(1.1);
    QStringList cooling;
    // The import writes the cooling temperature more than once, and the box alone would show just
    // the last value. The listener is connected after the switch to Celsius, so the change of unit
    // adds no entry.
    QObject::connect(w.c().fpdopt(OptBox::CoolingDesign), &NumberBox::changed,
                     [&] { cooling << w.c().fpdopt(OptBox::CoolingDesign)->text(); });
    w.dialogs().setFailTest(true);
    w.answerLoads();
    w.c().vbtloc(1)->click();
    QVERIFY_ANSWERED(w.dialogs());
    // value(0) gives an empty text when nothing was recorded, so the comparison fails with a
    // message instead of reading past the end.
    QCOMPARE(cooling.value(0), QStringLiteral("35"));
    QCOMPARE(w.c().cmbbindata(1)->text(), QStringLiteral("MN"));
    QCOMPARE(w.c().cmbbindata(0)->text(), QStringLiteral("Minneapolis"));
    // The expected temperatures are read from the bin database itself, so the test does not depend
    // on the figures stored for this city.
    const auto station = BinStations(w.body().databases()).find("MN", "Minneapolis");
    QVERIFY(station);
    const QString summer = numbers::plainText(
        engine::ToDisplayTemperature(station->summer, 0, engine::TemperatureUnit::Celsius));
    QCOMPARE(w.c().fpdopt(OptBox::CoolingDesign)->text(), summer);
    // The station's temperature is also the last one written: no later step puts the program's 35
    // back.
    QCOMPARE(cooling.last(), summer);
    QCOMPARE(w.c().fpdopt(OptBox::HeatingDesign)->text(),
             numbers::plainText(engine::ToDisplayTemperature(station->winter, 0,
                                                             engine::TemperatureUnit::Celsius)));
    QCOMPARE(w.c().fpdopt(OptBox::HeatLoss)->text(), QStringLiteral("52000"));
    QCOMPARE(w.c().fpdopt(OptBox::HeatLossCorrected)->value(), 52000 * 0.9);
    QCOMPARE(w.c().fpdopt(OptBox::HeatGainCorrected)->value(), 31000.5 * 1.1);
    QVERIFY(w.s().binHours[15] > 0);
}

void SiblingImportTest::loadsRefusedOrDeclined_data() {
    QTest::addColumn<QString>("heatloss");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<QString>("message");
    QTest::newRow("declined") << "52000" << false << QString();
    // The thousands comma and the unit make the text no number. The import must refuse it and
    // quote it, and not take the 52 in front.
    QTest::newRow("a heat loss that is no number")
        << "52,000 BTU" << true
        << "Nothing was imported: the value \"52,000 BTU\" of key Heatloss in section Harnel of "
           "the settings file is not a number.";
}

void SiblingImportTest::loadsRefusedOrDeclined() {
    QFETCH(QString, heatloss);
    QFETCH(bool, answerYes);
    QFETCH(QString, message);
    ImportWindow w;
    QVERIFY(w.loaded);
    // The cooling temperature and the state are valid in both rows. They must stay out as well,
    // which shows that a bad heat loss stops the whole import and not just its own key.
    QVERIFY(w.settle({{"Harnel", {{"Heatloss", heatloss}, {"Outdoorclg", "95"}}},
                      {"Velbrin", {{"State", "MN"}}}}));
    w.c().fpdopt(OptBox::HeatLoss)->setValue(41000);
    w.c().fpdopt(OptBox::CoolingDesign)->setValue(88);
    const QString state = w.c().cmbbindata(1)->text();
    // A cost the loads button has no business with, kept to see that it stays untouched.
    w.s().roiCosts[5] = 4100;
    w.dialogs().setFailTest(true);
    w.answerLoads(answerYes ? MessageAnswer::Yes : MessageAnswer::No);
    if (!message.isEmpty())
        w.dialogs().expectMessage(message);
    w.c().vbtloc(1)->click();
    QVERIFY_ANSWERED(w.dialogs());
    // 41000 is the value typed above: neither the file's 52000 nor a part of the bad text may
    // replace it.
    QCOMPARE(w.c().fpdopt(OptBox::HeatLoss)->text(), QStringLiteral("41000"));
    QCOMPARE(w.c().fpdopt(OptBox::CoolingDesign)->text(), QStringLiteral("88"));
    QCOMPARE(w.c().cmbbindata(1)->text(), state);
    QCOMPARE(w.s().roiCosts[5], 4100);
}

// A state the lists lack stops after the loads with its message, an absent one quietly; a city
// the state lacks keeps the state's first city.
void SiblingImportTest::stationNotInTheLists() {
    // Three imports run one after another in the same window, and the later ones start from what
    // the earlier ones left, so their order matters.
    ImportWindow w;
    QVERIFY(w.loaded);
    w.dialogs().setFailTest(true);
    const QString shownState = w.c().cmbbindata(1)->text();

    QVERIFY(w.settle({{"Harnel", {{"Heatloss", "52000"}}}, {"Velbrin", {{"State", "QQ"}}}}));
    w.answerLoads();
    w.dialogs().expectMessage("Sorry, the state you tried to import is one we do not have bin "
                              "data for. Please select the closest available city.");
    w.c().vbtloc(1)->click();
    QVERIFY_ANSWERED(w.dialogs());
    // The loads go in before the state is looked up, so 52000 arrives although the state is
    // refused.
    QCOMPARE(w.c().fpdopt(OptBox::HeatLoss)->text(), QStringLiteral("52000"));
    QCOMPARE(w.c().cmbbindata(1)->text(), shownState);

    // What the program did not leave keeps what the job holds: no load of 0, no 0 °F.
    w.c().fpdopt(OptBox::HeatGain)->setValue(31000);
    // Values other than 0 are needed here, since a missing key read as 0 would otherwise go
    // unnoticed.
    w.c().fpdopt(OptBox::CoolingDesign)->setValue(91);
    w.c().fpdopt(OptBox::HeatingDesign)->setValue(-4);
    // The blank heat gain counts as not left, the outdoor temperatures are absent, and with no
    // Velbrin section no message about a state is expected.
    QVERIFY(w.settle({{"Harnel", {{"Heatloss", "53000"}, {"Heatgain", " "}}}}));
    w.answerLoads();
    w.c().vbtloc(1)->click();
    QVERIFY_ANSWERED(w.dialogs());
    QCOMPARE(w.c().fpdopt(OptBox::HeatLoss)->text(), QStringLiteral("53000"));
    QCOMPARE(w.c().fpdopt(OptBox::HeatGain)->text(), QStringLiteral("31000"));
    QCOMPARE(w.c().fpdopt(OptBox::CoolingDesign)->text(), QStringLiteral("91"));
    QCOMPARE(w.c().fpdopt(OptBox::HeatingDesign)->text(), QStringLiteral("-4"));
    QCOMPARE(w.c().cmbbindata(1)->text(), shownState);

    // A station without any loads is enough for the question to be asked. The state is taken over
    // before the city is looked up, so Ohio stays chosen after the city message.
    QVERIFY(w.settle({{"Velbrin", {{"State", "OH"}, {"City", "Atlantis"}}}}));
    w.answerLoads();
    w.dialogs().expectMessage(CityMessage);
    w.c().vbtloc(1)->click();
    QVERIFY_ANSWERED(w.dialogs());
    QCOMPARE(w.c().cmbbindata(1)->text(), QStringLiteral("OH"));
    QCOMPARE(w.c().cmbbindata(0)->text(), w.c().cmbbindata(0)->itemText(0));
}

// No bin row for the station the lists show: the message, then the first station, with every
// city of the first state in the city list.
void SiblingImportTest::fallbackToTheFirstStation() {
    ImportWindow w;
    QVERIFY(w.loaded);
    const QString firstState = w.c().cmbbindata(1)->itemText(0);
    // Ohio's rows are about to be deleted, so it must not be the state the fallback lands on.
    QVERIFY(firstState != QStringLiteral("OH"));
    // Ohio's rows go after the lists were filled.
    DataFolderDatabases(w.world.dataFolder())
        .open("wbin.mdb", Database::Mode::ReadWrite)
        .execute("DELETE FROM bindata WHERE state = 'OH'");
    // Read after the deletion, as the import will find them. More than one city is required, or
    // the comparison of the city list below could not tell the full list from the single city
    // chosen.
    const QStringList cities = BinStations(w.body().databases()).cities(firstState);
    QVERIFY(cities.size() > 1);
    // The lists were filled before the deletion and still offer Columbus, so the lookup in the
    // lists succeeds and the failure comes later, at the missing bin row.
    QVERIFY(w.settle({{"Velbrin", {{"State", "OH"}, {"City", "Columbus"}}}}));
    w.answerLoads();
    w.c().vbtloc(1)->click();
    QVERIFY_ANSWERED(w.dialogs());
    // The location message was not queued beforehand, so it is searched for among all recorded
    // prompts, wherever it came.
    QStringList texts;
    for (const auto& prompt : w.dialogs().prompts())
        texts << prompt.text;
    QVERIFY2(texts.contains("Location not in Bin Database, Please select alternate location"),
             qPrintable(texts.join(" | ")));
    QCOMPARE(w.c().cmbbindata(1)->text(), firstState);
    QCOMPARE(w.c().cmbbindata(0)->text(), cities.first());
    QCOMPARE(w.c().cmbbindata(0)->items(), cities);
    // The state list was filled anew too: Ohio, offered before the click, is gone.
    QVERIFY(!w.c().cmbbindata(1)->items().contains("OH"));
}

// After the question naming the boxes it replaces, the keys left go into their boxes, the
// Job# of an open job too; a key left without a value keeps its box.
void SiblingImportTest::customerBlock() {
    ImportWindow w;
    QVERIFY(w.loaded);
    w.c().txtcust(CustomerBox::JobNumber)->setText("J-OPEN");
    // The file leaves the Work key empty, so this number must survive. With an empty box at the
    // start, a wrongly written empty value would look the same.
    w.c().txtcust(CustomerBox::WorkPhone)->setText("555-0100");
    QVERIFY(w.settle({{"Ostrevan",
                       {{"Proposal#", "P-2041"},
                        {"Name", "Ada Brook"},
                        {"Address", "12 Elm Street"},
                        {"Address2", "Unit 4"},
                        {"City", "Columbus"},
                        {"State", "OH"},
                        {"Zip", "43004"},
                        {"Home", "555-0142"},
                        {"Work", ""},
                        {"Email", "ada@example.com"},
                        {"SalesConsultant", "Lee"}}}}));
    w.dialogs().setFailTest(true);
    // Eleven keys are in the file and ten boxes are named: the work phone is missing because its
    // key has no value. Proposal# appears under the name of its box, Job#.
    w.dialogs().expectMessage(
        "This will replace Job#, Customer Name, Address, second Address line, City, State, Zip, "
        "Home Phone, Email, Sales Consultant on screen with the customer information the sales "
        "program left. Do you wish to continue?",
        MessageAnswer::Yes);
    w.c().vbtloc(2)->click();
    QVERIFY_ANSWERED(w.dialogs());
    // Pairs of box index and expected text. Box 10 held J-OPEN and now has the file's number,
    // while box 7 still has the phone typed above.
    const std::pair<int, const char*> boxes[] = {
        {10, "P-2041"},         {0, "Ada Brook"}, {1, "12 Elm Street"},
        {2, "Unit 4"},          {3, "Columbus"},  {4, "OH"},
        {5, "43004"},           {6, "555-0142"},  {7, "555-0100"},
        {8, "ada@example.com"}, {11, "Lee"}};
    for (const auto& [box, text] : boxes)
        QCOMPARE(w.c().txtcust(box)->text(), QString::fromLatin1(text));
}

// The column said holds the one message a click may show: the report when nothing was left, the
// question itself when it is declined.
void SiblingImportTest::nothingLeftOrDeclinedChangesNothing_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("leftSomething");
    QTest::addColumn<QString>("said");
    const QString Prices = QStringLiteral(
        "This will replace the installation cost of System I, System II, System III with the "
        "installed prices the sales program left. Do you wish to continue?");
    const QString Loads =
        QStringLiteral("This will import load calculations from Tessary, Do you wish to continue?");
    // Two boxes are named because the filled settings hold just Proposal# and Name for the
    // customer.
    const QString Customer = QStringLiteral(
        "This will replace Job#, Customer Name on screen with the customer information the sales "
        "program left. Do you wish to continue?");
    QTest::newRow("prices, none left")
        << 0 << false
        << "The sales program left no installed prices in the settings file: nothing was "
           "imported.";
    QTest::newRow("prices, declined") << 0 << true << Prices;
    QTest::newRow("loads, none left")
        << 1 << false
        << "Tessary left no load calculations in the settings file: nothing was imported.";
    QTest::newRow("loads, declined") << 1 << true << Loads;
    QTest::newRow("customer, none left")
        << 2 << false
        << "The sales program left no customer information in the settings file: nothing was "
           "imported.";
    QTest::newRow("customer, declined") << 2 << true << Customer;
}

// With nothing left (keys absent or empty) the button says so and asks nothing; a question
// answered No changes nothing either.
void SiblingImportTest::nothingLeftOrDeclinedChangesNothing() {
    QFETCH(int, button);
    QFETCH(bool, leftSomething);
    QFETCH(QString, said);
    ImportWindow w;
    QVERIFY(w.loaded);
    // Covers the ways of leaving nothing: keys without a value, a name of one blank, and keys that
    // are absent, such as SystemII and Heatgain.
    const Sections empty{{"Ostrevan", {{"SystemI", ""}, {"Proposal#", ""}, {"Name", " "}}},
                         {"Harnel", {{"Heatloss", ""}, {"Outdoorclg", ""}}},
                         {"Velbrin", {{"State", ""}}}};
    // The loads, prices and customer texts differ from those put on screen below, so writing one
    // of them would change the snapshot: 52000 against 41000, 95 against 88, 100 against 5000.
    const Sections left{{"Ostrevan",
                         {{"SystemI", "100"},
                          {"SystemII", "200"},
                          {"SystemIII", "300"},
                          {"Proposal#", "P-1"},
                          {"Name", "Ada Brook"}}},
                        {"Harnel", {{"Heatloss", "52000"}, {"Outdoorclg", "95"}}},
                        {"Velbrin", {{"State", "MN"}, {"City", "Duluth"}}}};
    QVERIFY(w.settle(leftSomething ? left : empty));
    auto& c = w.c();
    c.txtcust(CustomerBox::JobNumber)->setText("J-OPEN");
    c.txtcust(CustomerBox::Name)->setText("Cy Dale");
    c.fpdopt(OptBox::HeatLoss)->setValue(41000);
    c.fpdopt(OptBox::HeatGain)->setValue(23000);
    c.fpdopt(OptBox::CoolingDesign)->setValue(88);
    c.fpdopt(OptBox::HeatingDesign)->setValue(2);
    c.optcomp(0)->setValue(true);
    c.cmbcpr(0)->setListIndex(1);
    c.cmbcpr(1)->setListIndex(2);
    c.fpccost(CostBox::InstallationFrom)->setValue(4100);
    c.fpccost(CostBox::InstallationTo)->setValue(5200);
    // Gives 5000, 6000 and 7000, which match neither the file's prices nor the 4100 and 5200 in
    // the boxes.
    for (int system = 5; system < 8; ++system)
        w.s().roiCosts[system] = 1000 * system;
    // Reads the window at the moment of the call. The same function serves before and after the
    // click, so both sides have the same display format. Every button is checked against all these
    // values, so one that writes into another's boxes is caught too.
    const auto snapshot = [&] {
        QStringList texts{c.txtcust(CustomerBox::JobNumber)->text(),
                          c.txtcust(CustomerBox::Name)->text(),
                          c.fpdopt(OptBox::HeatLoss)->text(),
                          c.fpdopt(OptBox::HeatGain)->text(),
                          c.fpdopt(OptBox::CoolingDesign)->text(),
                          c.fpdopt(OptBox::HeatingDesign)->text(),
                          c.cmbbindata(1)->text(),
                          c.cmbbindata(0)->text(),
                          c.fpccost(CostBox::InstallationFrom)->text(),
                          c.fpccost(CostBox::InstallationTo)->text()};
        for (int system = 5; system < 8; ++system)
            texts << QString::number(w.s().roiCosts[system]);
        return texts;
    };
    const QStringList before = snapshot();
    w.dialogs().setFailTest(true);
    w.dialogs().expectMessage(said, leftSomething ? MessageAnswer::No : MessageAnswer::Ok);
    c.vbtloc(button)->click();
    QVERIFY_ANSWERED(w.dialogs());
    // Counts from the start of the window: the start must have shown nothing, and no further
    // message may follow the No or the report.
    QCOMPARE(w.dialogs().prompts().size(), 1);
    QCOMPARE(w.dialogs().prompts().first().buttons,
             leftSomething ? MessageButtons::YesNo : MessageButtons::Ok);
    QCOMPARE(snapshot(), before);
}

// The class with Q_OBJECT stands in a .cpp file, so moc's output has to be included after it.
// Without that the meta-object code is missing and the test does not link.
QTEST_MAIN(SiblingImportTest)
#include "tst_siblingimport.moc"
