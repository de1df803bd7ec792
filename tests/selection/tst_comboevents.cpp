// cmbfuel Click and Change on the window: what each index runs, the heat-pump mode's cut-off,
// the electric furnace, the heat-pump controls by type and the outdoor search's maker.
#include "SelectionFixture.h"
#include "form/CaptionLabel.h"
#include "form/CostBox.h"
#include "form/FuelCombo.h"
#include "form/OptBox.h"
#include "form/ProgramWrite.h"
#include "form/SearchTypeOption.h"
#include "form/SeerBox.h"

#include <QLineEdit>
#include <QtTest>

using namespace corvalith;

namespace {

const QString Ac = QStringLiteral("Air Conditioner");
const QString Hp = QStringLiteral("Air to Air Heat Pump");
const QString Closed = QStringLiteral("Ground Loop Geothermal/Closed Loop");
// The one mode text in these tests that enables the manual cut-off list; the two "Operate Heat
// Pump" modes leave it disabled.
const QString ManualCutoff = QStringLiteral("Set Manual Cutoff For Heat Pump");

// Everything the handlers could write, as text.
QStringList editorState(MainWindowControls& c) {
    // The combos' entries are recorded along with their texts, so a list that was refilled while
    // showing the same text still counts as a change. Going through indexes() visits just the
    // indexes that exist in each control array.
    QStringList all;
    for (int i : c.cmbfuel.indexes())
        all << QStringLiteral("cmbfuel %1 %2 [%3]")
                   .arg(i)
                   .arg(c.cmbfuel(i)->text(), c.cmbfuel(i)->items().join(QLatin1Char('|')));
    for (int i : c.fpdseer.indexes())
        all << QStringLiteral("fpdseer %1 %2").arg(i).arg(c.fpdseer(i)->text());
    for (int i : c.fpccost.indexes())
        all << QStringLiteral("fpccost %1 %2").arg(i).arg(c.fpccost(i)->text());
    for (int i : c.optunit.indexes())
        all << QStringLiteral("optunit %1 %2").arg(i).arg(c.optunit(i)->text());
    // The controls outside the arrays: the heat-pump rate tick, the position in the manual cut-off
    // list and the text of fpbMod.
    all << c.chkHPKW->text() << QString::number(c.cmbManual->listIndex()) << c.fpbMod->text();
    return all;
}

// Records the fuel shown when the type choice runs.
class FuelAtTypeChoice : public RecordingSelection {
public:
    // Context and list are kept as references, so both must outlive this object. The test reads
    // the list after the handlers have run.
    FuelAtTypeChoice(const FormContext& context, RoomCalls& calls, QStringList& fuels)
        : RecordingSelection(context, calls), m_context(context), m_fuels(fuels) {}
    // The note is taken before the base class runs, so it shows what the loader finds on entry.
    // Taken afterwards, it could show values the loader itself had written.
    void ExistingCase8() override {
        m_fuels << m_context.controls.cmbfuel(FuelCombo::IndoorFuel)->text() + QLatin1Char(' ') +
                       m_context.controls.fpdseer(SeerBox::FirstStageKw)->text();
        RecordingSelection::ExistingCase8();
    }

private:
    const FormContext& m_context;
    QStringList& m_fuels;
};

} // namespace

// An index can be reached in two ways. A pick, or a direct cmbfuelClick, runs the Click handler
// with its cascade and loaders, while setText from code or keystrokes run only what Change does.
// The fixture records the calls, and the tests compare which ones were made and in what order.
class TestComboEvents : public QObject {
    Q_OBJECT
private slots:
    void dispatch_data();
    void dispatch();
    void onlyTheRefresh();
    void cutoffByClickAndChange_data();
    void cutoffByClickAndChange();
    void electricFurnaceSizedForTheLoss_data();
    void electricFurnaceSizedForTheLoss();
    void closedLoopWithoutFurnaceGetsAnElectricOne();
    void heatPumpControlsFollowTheType();
    void searchMakerOfTheHeatPumpSearch();
};

