// The conversion window as a window: Close and its refill of the main window's maker lists,
// the title bar's close, Esc, a failing Close, re-entry during a long copy, the first start,
// and its screenshots.
#include "ConversionWorld.h"
#include "form/FuelCombo.h"
#include "form/UnitOption.h"

#include "mainwindow/BodyFixture.h"
#include "refdata/ConversionButton.h"
#include "refdata/ConversionList.h"
#include "refdata/ConversionType.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

using namespace corvalith;
using corvalith::testing::ConversionWorld;

namespace {

// With CORVALITH_SCREENSHOTS set, the pictures are saved there to be looked at.
void save(const QImage& image, const QString& name) {
    // An unset variable reads the same as an empty one, so an ordinary run writes no file. With
    // the folder /tmp/shots and the name frmari1-type3 the path becomes
    // /tmp/shots/frmari1-type3.png.
    const QString folder = qEnvironmentVariable("CORVALITH_SCREENSHOTS");
    // QImage::save does not create a missing folder, it returns false. QVERIFY then leaves only
    // this helper, so the calling test is marked as failed but carries on.
    if (!folder.isEmpty())
        QVERIFY(image.save(QStringLiteral("%1/%2.png").arg(folder, name)));
}

// A click as the window system would queue it: delivered at the next turn of the loop.
void postClick(QWidget* target) {
    const QPointF centre = QRectF(target->rect()).center();
    const QPointF global = target->mapToGlobal(centre);
    // postEvent takes ownership, so the events must come from new and must not be deleted here.
    // The press lists the left button among the buttons held down.
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, centre, global,
                                                        Qt::LeftButton, Qt::LeftButton, {}));
    // The held buttons are empty because Qt reports the state after the release.
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, centre, global,
                                                        Qt::LeftButton, {}, {}));
}

// Makers go in out of order (AC Two before AC One, Furn B before Furn A), so the sorted lists the
// tests expect can only come from the refill's own ordering.
void layWorking(ConversionWorld& world) {
    world.ari("AC Two", "x");
    world.ari("AC One", "x");
    world.arihp("HP One", "x", "HP One");
    world.workingGeo("Geo One", "x");
    world.furn("Furn B", "x");
    world.furn("Furn A", "x");
}

} // namespace

// Each slot builds its own world or fixture, so none depends on rows, prompts or selections left
// by another. Qt Test takes a slot ending in _data as the table for the slot of the same name
// without that ending.
class ConversionWindowTest : public QObject {
    Q_OBJECT
private slots:
    void closeRefillsBySearchType_data();
    void closeRefillsBySearchType();
    void emptyWorkingTableLeavesItsListAsItWas();
    void titleBarCloseRefillsNothing();
    void escapeIsClose();
    void failingCloseLeavesTheWindowOpen();
    void clicksAndClosesDuringALongCopyDoNothing();
    void firstStartOnAnUnconvertedDataFolder();
    void systemEditorMakersFollowTheWorkingDatabase();
    void screenshots();
};

// The search type decides which working table feeds the outdoor list. Types 2 and 3 expect the
// same maker because both geothermal loops read the one geothermal row that layWorking puts in.
void ConversionWindowTest::closeRefillsBySearchType_data() {
    QTest::addColumn<int>("searchType");
    QTest::addColumn<QStringList>("outdoor");
    QTest::newRow("Air Conditioner") << 0 << QStringList{"AC One", "AC Two"};
    QTest::newRow("Air Source Heat Pump") << 1 << QStringList{"HP One"};
    QTest::newRow("Geothermal Open Loop") << 2 << QStringList{"Geo One"};
    QTest::newRow("Geothermal Closed Loop") << 3 << QStringList{"Geo One"};
}

void ConversionWindowTest::closeRefillsBySearchType() {
    QFETCH(int, searchType);
    QFETCH(QStringList, outdoor);
    ConversionWorld world;
    layWorking(world);
    // The search type has to be set before Close, because Close reads it to choose the outdoor
    // makers.
    world.c.opttype(searchType)->setValue(true);
    world.window().show();
    world.w().cmdopt(ConversionButton::Close)->click();
    QVERIFY(!world.window().isVisible());
    QCOMPARE(world.window().result(), int(QDialog::Accepted));
    QCOMPARE(world.c.cmbfuel(FuelCombo::OutdoorSearchMaker)->items(), outdoor);
    // The first name in sorted order becomes the text, so type 0 shows AC One although AC Two was
    // laid first.
    QCOMPARE(world.c.cmbfuel(FuelCombo::OutdoorSearchMaker)->text(), outdoor.front());
    const QStringList furnaces{"Furn A", "Furn B"};
    QCOMPARE(world.c.cmbfuel(FuelCombo::IndoorSearchMaker)->items(), furnaces);
    QCOMPARE(world.c.cmbfuel(FuelCombo::IndoorRebateMaker)->items(), furnaces);
    // Each list's text is set once, which raises its Change. The outdoor rebate tab's makers
    // are the efficiency tab's.
    QCOMPARE(world.changes, (QStringList{"5:" + outdoor.front(), "6:Furn A", "30:Furn A"}));
    // This list has the makers too, yet the record above holds no change for it: entries there
    // begin with 5, 6 or 30 only.
    QCOMPARE(world.c.cmbfuel(FuelCombo::OutdoorRebateMaker)->items(), outdoor);
    QCOMPARE(world.c.cmbfuel(FuelCombo::OutdoorRebateMaker)->text(), outdoor.front());
    QVERIFY(world.dialogs.prompts().isEmpty());
}

