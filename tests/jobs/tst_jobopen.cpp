// The job Open on the real main window: jobs entered through the editor, calculated, saved,
// opened over another job and saved again give the same rows; the window after an Open; the
// refusals, missing rows and a station gone; the comparisons and summary of the opened job.
#include "FreshProgram.h"
#include "OpenJobWindow.h"
#include "form/CostBox.h"
#include "form/CustomerBox.h"
#include "form/DataCheck.h"
#include "form/FuelCombo.h"
#include "form/OptBox.h"
#include "form/RoiBox.h"
#include "form/SeerBox.h"
#include "form/SystemOption.h"
#include "jobs/JobGathering.h"
#include "mainwindow/frmopt.h"
#include "reports/ReadOnlyFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QtTest>

using namespace corvalith;
namespace names = engine::names;

Q_DECLARE_METATYPE(corvalith::FixtureJob)

namespace {

// A job of other types, sources, blowers and units than the four-system job.
FixtureJob otherJob(const QString& jobNumber) {
    FixtureJob job;
    job.jobNumber = jobNumber;
    job.tempUnit = 1;
    job.gasUnit = 1;
    job.liquidUnit = 1;
    job.customer = QStringLiteral("Cy Dale");
    job.systems[0] = {8, names::None, {}, {}, {}, {}, -1, 13, names::None, {}, {}};
    job.systems[1] = {
        8,  names::OpenLoop, "Sample Geo Systems", "SGX-036", {}, names::DownToEbp, -1,
        13, names::LpGas,    "Sample Manual Co.",  "MAN-GF95"};
    job.systems[2] = {8,
                      names::OpenLoop,
                      "Sample Earth Energy",
                      "EEV-036",
                      names::WaterLoop,
                      names::DownToTbp,
                      -1,
                      11,
                      names::NatGas,
                      "Sample Heating Co.",
                      "SGF80-060"};
    job.systems[3] = {9,  names::AirConditioner, "Sample Air Co.",     "SAC-M36",  {}, {}, -1,
                      10, names::NatGas,         "Sample Heating Co.", "SHG96-V80"};
    job.installation = {{{2500, 8000}, {0, 0}, {2500, 6400}}};
    job.compare = {true, false, true};
    return job;
}

QString fileOf(const QString& name) {
    const QString folder = qEnvironmentVariable("CORVALITH_SCREENSHOTS");
    return folder.isEmpty() ? QString() : QDir(folder).filePath(name);
}

} // namespace

class JobOpenTest : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void windowAfterAnOpen_data();
    void windowAfterAnOpen();
    void comparisonsAndSummaryAreTheOpenedJobs();
    void typedSystemsKeepTheirRatings();
    void storedEdgeCases();
    void correctedLoadsAsTyped_data();
    void correctedLoadsAsTyped();
    void celsiusDesignTemperaturesKeepTheirDegree();
    void refusalsChangeNothing_data();
    void refusalsChangeNothing();
    void missingRowsOpenEmpty();
    void failureMidwayIsToldAsAPartialLoad();
    void partlyLoadedJobKeepsNothingOfTheJobBefore_data();
    void partlyLoadedJobKeepsNothingOfTheJobBefore();
    void summaryThatCannotBeWrittenIsToldOnce();
    void stationGoneStillOpens_data();
    void stationGoneStillOpens();
    void screenshotsOfAFourSystemJob();
};

void JobOpenTest::roundTrip_data() {
    QTest::addColumn<FixtureJob>("job");
    QTest::addColumn<bool>("otherUnitShown");
    QTest::newRow("four systems, Fahrenheit, therm, gallon")
        << OpenJobWindow::fourSystemJob("RT-1") << false;
    QTest::newRow("none, open loop, water loop, MFG sources, Celsius, Cu. Ft., liter")
        << otherJob("RT-2") << false;
    FixtureJob gigajoule = OpenJobWindow::fourSystemJob("RT-3");
    gigajoule.gasUnit = 2;
    gigajoule.systems[1].model = "SHP15-36"; // a single-stage heat pump
    QTest::newRow("gigajoule, single-stage heat pump, opened while Celsius is shown")
        << gigajoule << true;
    FixtureJob celsius = otherJob("RT-4");
    celsius.liquidUnit = 0;
    QTest::newRow("Celsius, opened while Fahrenheit is shown") << celsius << true;
}