void TestComboEvents::dispatch_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QList<int>>("cascade");
    // The two costs are joined by one space, so "0 " means a heating cost of 0 and an empty
    // cooling cost.
    QTest::addColumn<QString>("costs"); // heating and cooling after the Click; "kept" for both
    const QStringList none;
    const QStringList command{"DoInit"};
    // Blower picks, whether horsepower or air flow, leave the annual costs standing; the choices
    // of equipment and of heat-pump mode empty them.
    QTest::newRow("0 horsepower") << 0 << none << QList<int>{0} << QStringLiteral("kept");
    QTest::newRow("2 air flow") << 2 << none << QList<int>{2} << QStringLiteral("kept");
    QTest::newRow("4 mode") << 4 << none << QList<int>{4} << QStringLiteral("emptied");
    // DoInit follows the search itself. The rebate rows below have the same order: the lists are
    // filled first and DoInit comes last.
    QTest::newRow("5 search maker")
        << 5 << QStringList{"PopSearchAC", "DoInit"} << QList<int>{5} << QStringLiteral("kept");
    // The manual source, chosen at start, sets the heating cost to 0.
    QTest::newRow("7 fuel") << 7 << none << QList<int>{7} << QStringLiteral("0 ");
    QTest::newRow("8 type") << 8 << QStringList{"ExistingCase8"} << QList<int>{8}
                            << QStringLiteral("emptied");
    // A new model also needs its coil's record, so the coil loader runs straight after the model
    // loader. Picking a coil runs the second of the two alone.
    QTest::newRow("9 model") << 9 << QStringList{"ExistingCase9", "ExistingCase11"} << QList<int>{9}
                             << QStringLiteral("emptied");
    QTest::newRow("10 maker") << 10 << QStringList{"ExistingCase10"} << QList<int>{10}
                              << QStringLiteral("emptied");
    QTest::newRow("11 coil") << 11 << QStringList{"ExistingCase11"} << QList<int>{11}
                             << QStringLiteral("emptied");
    QTest::newRow("12 horsepower") << 12 << none << QList<int>{12} << QStringLiteral("kept");
    QTest::newRow("13 horsepower") << 13 << none << QList<int>{13} << QStringLiteral("kept");
    QTest::newRow("14 furnace model")
        << 14 << QStringList{"ExistingCase14"} << QList<int>{14} << QStringLiteral("emptied");
    QTest::newRow("15 furnace maker") << 15 << none << QList<int>{15} << QStringLiteral("emptied");
    QTest::newRow("16 horsepower") << 16 << none << QList<int>{16} << QStringLiteral("kept");
    QTest::newRow("17 air flow") << 17 << none << QList<int>{17} << QStringLiteral("kept");
    QTest::newRow("18 air flow") << 18 << none << QList<int>{18} << QStringLiteral("kept");
    QTest::newRow("19 air flow") << 19 << none << QList<int>{19} << QStringLiteral("kept");
    QTest::newRow("27 rebate program")
        << 27 << QStringList{"ShowRebateValue", "PopRebateValues", "DoInit"} << QList<int>{27}
        << QStringLiteral("kept");
    QTest::newRow("28 rebate maker") << 28 << QStringList{"PopRebateValues", "DoInit"}
                                     << QList<int>{28} << QStringLiteral("kept");
    QTest::newRow("31 furnace rebate program")
        << 31 << QStringList{"ShowRebateValue", "PopIndoorRebateValues", "DoInit"} << QList<int>{31}
        << QStringLiteral("kept");
}