void ConversionWindowTest::emptyWorkingTableLeavesItsListAsItWas() {
    ConversionWorld world;
    // Only a furnace maker is laid, so the outdoor table is empty while both indoor lists still
    // have something to take.
    world.furn("Furn A", "x");
    world.window().show();
    world.w().cmdopt(ConversionButton::Close)->click();
    QCOMPARE(world.c.cmbfuel(FuelCombo::OutdoorSearchMaker)->items(), QStringList{"None"});
    QCOMPARE(world.c.cmbfuel(FuelCombo::OutdoorSearchMaker)->text(), QStringLiteral("None"));
    // No entry begins with 5: a list whose table is empty keeps its old item and text and raises
    // no Change, while the other two are refilled as usual.
    QCOMPARE(world.changes, (QStringList{"6:Furn A", "30:Furn A"}));
    QVERIFY(!world.window().isVisible());
}

void ConversionWindowTest::titleBarCloseRefillsNothing() {
    ConversionWorld world;
    layWorking(world);
    world.window().show();
    // close() returns true only if the window accepted the close event. The working rows are
    // there, so a refill on this path would show as Furn A and Furn B in place of None.
    QVERIFY(world.window().close());
    QVERIFY(!world.window().isVisible());
    QCOMPARE(world.changes, QStringList{});
    QCOMPARE(world.c.cmbfuel(FuelCombo::IndoorSearchMaker)->items(), QStringList{"None"});
}

void ConversionWindowTest::escapeIsClose() {
    ConversionWorld world;
    layWorking(world);
    world.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&world.window()));
    // The key goes to the maker table and not to the window, so it must pass through the focused
    // list. The refilled furnaces below show that Esc takes the path of the Close button, not that
    // of the title bar.
    QTest::keyClick(world.makers().view(), Qt::Key_Escape);
    QVERIFY(!world.window().isVisible());
    QCOMPARE(world.c.cmbfuel(FuelCombo::IndoorSearchMaker)->items(),
             (QStringList{"Furn A", "Furn B"}));
}

void ConversionWindowTest::failingCloseLeavesTheWindowOpen() {
    ConversionWorld world;
    layWorking(world);
    world.window().show();
    // The file is removed after the window has opened, so the failure falls into Close and not
    // into the building of the window.
    QVERIFY(QFile::remove(world.file("gasdata.mdb")));
    world.dialogs.expectMessage(QString());
    world.w().cmdopt(ConversionButton::Close)->click();
    // This comes before front(), which needs at least one prompt in the list.
    QVERIFY_ANSWERED(world.dialogs);
    const ScriptedDialogs::Prompt box = world.dialogs.prompts().front();
    QCOMPARE(box.title, QStringLiteral("Error!"));
    QVERIFY2(box.text.contains("gasdata.mdb") && box.text.contains("Module: frmari1") &&
                 box.text.contains("Procedure: Convert Databases"),
             qPrintable(box.text));
    QVERIFY(world.window().isVisible());
    // A busy state left behind by the failure would keep the window from being closed or used
    // again, since a busy window ignores input.
    QVERIFY(!world.window().isBusy());
}