// Saved, another job entered over it, opened and saved again: the six rows keep every byte.
void JobOpenTest::roundTrip() {
    QFETCH(FixtureJob, job);
    QFETCH(bool, otherUnitShown);
    OpenJobWindow w;
    QVERIFY(w.loaded);
    QVERIFY(w.enterCalculateAndSave(job));
    const QString saved = w.rowsOf(job.jobNumber);
    QCOMPARE(saved.count(QStringLiteral("INSERT INTO")), 6);
    for (const SystemPick& system : job.systems)
        for (const QString& text : {system.storedType.isEmpty() ? system.type : system.storedType,
                                    system.model, system.furnaceModel})
            QVERIFY2(text.isEmpty() || saved.contains("'" + text + "'"), qPrintable(text));
    if (qEnvironmentVariableIsSet("CORVALITH_SHOW_ROWS"))
        qInfo().noquote() << saved;

    const FixtureJob other =
        job.tempUnit == 0 ? otherJob("OTHER") : OpenJobWindow::fourSystemJob("OTHER");
    QVERIFY(w.enter(other));
    w.calculate();
    const int unit = otherUnitShown ? 1 - job.tempUnit : other.tempUnit;
    w.c().optTemp(unit)->setValue(true);

    QVERIFY(w.openDropping(job.jobNumber));
    QVERIFY(w.c().fropen->isHidden());
    QCOMPARE(w.c().txtcust(CustomerBox::JobNumber)->text(), job.jobNumber);
    QVERIFY(w.save());
    const QString again = w.rowsOf(job.jobNumber);
    if (again != saved) {
        const QStringList before = saved.split('\n');
        const QStringList after = again.split('\n');
        for (int line = 0; line < before.size() && line < after.size(); ++line) {
            if (before[line] == after[line])
                continue;
            const QStringList a = before[line].split(',');
            const QStringList b = after[line].split(',');
            QStringList changed;
            for (int i = 0; i < a.size() && i < b.size(); ++i)
                if (a[i] != b[i])
                    changed << QStringLiteral("value %1: %2 -> %3").arg(i).arg(a[i], b[i]);
            qWarning().noquote() << "row" << line << changed.join("; ");
        }
    }
    QCOMPARE(again, saved);
}

void JobOpenTest::windowAfterAnOpen_data() {
    QTest::addColumn<int>("shownBefore");
    for (int system = 0; system < 4; ++system)
        QTest::addRow("system %d shown before", system) << system;
}

// Whichever system was shown, the Open ends on Existing and comparison I with both flags clear,
// the finder hidden and the screen and records of the opened job.
void JobOpenTest::windowAfterAnOpen() {
    QFETCH(int, shownBefore);
    OpenJobWindow w;
    QVERIFY(w.loaded);
    QVERIFY(w.enterCalculateAndSave(OpenJobWindow::fourSystemJob("J-1")));
    const JobLocation location = JobGathering::location(w.c());
    std::array<JobSystemRecord, 4> records;
    for (int column = 0; column < 4; ++column)
        records[column] = JobGathering::system(w.s(), column);
    const QList<qint32> hours(w.s().binHours.begin(), w.s().binHours.end());
    const JobRoi roi = JobGathering::roi(w.c(), w.s());

    QVERIFY(w.enter(otherJob("J-2")));
    w.calculate();
    w.c().optsys(shownBefore)->setValue(true);
    // The user looks at comparison III while the finder is shown: the Compare tick still
    // lands on comparison I, and III keeps its own.
    QVERIFY(w.openDropping("J-1", [&] { w.c().optcomp(2)->setValue(true); }));

    QVERIFY(w.c().fropen->isHidden());
    QVERIFY(!w.s().SystemLoadInProgress());
    QVERIFY(!w.s().JobLoadInProgress());
    QVERIFY(w.c().optsys(SystemOption::Existing)->value());
    QCOMPARE(w.s().currentSystem.column(), 0);
    QVERIFY(w.c().optcomp(0)->value());
    QCOMPARE(w.s().currentComparison, 1);
    QCOMPARE(JobGathering::location(w.c()), location);
    for (int column = 0; column < 4; ++column)
        for (int field : JobSchema::systemFields())
            QVERIFY2(
                w.s().records.field(field, column) == records[column][field],
                qPrintable(QStringLiteral("system %1 field %2: %3, not %4")
                               .arg(column)
                               .arg(field)
                               .arg(w.s().records.field(field, column), records[column][field])));
    QCOMPARE(QList<qint32>(w.s().binHours.begin(), w.s().binHours.end()), hours);
    QCOMPARE(JobGathering::roi(w.c(), w.s()), roi);
    // The editor shows Existing's own record.
    QCOMPARE(w.c().cmbfuel(FuelCombo::OutdoorType)->text(), records[0][8]);
    QCOMPARE(w.c().fpdseer(SeerBox::Seer)->text(), records[0][31]);
}

