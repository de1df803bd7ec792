// The data-source options: what choosing each one sets, the offer of the conversion window
// when the working data is missing, and the preload when the user moves onto an option.
#include "SelectionFixture.h"
#include "form/CaptionLabel.h"
#include "form/CostBox.h"
#include "form/FuelCombo.h"
#include "form/OptBox.h"
#include "form/OptButton.h"
#include "form/ProgramWrite.h"
#include "form/SeerBox.h"
#include "form/UnitOption.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QtTest>

using namespace corvalith;

namespace {

// The two questions differ only in the name of the data. They are kept whole, line break included,
// because the tests hand the full text to expectMessage.
const QString AriQuestion =
    QStringLiteral("You do not appear to have any ARI data imported to the working database.\n"
                   "Would you like to open the conversion screen so you can do this?");
const QString GamaQuestion =
    QStringLiteral("You do not appear to have any GAMA data imported to the working database.\n"
                   "Would you like to open the conversion screen so you can do this?");
const QString None = QStringLiteral("None");

// isHidden() looks at the widget itself, while isVisible() would also need its parents on screen.
// Several tests never show the window, and there isVisible() would be false for every box and
// label.
bool shown(QWidget* widget) {
    return !widget->isHidden();
}

// The window on screen and active, "Unit Information" with one of its editor pages in front,
// so the user can click and tab.
void onScreen(SelectionFixture& f, int page) {
    // Showing alone is not enough: keyboard focus and focus events go to the active window, so the
    // wait has to succeed before a test clicks or tabs. Page 0 carries the outdoor options and
    // page 1 the indoor ones.
    f.body().show();
    f.body().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.body()));
    f.c().SSTab1->setCurrentTab(2);
    f.c().SSTab2->setCurrentTab(page);
}

