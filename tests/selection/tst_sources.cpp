// The data-source options: what choosing each one sets, the offer of the conversion window
// when the working data is missing, and the preload when the user moves onto an option.
#include "SelectionFixture.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QtTest>

using namespace corvalith;

namespace {

const QString AriQuestion =
    QStringLiteral("You do not appear to have any ARI data imported to the working database.\n"
                   "Would you like to open the conversion screen so you can do this?");
const QString GamaQuestion =
    QStringLiteral("You do not appear to have any GAMA data imported to the working database.\n"
                   "Would you like to open the conversion screen so you can do this?");
const QString None = QStringLiteral("None");

bool shown(QWidget* widget) {
    return !widget->isHidden();
}

// The window on screen and active, "Unit Information" with one of its editor pages in front,
// so the user can click and tab.
void onScreen(SelectionFixture& f, int page) {
    f.body().show();
    f.body().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.body()));
    f.c().SSTab1->setCurrentTab(2);
    f.c().SSTab2->setCurrentTab(page);
}

// The user's click on an option's round button.
void clickOption(SelectionFixture& f, int index) {
    QRadioButton* button = f.c().optunit(index)->widget();
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

QStringList pickers(SelectionFixture& f, std::initializer_list<int> combos) {
    QStringList texts;
    for (int combo : combos)
        texts << f.text(combo) + QLatin1Char('[') + f.items(combo).join(QLatin1Char('|')) +
                     QLatin1Char(']');
    return texts;
}

void emptyAriData(SelectionFixture& f, std::initializer_list<const char*> tables) {
    for (const char* table : tables)
        f.run("data1.mdb", QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
}

} // namespace

class TestSources : public QObject {
    Q_OBJECT
private slots:
    void eachOptionSetsTheEditor();
    void missingWorkingDataIsOffered_data();
    void missingWorkingDataIsOffered();
    void heatPumpsOrGeothermalUnitsAreAriData();
    void hiddenOptionsAskNothing();

    void ariPreloadWithoutAirConditioners_data();
    void ariPreloadWithoutAirConditioners();
    void manualPreloadTakesTheFirstMaker();
    void gamaPreloadWithoutFanQuestion();
    void manualElectricPreloadResetsTheFurnace();
    void tabbingOntoTheGroupActsAsAClick();
    void focusFromCodeLoadsNothing();
};

void TestSources::eachOptionSetsTheEditor() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    const QColor windowBackground = QGuiApplication::palette().color(QPalette::Base);
    const auto motorButtons = [&] {
        return c.vbtopt(12)->isEnabled() && c.vbtopt(14)->isEnabled();
    };
    const auto gamaBoxes = [&] {
        return shown(c.fpdseer(5)) && shown(c.fpdseer(6)) && shown(c.Label15(20)) &&
               shown(c.Label15(21));
    };
    const auto gamaBoxesHidden = [&] {
        return c.fpdseer(5)->isHidden() && c.fpdseer(6)->isHidden() && c.Label15(20)->isHidden() &&
               c.Label15(21)->isHidden();
    };

    // "ARI/MFG Data": capacity, EER and reference shown, the SEER light cyan, EER emptied.
    c.fpdseer(2)->setValue(12);
    c.optunit(8)->setValue(true);
    QCOMPARE(c.fpdseer(25)->backColor(), QColor(0xC0, 0xFF, 0xFF));
    QCOMPARE(c.fpdseer(2)->backColor(), QColor(Qt::white));
    QCOMPARE(f.box(2), QString());
    QVERIFY(motorButtons());
    for (QWidget* w : {static_cast<QWidget*>(c.fpdseer(1)), static_cast<QWidget*>(c.Label15(8)),
                       static_cast<QWidget*>(c.fpdseer(2)), static_cast<QWidget*>(c.Label15(18)),
                       static_cast<QWidget*>(c.fpdseer(4)), static_cast<QWidget*>(c.Label15(19))})
        QVERIFY(shown(w));
    QCOMPARE(c.Label15(8)->text(), QStringLiteral("BTUH"));
    QCOMPARE(c.Label15(18)->text(), QStringLiteral("EER"));
    QCOMPARE(c.Label15(19)->text(), QStringLiteral("ARI Ref."));

    // "MFG Data": no reference, the EER grey and kept.
    c.fpdseer(2)->setValue(12);
    c.optunit(9)->setValue(true);
    QCOMPARE(f.box(2), QStringLiteral("12"));
    QCOMPARE(c.fpdseer(2)->backColor(), QColor(0xC0, 0xC0, 0xC0));
    QVERIFY(shown(c.fpdseer(1)) && shown(c.fpdseer(2)));
    QVERIFY(c.fpdseer(4)->isHidden() && c.Label15(19)->isHidden());

    // "Manual": no capacity and no reference, the SEER back to the window's colour.
    c.optunit(12)->setValue(true);
    QCOMPARE(c.fpdseer(25)->backColor(), windowBackground);
    QCOMPARE(f.box(2), QString());
    QVERIFY(motorButtons());
    QVERIFY(c.fpdseer(1)->isHidden() && c.Label15(8)->isHidden());
    QVERIFY(shown(c.fpdseer(2)) && shown(c.Label15(18)));
    QVERIFY(c.fpdseer(4)->isHidden() && c.Label15(19)->isHidden());

    // Indoor: "GAMA Data" shows reference and tier; the hidden "MFG Data" disables the motor
    // buttons; "Manual/Electric" shows the blower note and unticks "Modulating".
    c.optunit(11)->setValue(true);
    QVERIFY(c.Label38->isHidden() && motorButtons() && gamaBoxes());
    c.optunit(10)->setValue(true);
    QVERIFY(c.Label38->isHidden() && !c.vbtopt(12)->isEnabled() && !c.vbtopt(14)->isEnabled());
    QVERIFY(gamaBoxesHidden());
    c.fpbMod->setValue(1);
    c.optunit(13)->setValue(true);
    QVERIFY(shown(c.Label38) && motorButtons() && gamaBoxesHidden());
    QCOMPARE(c.fpbMod->value(), 0);
    QVERIFY(f.world.dialogs().prompts().isEmpty());
}