// After an Open the "ROI" tab shows the opened job's comparison I and results, and the job
// summary's 128 keys and the comparisons' 27 are that job's, not the job shown before.
void JobOpenTest::comparisonsAndSummaryAreTheOpenedJobs() {
    OpenJobWindow w;
    QVERIFY(w.loaded);
    const FixtureJob job = OpenJobWindow::fourSystemJob("J-1");
    QVERIFY(w.enter(job));
    w.calculate();
    w.c().optcomp(0)->setValue(true);
    QVERIFY(w.save());
    const QStringList summary = w.summary();
    QStringList results;
    for (int box : {6, 7, 8})
        results << w.c().fpccost(box)->text();
    for (int box : w.c().fpdroi.indexes())
        results << w.c().fpdroi(box)->text();
    const QString from = w.c().cmbcpr(0)->text();
    const QString to = w.c().cmbcpr(1)->text();
    const QString installed = w.c().fpccost(CostBox::InstallationTo)->text();
    QVERIFY(w.c().fpccost(CostBox::Savings)->value() != 0); // comparison I has savings
    QVERIFY(w.c().fpdroi(RoiBox::Roi)->value() != 0);       // and an ROI
    QCOMPARE(to, QStringLiteral("System I"));
    QCOMPARE(installed, QStringLiteral("7500"));

    QVERIFY(w.enter(otherJob("J-2")));
    w.calculate();
    QVERIFY(w.summary() != summary);
    QVERIFY(w.openDropping("J-1"));

    QCOMPARE(w.c().cmbcpr(0)->text(), from);
    QCOMPARE(w.c().cmbcpr(1)->text(), to);
    QCOMPARE(w.c().fpccost(CostBox::InstallationTo)->text(), installed);
    QCOMPARE(w.c().chkdata(DataCheck::Compare)->value(), 1);
    QStringList shown;
    for (int box : {6, 7, 8})
        shown << w.c().fpccost(box)->text();
    for (int box : w.c().fpdroi.indexes())
        shown << w.c().fpdroi(box)->text();
    QCOMPARE(shown, results);
    QCOMPARE(w.summary(), summary);
    // Savings calculator figures are never another job's.
    for (const QString& key : SummaryKeys::savingsCalculatorKeys())
        QVERIFY2(w.world.settings().read(SummaryKeys::section(), key).isEmpty(), qPrintable(key));
}