// What a Click runs, through the window's procedures; every Click clears JobLoadInProgress
// first, so the loaders see it cleared.
void TestComboEvents::dispatch() {
    QFETCH(int, index);
    QFETCH(QStringList, actions);
    QFETCH(QList<int>, cascade);
    QFETCH(QString, costs);
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    // The type is written before the costs and before the calls are forgotten, so nothing it sets
    // off can empty the 100 and 200 or be counted as the Click's work.
    c.cmbfuel(FuelCombo::OutdoorType)->setText(Ac);
    c.fpccost(CostBox::AnnualHeating)->setValue(100);
    c.fpccost(CostBox::AnnualCooling)->setValue(200);
    // Marks a job load as under way until the Click, so that the flag read as cleared afterwards
    // shows the Click cleared it. The object has to stay in scope while the handler runs.
    const ProgramWrite untilCascade(f.s(), ProgramWrite::Reason::JobLoadUntilCascade);
    // Drops the calls recorded while the window was built and prepared; the checks below count
    // from here.
    f.forget();
    // The program lists still read "None": the rebate searches find no such program.
    if (index == 27 || index == 28 || index == 31)
        f.world.dialogs().expectMessage(QStringLiteral("Rebate Data cannot be found!"));
    // The handler is called directly with the texts as they stand, so nothing but the index
    // differs from row to row.
    f.selection().cmbfuelClick(index);
    QVERIFY(!f.s().JobLoadInProgress());
    // The refresh comes first for each row. actions() leaves it out, which is why rows with no
    // further work expect an empty list.
    QCOMPARE(f.calls.names.first(), QStringLiteral("RefreshSystemSummary"));
    QCOMPARE(f.actions(), actions);
    // The index must appear exactly once: a handler that changed another combo by way of its Click
    // would add that index here.
    QCOMPARE(f.calls.cascade, cascade);
    const QString shown = c.fpccost(CostBox::AnnualHeating)->text() + QLatin1Char(' ') +
                          c.fpccost(CostBox::AnnualCooling)->text();
    // "kept" stands for "100 200" and "emptied" for a lone space; other values, such as "0 ", are
    // compared as written.
    QCOMPARE(shown, costs == QLatin1String("kept")      ? QStringLiteral("100 200")
                    : costs == QLatin1String("emptied") ? QStringLiteral(" ")
                                                        : costs);
    QVERIFY_ANSWERED(f.world.dialogs());
}

// The watts lists, the search fuel lists and the indexes without a row change nothing.
void TestComboEvents::onlyTheRefresh() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    // A heating cost is entered so that a handler emptying the costs would show up in the editor's
    // state.
    c.fpccost(CostBox::AnnualHeating)->setValue(100);
    // These twelve indexes and the twenty rows of the dispatch test together cover 0 to 31, each
    // once. An index that gains an action of its own has to move from here to that table.
    for (int index : {1, 3, 6, 20, 21, 22, 23, 24, 25, 26, 29, 30}) {
        const QStringList before = editorState(c);
        // Made anew in each pass, since the Click before it has already cleared the flag.
        const ProgramWrite untilCascade(f.s(), ProgramWrite::Reason::JobLoadUntilCascade);
        f.forget();
        f.selection().cmbfuelClick(index);
        const QByteArray where = QByteArray::number(index);
        // The whole list is compared, so a second call of any recorded kind fails the test.
        QVERIFY2(f.calls.names == QStringList{"RefreshSystemSummary"}, where.constData());
        QVERIFY2(f.calls.cascade == QList<int>{index}, where.constData());
        QVERIFY2(editorState(c) == before, where.constData());
        QVERIFY(!f.s().JobLoadInProgress());
    }
}

void TestComboEvents::cutoffByClickAndChange_data() {
    QTest::addColumn<QString>("point");
    QTest::addColumn<bool>("byClick");
    QTest::addColumn<QString>("range"); // the position 4 ("21-25") shown before stays
    // Six balance points by two ways of setting the mode make twelve rows; both ways must give the
    // same range.
    for (bool byClick : {true, false}) {
        const char* how = byClick ? "Click" : "Change";
        // The cut-off is the range above the one holding the balance point: 3 lies in 1-5 and
        // gives 6-10, 58 lies in 56-60 and gives 61-65. From 63 there is no higher range, so 61-65
        // is used. A fraction such as 23.5, and points outside 1 to 65 such as 0 and 70, match no
        // range and leave the list where it was.
        for (const auto& [point, range] :
             {std::pair{"3", "6-10"}, std::pair{"58", "61-65"}, std::pair{"63", "61-65"},
              std::pair{"23.5", "21-25"}, std::pair{"0", "21-25"}, std::pair{"70", "21-25"}})
            QTest::addRow("%s %s", point, how)
                << QString::fromLatin1(point) << byClick << QString::fromLatin1(range);
    }
}