// The user's click on an option's round button.
void clickOption(SelectionFixture& f, int index) {
    // mouseClick aims at the widget's centre unless told otherwise. A radio button reacts only
    // over its indicator and caption, and in a wide widget the centre can lie beyond both, hence
    // the point 6 pixels from the left at half height.
    QRadioButton* button = f.c().optunit(index)->widget();
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Puts each combo's text and its list into one string, so a single comparison covers both. A combo
// reading "None" with an empty list gives "None[]"; with the entries "None" and "X" it would give
// "None[None|X]".
QStringList pickers(SelectionFixture& f, std::initializer_list<int> combos) {
    QStringList texts;
    for (int combo : combos)
        texts << f.text(combo) + QLatin1Char('[') + f.items(combo).join(QLatin1Char('|')) +
                     QLatin1Char(']');
    return texts;
}

// Deletes the rows and leaves the tables standing, so a query still runs and finds nothing. The
// table name goes in through arg() because SQL takes no bound value in place of an identifier.
void emptyAriData(SelectionFixture& f, std::initializer_list<const char*> tables) {
    for (const char* table : tables)
        f.run("data1.mdb", QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data supplies the
// rows for the slot of the same name without it. Each test builds its own SelectionFixture, so
// choices made in one are not carried into the next.
class TestSources : public QObject {
    Q_OBJECT
private slots:
    // This group sets the options from code through setValue and leaves the window unshown; what
    // is tested is the change of the option, not the user's way to it.
    void eachOptionSetsTheEditor();
    void missingWorkingDataIsOffered_data();
    void missingWorkingDataIsOffered();
    void heatPumpsOrGeothermalUnitsAreAriData();
    void hiddenOptionsAskNothing();

    // The tests from here on put the window on screen, since the preload depends on how the focus
    // reaches an option: by mouse, by key or from code.
    void ariPreloadWithoutAirConditioners_data();
    void ariPreloadWithoutAirConditioners();
    void manualPreloadTakesTheFirstMaker();
    void gamaPreloadWithoutFanQuestion();
    void manualElectricPreloadResetsTheFurnace();
    void tabbingOntoTheGroupActsAsAClick();
    void focusFromCodeLoadsNothing();
};

// One fixture goes through all six options, so each block starts from what the last one left. The
// order matters: "hidden" after "MFG Data" says something only because "GAMA Data" has just shown
// the same boxes.
void TestSources::eachOptionSetsTheEditor() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    // Taken from the running application's palette, because the Base colour follows the platform's
    // theme and cannot be written as a fixed value like the cyan and grey below.
    const QColor windowBackground = QGuiApplication::palette().color(QPalette::Base);
    const auto motorButtons = [&] {
        return c.vbtopt(OptButton::HighEfficiencyMotor)->isEnabled() &&
               c.vbtopt(OptButton::ConventionalMotor)->isEnabled();
    };
    const auto gamaBoxes = [&] {
        return shown(c.fpdseer(SeerBox::GamaRef)) && shown(c.fpdseer(SeerBox::Tier)) &&
               shown(c.Label15(CaptionLabel::GamaRef)) && shown(c.Label15(CaptionLabel::Tier));
    };
    // Spelled out instead of negating gamaBoxes(): the negation would hold as soon as one of the
    // four widgets was hidden, while here all four must be.
    const auto gamaBoxesHidden = [&] {
        return c.fpdseer(SeerBox::GamaRef)->isHidden() && c.fpdseer(SeerBox::Tier)->isHidden() &&
               c.Label15(CaptionLabel::GamaRef)->isHidden() &&
               c.Label15(CaptionLabel::Tier)->isHidden();
    };

    // "ARI/MFG Data": capacity, EER and reference shown, the SEER light cyan, EER emptied.
    c.fpdseer(SeerBox::Eer)->setValue(12);
    c.optunit(UnitOption::OutdoorAri)->setValue(true);
    QCOMPARE(c.fpdseer(SeerBox::Seer)->backColor(), QColor(0xC0, 0xFF, 0xFF));
    QCOMPARE(c.fpdseer(SeerBox::Eer)->backColor(), QColor(Qt::white));
    // Box 2 is the EER box under its index; the 12 entered before the option was set must be gone.
    QCOMPARE(f.box(2), QString());
    QVERIFY(motorButtons());
    // The casts give the braced list one element type. Boxes and labels are different classes, and
    // the loop needs only what QWidget offers.
    for (QWidget* w : {static_cast<QWidget*>(c.fpdseer(SeerBox::Capacity)),
                       static_cast<QWidget*>(c.Label15(CaptionLabel::Capacity)),
                       static_cast<QWidget*>(c.fpdseer(SeerBox::Eer)),
                       static_cast<QWidget*>(c.Label15(CaptionLabel::Eer)),
                       static_cast<QWidget*>(c.fpdseer(SeerBox::AriRef)),
                       static_cast<QWidget*>(c.Label15(CaptionLabel::AriRef))})
        QVERIFY(shown(w));
    QCOMPARE(c.Label15(CaptionLabel::Capacity)->text(), QStringLiteral("BTUH"));
    QCOMPARE(c.Label15(CaptionLabel::Eer)->text(), QStringLiteral("EER"));
    QCOMPARE(c.Label15(CaptionLabel::AriRef)->text(), QStringLiteral("ARI Ref."));

    // "MFG Data": no reference, the EER grey and kept.
    c.fpdseer(SeerBox::Eer)->setValue(12);
    // The 12 had to be entered again because the ARI option emptied the box. This time it must
    // survive the change of option.
    c.optunit(UnitOption::OutdoorMfg)->setValue(true);
    QCOMPARE(f.box(2), QStringLiteral("12"));
    QCOMPARE(c.fpdseer(SeerBox::Eer)->backColor(), QColor(0xC0, 0xC0, 0xC0));
    QVERIFY(shown(c.fpdseer(SeerBox::Capacity)) && shown(c.fpdseer(SeerBox::Eer)));
    QVERIFY(c.fpdseer(SeerBox::AriRef)->isHidden() && c.Label15(CaptionLabel::AriRef)->isHidden());

    // "Manual": no capacity and no reference, the SEER back to the window's colour.
    c.optunit(UnitOption::OutdoorManual)->setValue(true);
    QCOMPARE(c.fpdseer(SeerBox::Seer)->backColor(), windowBackground);
    // The same 12 that "MFG Data" kept is emptied by "Manual", so the EER ends empty although its
    // box stays visible.
    QCOMPARE(f.box(2), QString());
    QVERIFY(motorButtons());
    QVERIFY(c.fpdseer(SeerBox::Capacity)->isHidden() &&
            c.Label15(CaptionLabel::Capacity)->isHidden());
    QVERIFY(shown(c.fpdseer(SeerBox::Eer)) && shown(c.Label15(CaptionLabel::Eer)));
    QVERIFY(c.fpdseer(SeerBox::AriRef)->isHidden() && c.Label15(CaptionLabel::AriRef)->isHidden());

    // Indoor: "GAMA Data" shows reference and tier; the hidden "MFG Data" disables the motor
    // buttons; "Manual/Electric" shows the blower note and unticks "Modulating".
    c.optunit(UnitOption::IndoorGama)->setValue(true);
    QVERIFY(c.Label38->isHidden() && motorButtons() && gamaBoxes());
    c.optunit(UnitOption::IndoorMfg)->setValue(true);
    // Both buttons are tested one by one, as !motorButtons() would already pass with a single
    // button disabled.
    QVERIFY(c.Label38->isHidden() && !c.vbtopt(OptButton::HighEfficiencyMotor)->isEnabled() &&
            !c.vbtopt(OptButton::ConventionalMotor)->isEnabled());
    QVERIFY(gamaBoxesHidden());
    // Ticked beforehand so that the 0 read after "Manual/Electric" proves a reset and not just an
    // untouched default.
    c.fpbMod->setValue(1);
    c.optunit(UnitOption::IndoorManual)->setValue(true);
    QVERIFY(shown(c.Label38) && motorButtons() && gamaBoxesHidden());
    QCOMPARE(c.fpbMod->value(), 0);
    QVERIFY(f.world.dialogs().prompts().isEmpty());
}

// "option" is the index of the option under test and "other" a second one of the same group, used
// to unset it: 8 and 12 are outdoor, 11 and 13 indoor. The conversion travels as an int, which
// needs no registration as a column type.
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
    // ARI data counts as missing only when all three tables are empty; for GAMA the one table furn
    // decides.
    if (option == 8)
        emptyAriData(f, {"ari", "arihp", "geodata"});
    else
        f.run("gasdata.mdb", QStringLiteral("DELETE FROM furn"));
    auto& c = f.c();
    // The answer is laid out before the option is set, because the question comes up during
    // setValue: the prompt is counted right after it.
    f.world.dialogs().expectMessage(question, MessageAnswer::No);
    c.optunit(option)->setValue(true);
    QCOMPARE(f.world.dialogs().prompts().size(), 1);
    QCOMPARE(f.world.dialogs().prompts().last().icon, MessageIcon::Question);
    QCOMPARE(f.world.dialogs().prompts().last().buttons, MessageButtons::YesNo);
    QVERIFY(c.optunit(option)->value());
    QCOMPARE(f.conversionWindowShown(), 0);
    c.optunit(option)->setValue(true); // set already: nothing
    QCOMPARE(f.world.dialogs().prompts().size(), 1);

    // Choosing the other option releases the first. Without this step the next setValue(true)
    // would change nothing and, as just checked, ask nothing.
    c.optunit(other)->setValue(true);
    f.world.dialogs().expectMessage(question, MessageAnswer::Yes);
    c.optunit(option)->setValue(true);
    // The list must hold exactly one entry: the earlier No opened nothing, and this Yes opens the
    // window once, with the row's conversion.
    QCOMPARE(f.calls.conversions,
             QList<ReferenceWindows::Conversion>{ReferenceWindows::Conversion(conversion)});
    QVERIFY(c.optunit(option)->value());
}

// Heat pumps or geothermal units alone are converted ARI data: no question.
void TestSources::heatPumpsOrGeothermalUnitsAreAriData() {
    // The first round leaves only the arihp rows, the second only those of geodata. The fixture is
    // built inside the loop because the second round needs the geodata rows that the first one
    // deleted.
    for (const auto& emptied :
         {std::initializer_list<const char*>{"ari", "geodata"}, {"ari", "arihp"}}) {
        SelectionFixture f;
        QVERIFY(f.loaded);
        emptyAriData(f, emptied);
        f.c().optunit(UnitOption::OutdoorAri)->setValue(true);
        QVERIFY(f.world.dialogs().prompts().isEmpty());
    }
}

// All the tables are emptied, so the ARI and GAMA options would both ask here. The two "MFG Data"
// options must stay silent in the same state.
void TestSources::hiddenOptionsAskNothing() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    emptyAriData(f, {"ari", "arihp", "geodata"});
    f.run("gasdata.mdb", QStringLiteral("DELETE FROM furn"));
    f.c().optunit(UnitOption::OutdoorMfg)->setValue(true);
    f.c().optunit(UnitOption::IndoorMfg)->setValue(true);
    QVERIFY(f.world.dialogs().prompts().isEmpty());
}