// Systems typed into the editor, whose units the equipment databases lack (the four-system
// fixture): the loaders the Open runs find nothing, and no system, System III included, loses
// its stored ratings to them.
void JobOpenTest::typedSystemsKeepTheirRatings() {
    OpenJobWindow w;
    QVERIFY(w.loaded);
    FourSystemJob job(w.c(), w.s(), w.dialogs());
    job.enter();
    w.c().txtcust(CustomerBox::JobNumber)->setText("J-4S");
    job.calculate();
    QVERIFY(w.save());
    const auto saved = JobStore(w.world.dataFolder()).load("J-4S");
    QVERIFY(saved);
    QVERIFY(w.enter(otherJob("J-2")));
    w.calculate();
    QVERIFY(w.openDropping("J-4S"));
    // The ratings and choices the user typed; the costs are recalculated.
    QStringList changed;
    for (int column = 0; column < 4; ++column)
        for (int field : JobSchema::systemFields()) {
            // Costs, balance points and COPs are worked out again by "Calculate" (from stage
            // tables the job does not keep).
            if ((field >= 48 && field <= 55) || (field >= 59 && field <= 62) || field == 27)
                continue;
            if (w.s().records.field(field, column) != saved->systems[column][field])
                changed << QStringLiteral("system %1 field %2: %3, not %4")
                               .arg(column)
                               .arg(field)
                               .arg(w.s().records.field(field, column),
                                    saved->systems[column][field]);
        }
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join("\n")));
}

// What older or foreign rows hold: another gas unit keeps the job's BTU content, empty factors,
// and a Job# twice in a table gives the first row.
void JobOpenTest::storedEdgeCases() {
    OpenJobWindow w;
    QVERIFY(w.loaded);
    QVERIFY(w.enterCalculateAndSave(OpenJobWindow::fourSystemJob("J-1")));
    {
        Database db = Database::open(w.world.dataFile("custdata.mdb"), Database::Mode::ReadWrite);
        db.execute("UPDATE location SET gasunit = '2', therm = '950000', cfactor = NULL, "
                   "cgfactor = NULL, loss = '40000', gain = '25000' WHERE jobnumber = 'J-1'");
        db.execute("INSERT INTO sys1 (jobnumber, sys8) VALUES ('j-1', 'None')");
    }
    w.c().optGas(0)->setValue(true);
    QVERIFY(w.open("J-1"));
    QVERIFY(w.c().optGas(2)->value());
    QCOMPARE(w.c().fpdopt(OptBox::GasBtu)->text(), QStringLiteral("950000"));
    QCOMPARE(w.c().fpdopt(OptBox::HeatGainCfactor)->text(), QStringLiteral("1"));
    QVERIFY(w.c().fpdopt(OptBox::HeatLossCfactor)->isEmpty());
    QCOMPARE(w.c().fpdopt(OptBox::HeatGainCorrected)->value(), 25000.0);
    QCOMPARE(w.c().txtcust(CustomerBox::Name)->text(), QStringLiteral("Ada Brook"));
    QCOMPARE(w.s().records.field(8, 1), names::AirToAir);
}

void JobOpenTest::correctedLoadsAsTyped_data() {
    QTest::addColumn<QString>("stored");
    QTest::newRow("every figure") << "loss = '40000', cfactor = '1.2', gain = '25000', "
                                     "cgfactor = '0.9'";
    QTest::newRow("no loss Cfactor") << "loss = '40000', cfactor = NULL, gain = '25000'";
    QTest::newRow("no loads") << "loss = NULL, cfactor = '1.2', gain = NULL, cgfactor = '0.9'";
}

// An opened job shows the corrected loads that typing its loads and Cfactors shows: an empty
// input leaves the corrected box empty either way.
void JobOpenTest::correctedLoadsAsTyped() {
    QFETCH(QString, stored);
    OpenJobWindow w;
    QVERIFY(w.loaded);
    QVERIFY(w.enterCalculateAndSave(OpenJobWindow::fourSystemJob("J-1")));
    {
        Database db = Database::open(w.world.dataFile("custdata.mdb"), Database::Mode::ReadWrite);
        db.execute(QStringLiteral("UPDATE location SET %1 WHERE jobnumber = 'J-1'").arg(stored));
    }
    QVERIFY(w.open("J-1"));
    auto& c = w.c();
    const int inputs[] = {OptBox::HeatLoss, OptBox::HeatLossCfactor, OptBox::HeatGain,
                          OptBox::HeatGainCfactor};
    const auto corrected = [&] {
        return QStringList{c.fpdopt(OptBox::HeatLossCorrected)->text(),
                           c.fpdopt(OptBox::HeatGainCorrected)->text()};
    };
    const QStringList opened = corrected();

    c.SSTab1->setCurrentTab(1);
    w.body().show();
    w.body().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.body()));
    for (int box : inputs) {
        NumberBox* input = c.fpdopt(box);
        const QString text = input->text();
        for (const QString& typed : {QStringLiteral("7"), text}) {
            input->setFocus(Qt::TabFocusReason);
            input->editor()->selectAll();
            QTest::keyClick(input->editor(), Qt::Key_Delete);
            QTest::keyClicks(input->editor(), typed);
            c.fpdopt(OptBox::CoolingDesign)->setFocus(Qt::TabFocusReason);
        }
        QCOMPARE(input->text(), text);
    }
    QCOMPARE(opened, corrected());
}