void TestComboEvents::cutoffByClickAndChange() {
    QFETCH(QString, point);
    QFETCH(bool, byClick);
    QFETCH(QString, range);
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    c.cmbfuel(FuelCombo::OutdoorType)->setText(Hp);
    // Starting from another mode makes the later choice of the manual cut-off a real change, which
    // setText needs to have an effect, and shows the list disabled beforehand.
    c.cmbfuel(FuelCombo::HeatPumpMode)->setText(QStringLiteral("Operate Heat Pump Down to EBP"));
    QVERIFY(!c.cmbManual->isEnabled());
    // Position 4 is the range 21-25, as position 0 is 1-5 and each step adds 5. It differs from
    // the results for 3, 58 and 63, so a list that did not move is noticed.
    c.cmbManual->setListIndex(4);
    // The balance point must be in its box before the mode is chosen, because the handler reads it
    // at that moment.
    c.fpdseer(SeerBox::EconomicBalance)->setText(point);
    if (byClick)
        f.pick(4, ManualCutoff);
    else
        c.cmbfuel(FuelCombo::HeatPumpMode)->setText(ManualCutoff);
    QCOMPARE(c.cmbManual->text(), range);
    QVERIFY(c.cmbManual->isEnabled());
    // Another mode disables the list and keeps its position.
    c.cmbfuel(FuelCombo::HeatPumpMode)->setText(QStringLiteral("Operate Heat Pump Down to TBP"));
    QVERIFY(!c.cmbManual->isEnabled());
    QCOMPARE(c.cmbManual->text(), range);
}

void TestComboEvents::electricFurnaceSizedForTheLoss_data() {
    QTest::addColumn<QString>("loss");
    QTest::addColumn<QString>("kw");
    QTest::addColumn<QString>("btu");
    // One kW gives 3413 BTU an hour, and the size is rounded up to whole kW. 34130 / 3413 is
    // exactly 10; one BTU more needs 11 kW, and the BTU box then shows 11 x 3413 = 37543, not the
    // loss itself.
    QTest::newRow("34130") << "34130"
                           << "10"
                           << "34130";
    QTest::newRow("34131") << "34131"
                           << "11"
                           << "37543";
    QTest::newRow("0") << "0"
                       << "0"
                       << "0";
    // An empty heat loss counts as 0 and gives a furnace of 0 kW.
    QTest::newRow("empty") << ""
                           << "0"
                           << "0";
}

// kW enabled for an electric furnace, BTU for the others; a fuel burned starts from 0 kW.
// Without a furnace record the electric furnace is sized for the heat loss.
void TestComboEvents::electricFurnaceSizedForTheLoss() {
    QFETCH(QString, loss);
    QFETCH(QString, kw);
    QFETCH(QString, btu);
    SelectionFixture f;
    QVERIFY(f.loaded);
    // With the furnace records gone, the pick finds none to load and has to size the furnace.
    // Otherwise a stored furnace would fill the boxes and the heat loss would not matter.
    f.run("manualdata.mdb", QStringLiteral("DELETE FROM furn"));
    auto& c = f.c();
    // Written as text, not as a number, so that the empty row really leaves the box empty.
    c.fpdopt(OptBox::HeatLoss)->setText(loss);
    f.pick(7, QStringLiteral("Electric"));
    QCOMPARE(f.box(23), kw);
    QCOMPARE(f.box(21), btu);
    QCOMPARE(f.box(0), QStringLiteral("0"));
    QVERIFY(c.fpdseer(SeerBox::FirstStageKw)->isEnabled() &&
            c.fpdseer(SeerBox::SecondStageKw)->isEnabled());
    QVERIFY(!c.fpdseer(SeerBox::FirstStage)->isEnabled() &&
            !c.fpdseer(SeerBox::SecondStage)->isEnabled());

    // Changing to a burned fuel must undo the electric state: the kW found before goes back to 0,
    // and the enabled boxes change places.
    f.pick(7, QStringLiteral("Nat. Gas"));
    QCOMPARE(f.box(23), QStringLiteral("0"));
    QCOMPARE(f.box(0), QStringLiteral("0"));
    QVERIFY(!c.fpdseer(SeerBox::FirstStageKw)->isEnabled() &&
            !c.fpdseer(SeerBox::SecondStageKw)->isEnabled());
    QVERIFY(c.fpdseer(SeerBox::FirstStage)->isEnabled() &&
            c.fpdseer(SeerBox::SecondStage)->isEnabled());
}