void TestSources::ariPreloadWithoutAirConditioners_data() {
    QTest::addColumn<bool>("heatPumpsKept");
    QTest::addColumn<int>("answer");
    QTest::newRow("no ARI data, No") << false << int(MessageAnswer::No);
    QTest::newRow("no ARI data, Yes") << false << int(MessageAnswer::Yes);
    // No question is due in this row, so its answer is never handed out; No merely makes the
    // expected number of conversions 0.
    QTest::newRow("heat pumps alone") << true << int(MessageAnswer::No);
}

// Moving onto "ARI/MFG Data" resets the outdoor pickers and loads the first air conditioner;
// with none, all stays "None". Only an installation without any ARI data is asked.
void TestSources::ariPreloadWithoutAirConditioners() {
    QFETCH(bool, heatPumpsKept);
    QFETCH(int, answer);
    SelectionFixture f;
    QVERIFY(f.loaded);
    // The table ari is emptied in every row, so there is never an air conditioner to load. Whether
    // arihp is emptied too decides only about the question.
    emptyAriData(f, heatPumpsKept ? std::initializer_list<const char*>{"ari", "geodata"}
                                  : std::initializer_list<const char*>{"ari", "arihp", "geodata"});
    auto& c = f.c();
    // Leftovers of an earlier choice: without a type other than "None" and a maker in the list,
    // the reset could not be told from pickers that were never touched.
    c.cmbfuel(FuelCombo::OutdoorType)->setText(QStringLiteral("Air to Air Heat Pump"));
    c.cmbfuel(FuelCombo::OutdoorMaker)->addItem(QStringLiteral("Old Co."));
    c.cmbfuel(FuelCombo::OutdoorMaker)->setText(QStringLiteral("Old Co."));
    onScreen(f, 0);
    if (!heatPumpsKept)
        f.world.dialogs().expectMessage(AriQuestion, MessageAnswer(answer));
    clickOption(f, 8);
    QVERIFY_ANSWERED(f.world.dialogs());
    QVERIFY(c.optunit(UnitOption::OutdoorAri)->value());
    // The order is type, maker, outdoor model, indoor model. The type gets back its five entries
    // with "None" chosen, and "Old Co." has to vanish from both the maker's text and its list.
    QCOMPARE(pickers(f, {8, 10, 9, 11}),
             (QStringList{"None[None|Air Conditioner|Air to Air Heat Pump|Ground Loop "
                          "Geothermal/Closed Loop|Ground Water Geothermal/Open Loop]",
                          "None[]", "None[]", "None[]"}));
    QCOMPARE(f.calls.conversions.size(), answer == int(MessageAnswer::Yes) ? 1 : 0);
    QVERIFY(c.cmbfuel(FuelCombo::OutdoorType)->widget()->hasFocus());
}