// Shown to a tenth of a degree Celsius, a stored whole °F comes back unchanged at the next save;
// whole degrees would turn 33 °F into 1 °C and save it as 34 °F.
void JobOpenTest::celsiusDesignTemperaturesKeepTheirDegree() {
    OpenJobWindow w;
    QVERIFY(w.loaded);
    QVERIFY(w.enter(otherJob("J-C")));
    QVERIFY(w.save());
    {
        Database db = Database::open(w.world.dataFile("custdata.mdb"), Database::Mode::ReadWrite);
        db.execute("UPDATE location SET outclg = 33, outhtg = -4 WHERE jobnumber = 'J-C'");
    }
    QVERIFY(w.enter(OpenJobWindow::fourSystemJob("J-F")));
    QVERIFY(w.openDropping("J-C"));
    QVERIFY(w.c().optTemp(1)->value());
    QCOMPARE(w.c().fpdopt(OptBox::CoolingDesign)->text(), QStringLiteral("0.6"));
    QCOMPARE(w.c().fpdopt(OptBox::HeatingDesign)->text(), QStringLiteral("-20"));
    QVERIFY(w.save());
    const auto saved = JobStore(w.world.dataFolder()).load("J-C");
    QCOMPARE(saved->location.outclg, 33.0);
    QCOMPARE(saved->location.outhtg, -4.0);
}

void JobOpenTest::refusalsChangeNothing_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("message");
    QTest::newRow("no selection") << QString() << "Please select the job to open in the list.";
    QTest::newRow("unit code outside its options")
        << "UPDATE location SET tempunit = '7'"
        << "Job# J-1 cannot be opened: column tempunit of table location holds \"7\", which the "
           "window cannot show.";
    QTest::newRow("empty start cooling")
        << "UPDATE location SET startAC = NULL"
        << "Job# J-1 cannot be opened: column startAC of table location holds \"\", which the "
           "window cannot show.";
    QTest::newRow("a SEER that is no number")
        << "UPDATE sys2 SET sys31 = 'high'"
        << "Job# J-1 cannot be opened: column sys31 of table sys2 holds \"high\", which the "
           "window cannot show.";
    QTest::newRow("a fuel the list lacks")
        << "UPDATE sys0 SET sys7 = 'Coal'"
        << "Job# J-1 cannot be opened: column sys7 of table sys0 holds \"Coal\", which the "
           "window cannot show.";
}

void JobOpenTest::refusalsChangeNothing() {
    QFETCH(QString, sql);
    QFETCH(QString, message);
    OpenJobWindow w;
    QVERIFY(w.loaded);
    QVERIFY(w.enter(OpenJobWindow::fourSystemJob("J-1")));
    QVERIFY(w.save());
    QVERIFY(w.enter(otherJob("J-2")));
    const JobLocation before = JobGathering::location(w.c());
    const JobSystemRecord existing = JobGathering::system(w.s(), 0);
    w.dialogs().setFailTest(true);
    w.c().ActiveBar1->clickTool(QStringLiteral("mnuopen"));
    if (!sql.isEmpty()) {
        Database db = Database::open(w.world.dataFile("custdata.mdb"), Database::Mode::ReadWrite);
        db.execute(sql + " WHERE jobnumber = 'J-1'");
        w.c().vsffind->setRowSelected(1, true);
    }
    w.dialogs().expectMessage(message);
    w.c().vbtclose(0)->click();
    QVERIFY_ANSWERED(w.dialogs());
    QVERIFY(!w.c().fropen->isHidden());
    QCOMPARE(JobGathering::location(w.c()), before);
    QCOMPARE(JobGathering::system(w.s(), 0), existing);
    QVERIFY(!w.s().SystemLoadInProgress());
    QVERIFY(!w.s().JobLoadInProgress());
}