void ConversionWindowTest::clicksAndClosesDuringALongCopyDoNothing() {
    ConversionWorld world;
    // The recursion counts from 1 to 20000 and so inserts the models M1 to M20000 for one maker.
    // The copy must be long enough to let the message loop turn while it runs.
    world.master("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                 "INSERT INTO \"HPMain\" (\"MFR1\", \"CONDMODEL\", \"SEER\") "
                 "SELECT 'Big Co.', 'M' || i, 14 FROM n");
    world.geo("Geo One", "x");
    frmari1& window = world.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    world.select(world.makers(), {"Big Co."});

    bool duringCopy = false;
    // A zero timer fires at the next turn of the event loop. Nothing turns the loop between here
    // and the Convert click, so the lambda runs inside the copy. It captures locals by reference,
    // which is sound only because it runs before the test returns.
    QTimer::singleShot(0, [&] {
        duringCopy = window.isBusy();
        // Queued input: another Convert, a choice of type, the title bar's close, Esc.
        postClick(world.w().cmdopt(ConversionButton::Convert)->widget());
        postClick(world.w().option(ConversionType::GeoThermal)->widget());
        QCoreApplication::postEvent(&window, new QCloseEvent);
        QCoreApplication::postEvent(world.makers().view(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}));
        // And the same asked from code.
        window.cmdoptClick(0);
        window.optdataClick(2);
        // A false result means that the close event was ignored. QVERIFY in here leaves the lambda
        // only, not the test.
        QVERIFY(!window.close());
    });
    world.dialogs.expectMessage("Conversion Completed!");
    world.w().cmdopt(ConversionButton::Convert)->click();
    // Without this check the test could pass although the timer had fired outside the copy and
    // tried nothing.
    QVERIFY(duringCopy);
    // Input that was merely put off, not dropped, would be delivered here and would upset the
    // checks that follow.
    QCoreApplication::processEvents();
    QVERIFY_ANSWERED(world.dialogs);
    // A second Convert would have brought up a second message.
    QCOMPARE(world.dialogs.prompts().size(), 1);
    QCOMPARE(world.count("data1.mdb", "SELECT count(*) FROM \"arihp\""), 20000);
    QVERIFY(window.isVisible());
    QVERIFY(world.w().option(ConversionType::AirConditionersAndHeatPumps)->value());
    // The star marks the maker as converted. The list still shows the makers of the first type, so
    // the choice of GeoThermal had no effect.
    QCOMPARE(world.names(world.makers()), QStringList{"Big Co.*"});
    QCOMPARE(world.changes, QStringList{});

    // Once the copy has ended the window takes its input again.
    postClick(world.w().cmdopt(ConversionButton::Close)->widget());
    // The posted click is delivered only when the loop runs, so the check is repeated until the
    // window has gone.
    QTRY_VERIFY(!window.isVisible());
    // This Close did go through, but no furnace was laid, so the indoor list keeps None.
    QCOMPARE(world.c.cmbfuel(FuelCombo::IndoorSearchMaker)->items(), QStringList{"None"});
}

void ConversionWindowTest::firstStartOnAnUnconvertedDataFolder() {
    BodyFixture f{InstallOptions{}};
    f.calls.openConversionWindow = true;
    // Expectations are laid in the order the messages come, before load() raises them.
    f.world.dialogs().expectMessage(
        "The initial startup of this program will require you to select an equipment brand. "
        "Please follow the instructions on the next screen to include your desired brand. You may "
        "add or delete brands at a later time if desired.");
    f.world.dialogs().expectMessage("Conversion Completed!");
    // These start with values the checks below reject, so a handler that never ran cannot pass for
    // a good result.
    bool waitedUnderHourglass = true;
    QStringList listed;
    int type = -1;
    // The handler is laid before load(), because the conversion window opens and waits while
    // load() is still running.
    testing::whenConversionWindowWaits([&](frmari1& window) {
        waitedUnderHourglass = QGuiApplication::overrideCursor() != nullptr;
        ConversionControls& c = window.controls();
        type = int(c.type());
        // Row 0 is the heading, so makers start at row 1.
        for (int row = 1; row < c.listdata(ConversionList::Makers)->rows(); ++row)
            listed << c.listdata(ConversionList::Makers)->text(row, 0);
        c.listdata(ConversionList::Makers)
            ->setRowSelected(
                ConversionControls::rowOf(*c.listdata(ConversionList::Makers), "Sample Air Co."),
                true);
        // Convert works on the row just selected. Close comes after it, so that its refill finds
        // the new maker in the working table.
        c.cmdopt(ConversionButton::Convert)->click();
        c.cmdopt(ConversionButton::Close)->click();
    });
    QVERIFY(f.load());
    QVERIFY_ANSWERED(f.world.dialogs());
    QCOMPARE(f.conversionWindowShown(), 1);
    QCOMPARE(type, 0);
    QCOMPARE(listed, (QStringList{"Sample Air Co.", "Sample Climate Works"}));
    QVERIFY(!waitedUnderHourglass);
    // Prompt 0 is the startup notice and prompt 1 is the completion message, which must come up
    // without the busy pointer.
    QVERIFY(!f.world.dialogs().prompts().at(1).busyPointer);
    // Override cursors form a stack in Qt, so a null result means that each one set was also
    // restored.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    // The converted maker is in the main window's outdoor list (air conditioners shown).
    QCOMPARE(f.c().cmbfuel(FuelCombo::OutdoorSearchMaker)->items(), QStringList{"Sample Air Co."});
    QCOMPARE(f.c().cmbfuel(FuelCombo::OutdoorSearchMaker)->text(),
             QStringLiteral("Sample Air Co."));
}