void TestSources::missingWorkingDataIsOffered_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("other");
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("conversion");
    QTest::newRow("ARI") << 8 << 12 << AriQuestion << int(ReferenceWindows::Conversion::Ari);
    QTest::newRow("GAMA") << 11 << 13 << GamaQuestion << int(ReferenceWindows::Conversion::Gama);
}

// Asked once each time the option becomes set: No keeps the option, Yes opens the conversion
// window with its choice.
void TestSources::missingWorkingDataIsOffered() {
    QFETCH(int, option);
    QFETCH(int, other);
    QFETCH(QString, question);
    QFETCH(int, conversion);
    SelectionFixture f;
    QVERIFY(f.loaded);
    if (option == 8)
        emptyAriData(f, {"ari", "arihp", "geodata"});
    else
        f.run("gasdata.mdb", QStringLiteral("DELETE FROM furn"));
    auto& c = f.c();
    f.world.dialogs().expectMessage(question, MessageAnswer::No);
    c.optunit(option)->setValue(true);
    QCOMPARE(f.world.dialogs().prompts().size(), 1);
    QCOMPARE(f.world.dialogs().prompts().last().icon, MessageIcon::Question);
    QCOMPARE(f.world.dialogs().prompts().last().buttons, MessageButtons::YesNo);
    QVERIFY(c.optunit(option)->value());
    QCOMPARE(f.conversionWindowShown(), 0);
    c.optunit(option)->setValue(true); // set already: nothing
    QCOMPARE(f.world.dialogs().prompts().size(), 1);

    c.optunit(other)->setValue(true);
    f.world.dialogs().expectMessage(question, MessageAnswer::Yes);
    c.optunit(option)->setValue(true);
    QCOMPARE(f.calls.conversions,
             QList<ReferenceWindows::Conversion>{ReferenceWindows::Conversion(conversion)});
    QVERIFY(c.optunit(option)->value());
}

// Heat pumps or geothermal units alone are converted ARI data: no question.
void TestSources::heatPumpsOrGeothermalUnitsAreAriData() {
    for (const auto& emptied :
         {std::initializer_list<const char*>{"ari", "geodata"}, {"ari", "arihp"}}) {
        SelectionFixture f;
        QVERIFY(f.loaded);
        emptyAriData(f, emptied);
        f.c().optunit(8)->setValue(true);
        QVERIFY(f.world.dialogs().prompts().isEmpty());
    }
}