// A job without its System II and roi rows opens those parts empty, never with the job shown
// before, and says so once; a Job# without a location row is not found and changes nothing.
void JobOpenTest::missingRowsOpenEmpty() {
    OpenJobWindow w;
    QVERIFY(w.loaded);
    QVERIFY(w.enterCalculateAndSave(OpenJobWindow::fourSystemJob("J-1")));
    {
        Database db = Database::open(w.world.dataFile("custdata.mdb"), Database::Mode::ReadWrite);
        db.execute("DELETE FROM sys2 WHERE jobnumber = 'J-1'");
        db.execute("DELETE FROM roi WHERE jobnumber = 'J-1'");
        db.execute("INSERT INTO sys0 (jobnumber) VALUES ('GONE')");
    }
    QVERIFY(w.enter(otherJob("J-2")));
    w.calculate();
    w.c().ActiveBar1->clickTool(QStringLiteral("mnuopen"));
    w.dialogs().setFailTest(true);
    // A job deleted since the finder was filled.
    w.c().vsffind->addRows({{"GONE", "", ""}});
    w.c().vsffind->setRowSelected(w.c().vsffind->rows() - 1, true);
    w.dialogs().expectMessage("Job# GONE was not found.");
    w.c().vbtclose(0)->click();
    QVERIFY_ANSWERED(w.dialogs());
    QCOMPARE(w.c().txtcust(CustomerBox::JobNumber)->text(), QStringLiteral("J-2"));

    w.dialogs().setFailTest(false);
    w.dialogs().expectMessage(MainWindowJobs::SaveQuestion, MessageAnswer::No);
    w.dialogs().expectMessage(
        "Job# J-1 has nothing saved for System II, the ROI: those parts were opened empty.");
    QVERIFY(w.open("J-1"));
    QVERIFY_ANSWERED(w.dialogs());
    QVERIFY(w.c().fropen->isHidden());
    QCOMPARE(w.s().records.field(8, 2), QString());
    QCOMPARE(w.s().records.field(31, 2), QString());
    QCOMPARE(w.c().fpdroi(RoiBox::IncomeRate)->text(), QString());
    for (int n = 1; n <= 3; ++n)
        QCOMPARE(w.s().comparisons.cell(5, n), QStringLiteral("0"));
    QCOMPARE(w.c().chkdata(DataCheck::Compare)->value(), 0);
    for (int entry = 4; entry < 8; ++entry)
        QCOMPARE(w.s().roiCosts[entry], 0);
    QCOMPARE(w.s().records.field(8, 1), names::AirToAir);
}

// An equipment database that cannot be opened midway: the error is shown, the job is said to be
// only partly loaded, both flags are clear and the finder stays.
void JobOpenTest::failureMidwayIsToldAsAPartialLoad() {
    OpenJobWindow w;
    QVERIFY(w.loaded);
    QVERIFY(w.enterCalculateAndSave(OpenJobWindow::fourSystemJob("J-1")));
    QVERIFY(w.enter(otherJob("J-2")));
    QVERIFY(QFile::remove(w.world.dataFile("manualdata.mdb")));
    const qsizetype before = w.dialogs().prompts().size();
    QVERIFY(!w.openDropping("J-1"));
    QStringList texts;
    for (const auto& prompt : w.dialogs().prompts().mid(before))
        texts << prompt.text;
    QVERIFY2(texts.contains("Job# J-1 is only partly loaded: please open it again."),
             qPrintable(texts.join(" | ")));
    QVERIFY(!w.c().fropen->isHidden());
    QVERIFY(!w.s().SystemLoadInProgress());
    QVERIFY(!w.s().JobLoadInProgress());
}

void JobOpenTest::partlyLoadedJobKeepsNothingOfTheJobBefore_data() {
    // Each file the Open stops at, so it stops at another system or step.
    QTest::addColumn<QString>("missing");
    for (const char* file :
         {"manualdata.mdb", "furnace.mdb", "gasdata.mdb", "data1.mdb", "equipdata.mdb"})
        QTest::newRow(file) << QString::fromLatin1(file);
}