// A brand deleted in the conversion window is no longer offered by the system editor's maker
// list of "ARI/MFG Data"; the unit on screen keeps its maker.
void ConversionWindowTest::systemEditorMakersFollowTheWorkingDatabase() {
    BodyFixture f;
    f.calls.openConversionWindow = true;
    QVERIFY(f.load());
    MainWindowControls& c = f.c();
    // The handler is called directly, so the option is chosen without real keyboard focus. The
    // checks after it make sure that it took effect.
    f.body().context().selection().optunitGotFocus(UnitOption::OutdoorAri);
    QVERIFY(c.optunit(UnitOption::OutdoorAri)->value());
    QCOMPARE(c.cmbfuel(FuelCombo::OutdoorType)->text(), QStringLiteral("Air Conditioner"));
    // The starting state matters: both makers must be offered now, or the shorter list at the end
    // would prove nothing.
    QCOMPARE(c.cmbfuel(FuelCombo::OutdoorMaker)->items(),
             (QStringList{"Sample Air Co.", "Sample Climate Works"}));
    f.world.dialogs().expectMessage("Database Deleted");
    testing::whenConversionWindowWaits([](frmari1& window) {
        ConversionControls& w = window.controls();
        w.listdata(ConversionList::Makers)
            ->setRowSelected(ConversionControls::rowOf(*w.listdata(ConversionList::Makers),
                                                       "Sample Climate Works"),
                             true);
        w.cmdopt(ConversionButton::Delete)->click();
        w.cmdopt(ConversionButton::Close)->click();
    });
    // The tool opens the conversion window, so the handler and the expected message have to be in
    // place by now.
    c.ActiveBar1->clickTool(QStringLiteral("mnugama"));
    QVERIFY_ANSWERED(f.world.dialogs());
    QCOMPARE(c.cmbfuel(FuelCombo::OutdoorMaker)->items(), QStringList{"Sample Air Co."});
    QCOMPARE(c.cmbfuel(FuelCombo::OutdoorMaker)->text(), QStringLiteral("Sample Air Co."));
}

void ConversionWindowTest::screenshots() {
    ConversionWorld world;
    for (const char* maker : {"Sample Air Co.", "Sample Climate Works", "Sample Cooling Inc.",
                              "Sample Heat Pumps Ltd.", "Sample Comfort Systems"})
        world.acMain(maker, "x");
    for (const char* coil : {"Sample Coil Co.", "Sample Coil Works", "Sample Air Co."})
        world.acCoil("Sample Air Co.", coil, "x");
    world.acCoil("Sample Climate Works", "Sample Coil Co.", "y");
    // Makers with a row here carry the star from the start. Sample Air Co. gets its star only from
    // the Convert below, which makes three starred names out of five.
    world.ari("Sample Climate Works", "x");
    world.ari("Sample Heat Pumps Ltd.", "x");
    frmari1& window = world.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    world.select(world.makers(), {"Sample Air Co."});
    world.dialogs.expectMessage("Conversion Completed!");
    world.w().cmdopt(ConversionButton::Convert)->click();
    // Selecting another maker after the copy puts starred, plain and selected rows into one
    // picture.
    world.select(world.makers(), {"Sample Cooling Inc."});
    QCOMPARE(world.names(world.makers()),
             (QStringList{"Sample Air Co.*", "Sample Climate Works*", "Sample Comfort Systems",
                          "Sample Cooling Inc.", "Sample Heat Pumps Ltd.*"}));
    // A label narrower than its size hint would be cut off in the picture. Wrapping labels are
    // exempt, as they can grow in height instead.
    for (QLabel* label : window.findChildren<QLabel*>())
        QVERIFY2(label->wordWrap() || label->width() >= label->sizeHint().width(),
                 qPrintable(label->text()));
    save(window.grab().toImage(), "frmari1-type0-marks");

    // This row pairs the condenser maker with one coil maker, which is why only Sample Coil Works
    // has a star in the coil list below.
    world.ari("Sample Air Co.", "x", "Sample Coil Works");
    world.w().option(ConversionType::Coils)->setValue(true);
    // The condenser comes first: the maker list then holds the coils laid for it, and only then
    // can a coil be selected.
    world.clickCondenser("Sample Air Co.");
    world.select(world.makers(), {"Sample Coil Co."});
    QCoreApplication::processEvents();
    save(window.grab().toImage(), "frmari1-type3");
    QCOMPARE(world.names(world.makers()),
             (QStringList{"Sample Air Co.", "Sample Coil Co.", "Sample Coil Works*"}));
    window.close();
}

QTEST_MAIN(ConversionWindowTest)
#include "tst_conversionwindow.moc"