// The first maker in order, its first model and that model's record, with the manual EER;
// the balance points and the heating cost stay, the cooling and blower costs read "0.00".
void TestSources::manualPreloadTakesTheFirstMaker() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    // Added after the fixture's own maker but ahead of "Sample Manual Co." in the alphabet, so the
    // preload picks it only if the makers are sorted.
    f.add("manualdata.mdb", "ari",
          {{"mfg", "A Manual Air Co."},
           {"ODModel", "AMA-1"},
           {"IDModel", "AMA-C"},
           {"SEER", 15},
           {"EER", 12.5},
           {"Capacity", 24000}});
    auto& c = f.c();
    c.optunit(UnitOption::OutdoorAri)->setValue(true);
    // Values of a unit shown before, each different so that it can be traced: 28, 31 and 55 must
    // come through the preload, while 36000 gives way to the record's 24000 and the cooling cost
    // of 44 to zero.
    c.fpdseer(SeerBox::ThermalBalance)->setValue(28);
    c.fpdseer(SeerBox::EconomicBalance)->setValue(31);
    c.fpdseer(SeerBox::Capacity)->setValue(36000);
    c.fpccost(CostBox::AnnualHeating)->setValue(55);
    c.fpccost(CostBox::AnnualCooling)->setValue(44);
    onScreen(f, 0);
    clickOption(f, 12);
    QVERIFY(c.optunit(UnitOption::OutdoorManual)->value());
    QCOMPARE(f.text(8), QStringLiteral("Air Conditioner"));
    QCOMPARE(f.items(10), (QStringList{"A Manual Air Co.", "Sample Manual Co."}));
    QCOMPARE(f.text(10), QStringLiteral("A Manual Air Co."));
    QCOMPARE(f.text(9), QStringLiteral("AMA-1"));
    QCOMPARE(f.text(11), QStringLiteral("AMA-C"));
    QCOMPARE(f.box(25), QStringLiteral("15"));
    QCOMPARE(f.box(2), QStringLiteral("12.5"));
    // The record's capacity, not the one of the unit shown before.
    QCOMPARE(f.box(1), QStringLiteral("24000"));
    QCOMPARE(f.box(9), QStringLiteral("28"));
    QCOMPARE(f.box(41), QStringLiteral("31"));
    QCOMPARE(c.fpccost(CostBox::AnnualHeating)->text(), QStringLiteral("55"));
    for (int box : {17, 21, 22, 23, 24, 25, 26})
        QCOMPARE(c.fpccost(box)->text(), QStringLiteral("0"));
    // text() gives the plain number and the edit field the money format, which is why "0" is
    // expected in the loop and "$0.00" here.
    QCOMPARE(c.fpccost(CostBox::AnnualCooling)->editor()->text(), QStringLiteral("$0.00"));
    QCOMPARE(c.chkHPKW->value(), 0);
    QVERIFY(c.cmbfuel(FuelCombo::OutdoorType)->widget()->hasFocus());
    QVERIFY(f.world.dialogs().prompts().isEmpty());
}