// The fuel becomes "Electric", with its boxes filled, before the type's loader runs; a fuel
// already chosen stays. Index 8 runs index 7 twice: the fuel's change and its own call. The
// manual source's first furnace, MAN-EL15, is loaded, not one sized for the heat loss.
void TestComboEvents::closedLoopWithoutFurnaceGetsAnElectricOne() {
    // Declared before the fixture, so it is destroyed after it: the window's selection object
    // holds a reference to this list.
    QStringList fuels;
    // Replaces the factory that makes the selection object, so the window itself runs the
    // recording subclass. The calls still go to the fixture's own record.
    SelectionFixture f([&fuels](RoomFactories& rooms, RoomCalls& calls) {
        rooms.selection = [&fuels, &calls](FormContext& context) {
            return std::make_unique<FuelAtTypeChoice>(context, calls, fuels);
        };
    });
    QVERIFY(f.loaded);
    auto& c = f.c();
    // This loss would need 11 kW, so the 15 kW expected below can only come from the stored
    // furnace.
    c.fpdopt(OptBox::HeatLoss)->setValue(34131);
    c.cmbfuel(FuelCombo::IndoorFuel)->setText(QStringLiteral("None"));
    // The window's start and the change to "None" may have left entries; only the pick that
    // follows is to be counted.
    fuels.clear();
    f.forget();
    f.pick(8, Closed);
    // One entry means the loader ran once, and its text shows the fuel and the 15 kW already in
    // place at that time.
    QCOMPARE(fuels, QStringList{"Electric 15"});
    QCOMPARE(f.calls.cascade, (QList<int>{8, 7, 7}));
    // 15 kW x 3413 = 51195 BTU.
    QCOMPARE(f.box(21), QStringLiteral("51195"));
    QCOMPARE(c.chkHPKW->value(), 1);

    // A burned fuel already chosen must survive the type pick: the loader sees it with 0 kW, and
    // index 7 is missing from the cascade because the fuel does not change.
    f.pick(7, QStringLiteral("Nat. Gas"));
    fuels.clear();
    f.forget();
    f.pick(8, Closed);
    QCOMPARE(fuels, QStringList{"Nat. Gas 0"});
    QCOMPARE(f.calls.cascade, QList<int>{8});
}