// A job loaded only in part shows nothing of the job on screen before it: its pick lists and
// equipment lists are those a program just started shows after the same partial Open.
void JobOpenTest::partlyLoadedJobKeepsNothingOfTheJobBefore() {
    QFETCH(QString, missing);
    OpenJobWindow w;
    QVERIFY(w.loaded);
    QVERIFY(w.enterCalculateAndSave(OpenJobWindow::fourSystemJob("J-1")));
    QVERIFY(w.enter(otherJob("J-2")));
    FreshProgram fresh(w.world.dataFolder(), w.world.settingsPath());
    QVERIFY(fresh.started());
    QVERIFY(QFile::remove(w.world.dataFile(missing)));
    QVERIFY(QFile::remove(fresh.dataFolder() + QLatin1Char('/') + missing));
    QVERIFY(!w.openDropping("J-1"));
    QVERIFY(!fresh.open("J-1").isEmpty());
    for (int slot = 0; slot < 4; ++slot)
        QVERIFY2(w.s().pickLists[slot] == fresh.s().pickLists[slot],
                 qPrintable(QStringLiteral("pick lists of system %1").arg(slot)));
    for (const int combo : w.s().freshLoad.comboItems.keys())
        QVERIFY2(w.c().cmbfuel(combo)->items() == fresh.c().cmbfuel(combo)->items(),
                 qPrintable(QStringLiteral("cmbfuel(%1): %2 against %3")
                                .arg(combo)
                                .arg(w.c().cmbfuel(combo)->items().join('|'),
                                     fresh.c().cmbfuel(combo)->items().join('|'))));
}

// The summary's writers run in the Open, and the settings file is replaced once for all of them:
// a folder that cannot be written is told once, the file keeps its bytes and the job is open.
void JobOpenTest::summaryThatCannotBeWrittenIsToldOnce() {
    OpenJobWindow w;
    QVERIFY(w.loaded);
    QVERIFY(w.enterCalculateAndSave(OpenJobWindow::fourSystemJob("J-1")));
    QVERIFY(w.enter(otherJob("J-2")));
    w.calculate();
    const QByteArray bytes = w.world.settingsBytes();
    QVERIFY(!bytes.isEmpty());
    const qsizetype before = w.dialogs().prompts().size();
    {
        ReadOnlyFolder readOnly(QFileInfo(w.world.settingsPath()).absolutePath());
        QVERIFY(!readOnly.writable());
        QVERIFY(w.openDropping("J-1"));
    }
    int told = 0;
    for (const auto& prompt : w.dialogs().prompts().mid(before))
        if (prompt.text.startsWith("The job summary could not be written to " +
                                   w.world.settingsPath() + "."))
            ++told;
    QCOMPARE(told, 1);
    QCOMPARE(w.world.settingsBytes(), bytes);
    QVERIFY(w.c().fropen->isHidden());
    QCOMPARE(w.c().txtcust(CustomerBox::JobNumber)->text(), QStringLiteral("J-1"));
}

void JobOpenTest::stationGoneStillOpens_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("city");
    QTest::addColumn<bool>("rowDeleted");
    QTest::newRow("a state no station has") << "ZZ"
                                            << "Atlantis" << false;
    QTest::newRow("a station deleted, its state kept") << "MN"
                                                       << "Duluth" << true;
}