// Fuel "Nat. Gas", the first GAMA maker and its first model with its figures and blower, and
// no fan-type question although the motor button is pressed over GAMA data.
void TestSources::gamaPreloadWithoutFanQuestion() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    c.fpdopt(OptBox::HeatGain)->setValue(24000);
    // A leftover from another unit; the model loaded below must not inherit it.
    c.fpdseer(SeerBox::SecondStage)->setValue(99);
    onScreen(f, 1);
    clickOption(f, 11);
    QVERIFY(c.optunit(UnitOption::IndoorGama)->value());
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
    // The motor button's effect has to reach the record even though its question is left out.
    QCOMPARE(f.s().records.field(66, 0), QStringLiteral("m"));
    // Set to 0 first, then emptied by the new fuel's Click: no cost until "Calculate".
    QCOMPARE(c.fpccost(CostBox::AnnualHeating)->text(), QString());
    // The missing question is not enough: the marker for the fan-type choice must also be off
    // again once the preload is over, or it would outlast the click.
    QVERIFY(!ProgramWrite::active(f.s(), ProgramWrite::Reason::FanTypeChoice));
    QVERIFY(f.world.dialogs().prompts().isEmpty());
    // The indoor options keep the focus.
    QVERIFY(c.optunit(UnitOption::IndoorGama)->widget()->hasFocus());
}