void TestSources::hiddenOptionsAskNothing() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    emptyAriData(f, {"ari", "arihp", "geodata"});
    f.run("gasdata.mdb", QStringLiteral("DELETE FROM furn"));
    f.c().optunit(9)->setValue(true);
    f.c().optunit(10)->setValue(true);
    QVERIFY(f.world.dialogs().prompts().isEmpty());
}

void TestSources::ariPreloadWithoutAirConditioners_data() {
    QTest::addColumn<bool>("heatPumpsKept");
    QTest::addColumn<int>("answer");
    QTest::newRow("no ARI data, No") << false << int(MessageAnswer::No);
    QTest::newRow("no ARI data, Yes") << false << int(MessageAnswer::Yes);
    QTest::newRow("heat pumps alone") << true << int(MessageAnswer::No);
}

// Moving onto "ARI/MFG Data" resets the outdoor pickers and loads the first air conditioner;
// with none, all stays "None". Only an installation without any ARI data is asked.
void TestSources::ariPreloadWithoutAirConditioners() {
    QFETCH(bool, heatPumpsKept);
    QFETCH(int, answer);
    SelectionFixture f;
    QVERIFY(f.loaded);
    emptyAriData(f, heatPumpsKept ? std::initializer_list<const char*>{"ari", "geodata"}
                                  : std::initializer_list<const char*>{"ari", "arihp", "geodata"});
    auto& c = f.c();
    c.cmbfuel(8)->setText(QStringLiteral("Air to Air Heat Pump"));
    c.cmbfuel(10)->addItem(QStringLiteral("Old Co."));
    c.cmbfuel(10)->setText(QStringLiteral("Old Co."));
    onScreen(f, 0);
    if (!heatPumpsKept)
        f.world.dialogs().expectMessage(AriQuestion, MessageAnswer(answer));
    clickOption(f, 8);
    QVERIFY_ANSWERED(f.world.dialogs());
    QVERIFY(c.optunit(8)->value());
    QCOMPARE(pickers(f, {8, 10, 9, 11}),
             (QStringList{"None[None|Air Conditioner|Air to Air Heat Pump|Ground Loop "
                          "Geothermal/Closed Loop|Ground Water Geothermal/Open Loop]",
                          "None[]", "None[]", "None[]"}));
    QCOMPARE(f.calls.conversions.size(), answer == int(MessageAnswer::Yes) ? 1 : 0);
    QVERIFY(c.cmbfuel(8)->widget()->hasFocus());
}

// The first maker in order, its first model and that model's record, with the manual EER;
// the balance points and the heating cost stay, the cooling and blower costs read "0.00".
void TestSources::manualPreloadTakesTheFirstMaker() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    f.add("manualdata.mdb", "ari",
          {{"mfg", "A Manual Air Co."},
           {"ODModel", "AMA-1"},
           {"IDModel", "AMA-C"},
           {"SEER", 15},
           {"EER", 12.5},
           {"Capacity", 24000}});
    auto& c = f.c();
    c.optunit(8)->setValue(true);
    c.fpdseer(9)->setValue(28);
    c.fpdseer(41)->setValue(31);
    c.fpdseer(1)->setValue(36000);
    c.fpccost(15)->setValue(55);
    c.fpccost(17)->setValue(44);
    onScreen(f, 0);
    clickOption(f, 12);
    QVERIFY(c.optunit(12)->value());
    QCOMPARE(f.text(8), QStringLiteral("Air Conditioner"));
    QCOMPARE(f.items(10), (QStringList{"A Manual Air Co.", "Sample Manual Co."}));
    QCOMPARE(f.text(10), QStringLiteral("A Manual Air Co."));
    QCOMPARE(f.text(9), QStringLiteral("AMA-1"));
    QCOMPARE(f.text(11), QStringLiteral("AMA-C"));
    QCOMPARE(f.box(25), QStringLiteral("15"));
    QCOMPARE(f.box(2), QStringLiteral("12.5"));
    QCOMPARE(f.box(1), QString());
    QCOMPARE(f.box(9), QStringLiteral("28"));
    QCOMPARE(f.box(41), QStringLiteral("31"));
    QCOMPARE(c.fpccost(15)->text(), QStringLiteral("55"));
    for (int box : {17, 21, 22, 23, 24, 25, 26})
        QCOMPARE(c.fpccost(box)->text(), QStringLiteral("0"));
    QCOMPARE(c.fpccost(17)->editor()->text(), QStringLiteral("$0.00"));
    QCOMPARE(c.chkHPKW->value(), 0);
    QVERIFY(c.cmbfuel(8)->widget()->hasFocus());
    QVERIFY(f.world.dialogs().prompts().isEmpty());
}