// A station no longer in the bin database: the job opens with its own design temperatures,
// the lists fall back to the first station, whose bin hours the job is calculated with, and a
// message names both stations and says what was used.
void JobOpenTest::stationGoneStillOpens() {
    QFETCH(QString, state);
    QFETCH(QString, city);
    QFETCH(bool, rowDeleted);
    OpenJobWindow w;
    QVERIFY(w.loaded);
    QVERIFY(w.enterCalculateAndSave(OpenJobWindow::fourSystemJob("J-1")));
    const QString cooling = w.c().fpdopt(OptBox::CoolingDesign)->text();
    const QString heating = w.c().fpdopt(OptBox::HeatingDesign)->text();
    {
        Database db = Database::open(w.world.dataFile("custdata.mdb"), Database::Mode::ReadWrite);
        db.execute("UPDATE location SET city = ?, state = ? WHERE jobnumber = 'J-1'",
                   {city, state});
    }
    if (rowDeleted) {
        // Deleted while the program runs: the lists still offer it.
        QVERIFY(w.c().cmbbindata(1)->items().contains(state));
        Database db = Database::open(w.world.dataFile("wbin.mdb"), Database::Mode::ReadWrite);
        QCOMPARE(db.execute("DELETE FROM bindata WHERE state = ? AND city = ?", {state, city}), 1);
    }
    QVERIFY(w.enter(otherJob("J-2")));
    w.c().optTemp(0)->setValue(true);
    const QString firstState = w.c().cmbbindata(1)->itemText(0);
    const qsizetype before = w.dialogs().prompts().size();
    QVERIFY(w.openDropping("J-1"));
    QVERIFY(w.c().fropen->isHidden());
    QCOMPARE(w.c().cmbbindata(1)->text(), firstState);
    const QString firstCity = w.c().cmbbindata(0)->itemText(0);
    QCOMPARE(w.c().cmbbindata(0)->text(), firstCity);
    QCOMPARE(w.c().fpdopt(OptBox::CoolingDesign)->text(), cooling);
    QCOMPARE(w.c().fpdopt(OptBox::HeatingDesign)->text(), heating);
    const std::vector<Row> used = DataFolderDatabases(w.world.dataFolder())
                                      .open("wbin.mdb", Database::Mode::ReadOnly)
                                      .rows("SELECT \"-5\", \"40\", \"85\" FROM bindata WHERE "
                                            "state = ? AND city = ?",
                                            {firstState, firstCity});
    QCOMPARE(used.size(), size_t(1));
    QCOMPARE(w.s().binHours[7], used[0].text(0).toInt());
    QCOMPARE(w.s().binHours[16], used[0].text(1).toInt());
    QCOMPARE(w.s().binHours[25], used[0].text(2).toInt());
    const QString note =
        QStringLiteral("The weather station %1, %2 of Job# J-1 is no longer in the bin database: "
                       "the job was calculated with the bin hours of %3, %4 and its own design "
                       "temperatures. Pick the nearest station and click Calculate.")
            .arg(city, state, firstCity, firstState);
    QStringList said;
    for (const auto& prompt : w.dialogs().prompts().mid(before))
        said << prompt.text;
    QVERIFY2(said.contains(note), qPrintable(said.join(" | ")));
}

void JobOpenTest::screenshotsOfAFourSystemJob() {
    OpenJobWindow w;
    QVERIFY(w.loaded);
    FourSystemJob job(w.c(), w.s(), w.dialogs());
    job.enter();
    w.c().txtcust(CustomerBox::JobNumber)->setText("J-4S");
    w.c().txtcust(CustomerBox::Name)->setText("Ada Brook");
    w.c().txtcust(CustomerBox::Address)->setText("12 Elm Street");
    w.c().txtcust(CustomerBox::City)->setText("Columbus");
    w.c().txtcust(CustomerBox::State)->setText("OH");
    job.calculate();
    QVERIFY(w.save());
    QVERIFY(w.enter(otherJob("J-2")));
    w.calculate();
    QVERIFY(w.openDropping("J-4S"));
    w.body().show();
    const char* names[] = {"open-customer", "open-general", "open-unit"};
    for (int tab = 0; tab < 3; ++tab) {
        w.c().SSTab1->setCurrentTab(tab);
        QCoreApplication::processEvents();
        const QImage image = w.body().grab().toImage();
        QVERIFY(!image.isNull());
        const QString file = fileOf(QString::fromLatin1(names[tab]) + ".png");
        if (!file.isEmpty())
            QVERIFY(image.save(file));
    }
    QCOMPARE(w.c().txtcust(CustomerBox::Address)->text(), QStringLiteral("12 Elm Street"));
}

QTEST_MAIN(JobOpenTest)
#include "tst_jobopen.moc"