void TestSources::manualElectricPreloadResetsTheFurnace() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    // Starts from a furnace chosen under GAMA, with a fuel, a maker and a model in the lists, so
    // that the click on option 13 has all three to clear.
    c.optunit(UnitOption::IndoorGama)->setValue(true);
    c.cmbfuel(FuelCombo::IndoorFuel)->setText(QStringLiteral("LP Gas"));
    c.cmbfuel(FuelCombo::IndoorMaker)->addItems({"Sample Heating Co."});
    c.cmbfuel(FuelCombo::IndoorModel)->addItems({"SGF80-060"});
    onScreen(f, 1);
    clickOption(f, 13);
    QVERIFY(c.optunit(UnitOption::IndoorManual)->value());
    QCOMPARE(pickers(f, {15, 14}), (QStringList{"None[]", "None[]"}));
    QCOMPARE(f.text(7), None);
}

// Tab and Backtab onto an outdoor option run its preload as a click would.
void TestSources::tabbingOntoTheGroupActsAsAClick() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    onScreen(f, 0);
    // Focus set from code loads nothing, so this only gives the key a starting point and whatever
    // is loaded afterwards is the work of Tab.
    c.optunit(UnitOption::OutdoorAri)->widget()->setFocus();
    QTest::keyClick(c.optunit(UnitOption::OutdoorAri)->widget(), Qt::Key_Tab);
    QVERIFY(c.optunit(UnitOption::OutdoorManual)->value());
    QCOMPARE(f.text(10), QStringLiteral("Sample Manual Co."));
    QVERIFY(c.cmbfuel(FuelCombo::OutdoorType)->widget()->hasFocus());

    // The preload moved the focus on to the type picker, so it has to be put back on the option
    // before Backtab can lead to its neighbour.
    c.optunit(UnitOption::OutdoorManual)->widget()->setFocus();
    QTest::keyClick(c.optunit(UnitOption::OutdoorManual)->widget(), Qt::Key_Backtab);
    QVERIFY(c.optunit(UnitOption::OutdoorAri)->value());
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
    // A witness: a preload would refill the maker list, and this entry would be lost.
    c.cmbfuel(FuelCombo::OutdoorMaker)->addItem(QStringLiteral("Kept Co."));
    // Clears the calls logged while the window was built and shown, so that the empty log at the
    // end speaks for the two focus changes alone.
    f.forget();
    c.optunit(UnitOption::OutdoorAri)->widget()->setFocus();
    // OtherFocusReason is also what setFocus() passes by default, so both calls look alike to the
    // option; a click or the Tab key brings a reason of its own.
    c.optunit(UnitOption::OutdoorManual)->widget()->setFocus(Qt::OtherFocusReason);
    QCOMPARE(f.items(10), QStringList{"Kept Co."});
    QVERIFY(f.calls.names.isEmpty());
}

// Supplies main() with the application object the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestSources)
#include "tst_sources.moc"