void TestComboEvents::heatPumpControlsFollowTheType() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    // Reads the controls afresh at each call and gives ten texts in a fixed order: the rate tick,
    // six enabled states and three hidden states. The expected lists below follow the same order.
    const auto controls = [&] {
        QStringList states;
        states << c.chkHPKW->text();
        // The casts give the list one element type; a braced list of different widget pointers
        // would not compile in this loop.
        for (QWidget* w :
             {static_cast<QWidget*>(c.Label17(13)), static_cast<QWidget*>(c.Label17(12)),
              static_cast<QWidget*>(c.cmbfuel(FuelCombo::HeatPumpHp)),
              static_cast<QWidget*>(c.cmbfuel(FuelCombo::HeatPumpConventionalWatts)),
              static_cast<QWidget*>(c.cmbfuel(FuelCombo::HeatPumpCfm)),
              static_cast<QWidget*>(c.cmbfuel(FuelCombo::HeatPumpEcmWatts))})
            states << (w->isEnabled() ? "enabled" : "disabled");
        // isHidden tells whether the widget itself was hidden. isVisible would also be false for a
        // widget on a window or tab page that is not on screen.
        for (QWidget* w : {static_cast<QWidget*>(c.SSTab3),
                           static_cast<QWidget*>(c.Label15(CaptionLabel::HeatPumpMode)),
                           static_cast<QWidget*>(c.cmbfuel(FuelCombo::HeatPumpMode))})
            states << (w->isHidden() ? "hidden" : "shown");
        return states;
    };
    const QStringList heatPump{"1",       "enabled", "enabled", "enabled", "enabled",
                               "enabled", "enabled", "shown",   "shown",   "shown"};
    const QStringList noHeatPump{"0",        "disabled", "disabled", "disabled", "disabled",
                                 "disabled", "disabled", "hidden",   "hidden",   "hidden"};
    // Going to a heat pump and back shows that the second pick undoes what the first one did, not
    // just that the controls start out right.
    f.pick(8, Hp);
    QCOMPARE(controls(), heatPump);
    f.pick(8, Ac);
    QCOMPARE(controls(), noHeatPump);
    // A type written from code sets them as well, without the loader.
    f.forget();
    // setText runs the Change path alone, so the controls have to be set there and not only in the
    // Click handler.
    c.cmbfuel(FuelCombo::OutdoorType)->setText(Hp);
    QCOMPARE(controls(), heatPump);
    c.cmbfuel(FuelCombo::OutdoorType)->setText(QStringLiteral("None"));
    QCOMPARE(controls(), noHeatPump);
    // Covers both texts written since the calls were forgotten: neither ran the type's loader or
    // the Click cascade.
    QVERIFY(!f.actions().contains(QStringLiteral("ExistingCase8")));
    QVERIFY(f.calls.cascade.isEmpty());
}

// Typing a maker starts the search only for air conditioners; a pick reruns the search of
// the type chosen through the "Refresh" command.
void TestComboEvents::searchMakerOfTheHeatPumpSearch() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    c.opttype(SearchTypeOption::HeatPump)->setValue(true);
    // The maker is added by hand so that it can be picked without a search having filled the list.
    c.cmbfuel(FuelCombo::OutdoorSearchMaker)->addItem(QStringLiteral("Sample Air Co."));
    f.forget();
    QLineEdit* typed = c.cmbfuel(FuelCombo::OutdoorSearchMaker)->widget()->lineEdit();
    typed->selectAll();
    QTest::keyClicks(typed, "Sample");
    // The text must be just what was typed; a completion to "Sample Air Co." would make the later
    // pick choose a maker already shown.
    QCOMPARE(c.cmbfuel(FuelCombo::OutdoorSearchMaker)->text(), QStringLiteral("Sample"));
    QCOMPARE(f.actions(), QStringList());
    f.pick(5, QStringLiteral("Sample Air Co."));
    // The Click goes by the type chosen: the same index runs PopSearchAC under air conditioners
    // and PopSearchHP here.
    QCOMPARE(f.actions(), (QStringList{"PopSearchHP", "DoInit"}));
    QCOMPARE(f.calls.cascade, QList<int>{5});

    c.opttype(SearchTypeOption::AirConditioner)->setValue(true);
    // Choosing the type may have started calls of its own; they are dropped so that only the
    // maker's change counts.
    f.forget();
    c.cmbfuel(FuelCombo::OutdoorSearchMaker)->setText(QStringLiteral("None"));
    // A changed text runs the search alone. The DoInit that follows a pick is missing, which tells
    // the Change path from the Click path.
    QCOMPARE(f.actions(), QStringList{"PopSearchAC"});
}

QTEST_MAIN(TestComboEvents)
#include "tst_comboevents.moc"