// Fuel "Nat. Gas", the first GAMA maker and its first model with its figures and blower, and
// no fan-type question although the motor button is pressed over GAMA data.
void TestSources::gamaPreloadWithoutFanQuestion() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    c.fpdopt(19)->setValue(24000);
    c.fpdseer(8)->setValue(99);
    onScreen(f, 1);
    clickOption(f, 11);
    QVERIFY(c.optunit(11)->value());
    QCOMPARE(f.text(7), QStringLiteral("Nat. Gas"));
    QCOMPARE(f.items(15), (QStringList{"Sample Furnace Works", "Sample Heating Co."}));
    QCOMPARE(f.text(15), QStringLiteral("Sample Furnace Works"));
    QCOMPARE(f.items(14), (QStringList{"FWG92-060", "FWG93-100"}));
    QCOMPARE(f.text(14), QStringLiteral("FWG92-060"));
    QCOMPARE(f.box(22), QStringLiteral("92"));
    QCOMPARE(f.box(21), QStringLiteral("55200"));
    QCOMPARE(f.box(8), QString());
    QCOMPARE(f.box(5), QStringLiteral("50021"));
    QCOMPARE(f.box(6), QStringLiteral("2"));
    QVERIFY(shown(c.Frame11) && c.Frame10->isHidden());
    QCOMPARE(f.s().records.field(66, 0), QStringLiteral("m"));
    // Set to 0 first, then emptied by the new fuel's Click: no cost until "Calculate".
    QCOMPARE(c.fpccost(15)->text(), QString());
    QVERIFY(!f.s().FanTypeSetByProgram);
    QVERIFY(f.world.dialogs().prompts().isEmpty());
    // The indoor options keep the focus.
    QVERIFY(c.optunit(11)->widget()->hasFocus());
}

void TestSources::manualElectricPreloadResetsTheFurnace() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    c.optunit(11)->setValue(true);
    c.cmbfuel(7)->setText(QStringLiteral("LP Gas"));
    c.cmbfuel(15)->addItems({"Sample Heating Co."});
    c.cmbfuel(14)->addItems({"SGF80-060"});
    onScreen(f, 1);
    clickOption(f, 13);
    QVERIFY(c.optunit(13)->value());
    QCOMPARE(pickers(f, {15, 14}), (QStringList{"None[]", "None[]"}));
    QCOMPARE(f.text(7), None);
}

// Tab and Backtab onto an outdoor option run its preload as a click would.
void TestSources::tabbingOntoTheGroupActsAsAClick() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    onScreen(f, 0);
    c.optunit(8)->widget()->setFocus();
    QTest::keyClick(c.optunit(8)->widget(), Qt::Key_Tab);
    QVERIFY(c.optunit(12)->value());
    QCOMPARE(f.text(10), QStringLiteral("Sample Manual Co."));
    QVERIFY(c.cmbfuel(8)->widget()->hasFocus());

    c.optunit(12)->widget()->setFocus();
    QTest::keyClick(c.optunit(12)->widget(), Qt::Key_Backtab);
    QVERIFY(c.optunit(8)->value());
    QCOMPARE(f.text(8), QStringLiteral("Air Conditioner"));
    QCOMPARE(f.items(10), (QStringList{"Sample Air Co.", "Sample Climate Works"}));
    QCOMPARE(f.text(11), QStringLiteral("KC-24A"));
    QCOMPARE(f.box(4), QStringLiteral("200108"));
    QVERIFY(f.world.dialogs().prompts().isEmpty());
}

void TestSources::focusFromCodeLoadsNothing() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    onScreen(f, 0);
    c.cmbfuel(10)->addItem(QStringLiteral("Kept Co."));
    f.forget();
    c.optunit(8)->widget()->setFocus();
    c.optunit(12)->widget()->setFocus(Qt::OtherFocusReason);
    QCOMPARE(f.items(10), QStringList{"Kept Co."});
    QVERIFY(f.calls.names.isEmpty());
}

QTEST_MAIN(TestSources)
#include "tst_sources.moc"
