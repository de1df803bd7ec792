// Saving the job shown in the main window: what is read from which control, the walk through
// the systems, the questions and messages, and whether the job was written on every way out.
#include "core/Error.h"
#include "form/CustomerBox.h"
#include "form/OptBox.h"
#include "form/RoiBox.h"
#include "form/SystemOption.h"
#include "jobs/JobSaving.h"
#include "jobs/JobTestWindow.h"

#include <QTest>

using namespace corvalith;
using namespace corvalith::testing;

namespace {
const QString AlreadyExists = "Job# already exists, Do you wish to update existing data?";

// The table name is placed in the SQL text because a placeholder can only stand for a value; the
// job number is bound. Only the first match comes back, so a duplicate row would go unseen here,
// and jobRows is what reveals it.
Row rowOf(JobTestWindow& w, const QString& table, const QString& jobNumber) {
    Database db = w.database();
    return db.firstRow(QStringLiteral("SELECT * FROM \"%1\" WHERE jobnumber = ?").arg(table),
                       {jobNumber});
}

// Adds up the rows of the six tables whatever job they belong to. One saved job gives 6 and an
// untouched database gives 0, but the sum does not say which table a row is in.
int jobRows(JobTestWindow& w) {
    Database db = w.database();
    int rows = 0;
    for (const char* table : {"location", "sys0", "sys1", "sys2", "sys3", "roi"})
        rows += db.firstRow(QStringLiteral("SELECT count(*) FROM %1").arg(table)).value(0).toInt();
    return rows;
}

// Fills the controls with values that differ from one another, so a value found in the wrong
// column points to the control it came from: 0.09 typed into fpccost 16 must come back as
// winterkw, and 0.07 from fpccost 11 as hpkw. The job number is left to the caller.
void fillLocation(MainWindowControls& c) {
    for (int index : {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 24})
        c.txtcust(index)->setText(QStringLiteral("txt%1").arg(index));
    c.cmbbindata(1)->addItem("CO");
    c.cmbbindata(1)->setText("CO");
    c.cmbbindata(0)->addItem("Denver");
    c.cmbbindata(0)->setText("Denver");
    // With button 0 chosen the design temperatures are stored as typed, which is why 95.5 and -3
    // are expected back unchanged.
    c.optTemp(0)->setValue(true);
    c.fpdopt(OptBox::CoolingDesign)->setText("95.5");
    c.fpdopt(OptBox::HeatingDesign)->setText("-3");
    const std::pair<int, const char*> boxes[] = {
        {4, "3413"}, {5, "100000"}, {6, "91500"},  {7, "140000"}, {13, "1.1"},
        {16, "72"},  {18, "45000"}, {19, "30000"}, {20, "0.9"},   {22, "60"}};
    for (const auto& [index, text] : boxes)
        c.fpdopt(index)->setText(text);
    const std::pair<int, const char*> prices[] = {{0, "0.11"}, {16, "0.09"}, {11, "0.07"},
                                                  {1, "1.25"}, {2, "2.5"},   {3, "3.75"}};
    for (const auto& [index, text] : prices)
        c.fpccost(index)->setText(text);
    c.fpddate->setText("03/14/2024");
    c.fpdroi(RoiBox::IncomeRate)->setText("4.5");
    c.fpdroi(RoiBox::LoanRate)->setText("6.25");
}
} // namespace

// Each test builds its own JobTestWindow, sets the controls, queues the dialogs it expects and
// then calls SaveData. Results are read back from the database through rowOf and jobRows, and the
// order in which systems were shown is read from the window's switches list. Expected dialogs have
// to be queued before the save, with the answer to give where a question is asked.
class TestJobSave : public QObject {
    Q_OBJECT

private slots:
    void newJobWritesTheWindowIntoItsSixRows() {
        JobTestWindow w;
        fillLocation(w.c);
        w.c.txtcust(CustomerBox::JobNumber)->setText("J1");
        // Each value names its own place, so s2f64 can only come from field 64 of system 2.
        // Without that, a mix-up of systems or fields could still pass.
        for (int column = 0; column < 4; ++column) {
            for (int field = 0; field < 80; ++field)
                w.s.records.setField(field, column,
                                     QStringLiteral("s%1f%2").arg(column).arg(field));
        }
        // Row 5 is the name of the comparison and rows 6 to 11 go to its columns roi0 to roi5. For
        // example, c2r11 ends up in 2roi5 and c3r5 in compare3.
        for (int n = 1; n <= 3; ++n) {
            for (int row = 5; row <= 11; ++row)
                w.s.comparisons.setCell(row, n, QStringLiteral("c%1r%2").arg(n).arg(row));
        }
        // Eight different costs, because the columns do not follow the order of the list: 13, the
        // fourth, belongs in 3roi12, while 17, the last, belongs in 3roi11.
        w.s.roiCosts = {10, 11, 12, 13, 14, 15, 16, 17};
        // The model on the screen is written to field 9 of the shown system during the save. Using
        // the text that field already holds lets the sys9 check below be the same for all four
        // systems.
        w.screenModel = "s3f9";
        w.dialogs.expectMessage("Record Added");
        QVERIFY(JobSaving(w.context).SaveData());

        const Row l = rowOf(w, "location", "J1");
        const std::pair<const char*, const char*> texts[] = {
            {"custname", "txt0"},    {"address1", "txt1"},  {"address2", "txt2"},
            {"custcity", "txt3"},    {"custstate", "txt4"}, {"zip", "txt5"},
            {"homeph", "txt6"},      {"workph", "txt7"},    {"email", "txt8"},
            {"consultant", "txt11"}, {"notes", "txt24"},    {"jobnumber", "J1"},
            {"city", "Denver"},      {"state", "CO"},       {"watts", "3413"},
            {"therm", "100000"},     {"lpgal", "91500"},    {"oilgal", "140000"},
            {"loss", "45000"},       {"gain", "30000"},     {"summerkw", "0.11"},
            {"winterkw", "0.09"},    {"hpkw", "0.07"},      {"natgas", "1.25"},
            {"lpgas", "2.5"},        {"oil", "3.75"},       {"date", "03/14/2024"},
            {"tempunit", "0"},       {"gasunit", "0"},      {"liquidunit", "0"}};
        for (const auto& [column, text] : texts)
            QCOMPARE(l.value(column), QVariant(QString(text)));
        QCOMPARE(l.value("outclg").toDouble(), 95.5);
        QCOMPARE(l.value("outhtg").toDouble(), -3.0);
        QCOMPARE(l.value("cfactor").toDouble(), 1.1);
        QCOMPARE(l.value("cgfactor").toDouble(), 0.9);
        // Compared with an integer, not with text as in the table above: the typed "72" has to
        // arrive as the number 72.
        QCOMPARE(l.value("startAC"), QVariant(qlonglong(72)));
        QCOMPARE(l.value("stophtg"), QVariant(qlonglong(60)));

        for (int system = 0; system < 4; ++system) {
            const Row row = rowOf(w, QString("sys%1").arg(system), "J1");
            // Column numbers are not always field numbers: the column sys1 takes field 64, while
            // sys9 and sys79 take the fields of the same number.
            QCOMPARE(row.text("sys1"), QString("s%1f64").arg(system));
            QCOMPARE(row.text("sys79"), QString("s%1f79").arg(system));
            QCOMPARE(row.text("sys9"), QString("s%1f9").arg(system));
        }
        QCOMPARE(rowOf(w, "sys0", "J1").text("sys67"), QString("s0f67"));
        // Field 67 was filled for system 1 too, as s1f67, yet only sys0 keeps it; in the row of
        // sys1 the column must read as null.
        QVERIFY(rowOf(w, "sys1", "J1").isNull("sys67"));

        const Row roi = rowOf(w, "roi", "J1");
        QCOMPARE(roi.text("1roi0"), QString("c1r6"));
        QCOMPARE(roi.text("2roi5"), QString("c2r11"));
        QCOMPARE(roi.text("compare3"), QString("c3r5"));
        QCOMPARE(roi.text("inc"), QString("4.5"));
        QCOMPARE(roi.text("int"), QString("6.25"));
        QCOMPARE(roi.value("1roi10").toInt(), 10);
        QCOMPARE(roi.value("3roi12").toInt(), 13);
        QCOMPARE(roi.value("3roi11").toInt(), 17);
    }

    // Each system is shown before its row is written, so its screen reaches its record.
    void saveWalksTheSystemsBeforeWriting_data() {
        QTest::addColumn<int>("shown");
        QTest::addColumn<QList<int>>("switches");
        // The walk visits 0, 1, 2, 3 and so ends on System III. When another system is shown, a
        // switch to 3 comes first, so that the shown system is left before the walk begins; when
        // III is already shown, that extra switch is not made.
        QTest::newRow("System II shown") << 2 << QList<int>{3, 0, 1, 2, 3};
        QTest::newRow("System III shown") << 3 << QList<int>{0, 1, 2, 3};
        QTest::newRow("Existing shown") << 0 << QList<int>{3, 0, 1, 2, 3};
    }
    void saveWalksTheSystemsBeforeWriting() {
        QFETCH(int, shown);
        QFETCH(QList<int>, switches);
        JobTestWindow w(shown);
        w.c.txtcust(CustomerBox::JobNumber)->setText("J1");
        for (int column = 0; column < 4; ++column)
            w.s.records.setField(9, column, QStringLiteral("stored %1").arg(column));
        w.screenModel = "typed";
        w.dialogs.expectMessage("Record Added");
        JobSaving(w.context).SaveData();
        QCOMPARE(w.switches, switches);
        QVERIFY(w.c.optsys(SystemOption::SystemIII)->value());
        for (int system = 0; system < 4; ++system) {
            // Only the system that was on the screen may take the typed model. The other three
            // must keep their stored text, which fails if the screen is written to a record before
            // that record's system is shown.
            const QString expected = system == shown ? "typed" : QString("stored %1").arg(system);
            QCOMPARE(rowOf(w, QString("sys%1").arg(system), "J1").text("sys9"), expected);
        }
    }

    void designTemperaturesAreStoredInFahrenheit_data() {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("stored");
        QTest::newRow("Celsius 35") << true << "35" << 95.0;
        // With the fewest decimals that give the tenth of a degree Celsius back.
        QTest::newRow("Celsius whole °F") << true << "0.6" << 33.0;
        // 21.3 °C is 70.34 °F. A whole 70 would come back as 21.1, so one decimal is kept: 70.3
        // gives 21.28, shown as 21.3. In the row above, 33.08 can become 33, because 33 gives
        // 0.56, shown as 0.6.
        QTest::newRow("Celsius in tenths") << true << "21.3" << 70.3;
        QTest::newRow("Celsius below 0 °F") << true << "-17.5" << 0.5;
        // 70.3994 °F becomes 70.4, not the 70.3 of 21.3 °C, so the typed value is converted before
        // any rounding to tenths.
        QTest::newRow("Celsius beyond tenths") << true << "21.333" << 70.4;
        QTest::newRow("Celsius below 0 °C") << true << "-15.2" << 4.6;
        // An empty box counts as 0 in the chosen unit, which is 32 °F here and 0 °F in the last
        // row.
        QTest::newRow("Celsius empty") << true << "" << 32.0;
        QTest::newRow("Fahrenheit unrounded") << false << "95.5" << 95.5;
        QTest::newRow("Fahrenheit empty") << false << "" << 0.0;
    }
    void designTemperaturesAreStoredInFahrenheit() {
        QFETCH(bool, celsius);
        QFETCH(QString, shown);
        QFETCH(double, stored);
        JobTestWindow w;
        w.c.optTemp(celsius ? 1 : 0)->setValue(true);
        w.c.fpdopt(OptBox::CoolingDesign)->setText(shown);
        w.c.fpdopt(OptBox::HeatingDesign)->setText(shown);
        w.c.txtcust(CustomerBox::JobNumber)->setText("T1");
        w.dialogs.expectMessage("Record Added");
        JobSaving(w.context).SaveData();
        const Row l = rowOf(w, "location", "T1");
        QCOMPARE(l.value("outclg").toDouble(), stored);
        QCOMPARE(l.value("outhtg").toDouble(), stored);
        QCOMPARE(l.text("tempunit"), QString(celsius ? "1" : "0"));
    }

    void unitCodes_data() {
        QTest::addColumn<int>("gas");
        QTest::addColumn<int>("liquid");
        // Together the rows cover every gas and liquid code used here, though not every pair. The
        // index of the chosen button is what gets stored, as text.
        QTest::newRow("Therm, Gallon") << 0 << 0;
        QTest::newRow("Cu. Ft., Liter") << 1 << 1;
        QTest::newRow("Gigajoule, Gallon") << 2 << 0;
    }
    void unitCodes() {
        QFETCH(int, gas);
        QFETCH(int, liquid);
        JobTestWindow w;
        w.c.optGas(gas)->setValue(true);
        w.c.optLiquid(liquid)->setValue(true);
        w.c.txtcust(CustomerBox::JobNumber)->setText("U1");
        w.dialogs.expectMessage("Record Added");
        JobSaving(w.context).SaveData();
        const Row l = rowOf(w, "location", "U1");
        QCOMPARE(l.text("gasunit"), QString::number(gas));
        QCOMPARE(l.text("liquidunit"), QString::number(liquid));
    }

    void emptyBoxesAreStoredAsEmptyText() {
        JobTestWindow w;
        w.c.txtcust(CustomerBox::JobNumber)->setText("E1");
        w.dialogs.expectMessage("Record Added");
        JobSaving(w.context).SaveData();
        const Row l = rowOf(w, "location", "E1");
        for (const char* column :
             {"custname", "notes", "email", "date", "summerkw", "loss", "city"}) {
            // Null and empty text are checked separately, and the column name is passed as the
            // message so that a failure inside the loop says which column it was.
            QVERIFY2(!l.isNull(column), column);
            QCOMPARE(l.text(column), QString());
        }
        QVERIFY(!rowOf(w, "sys2", "E1").isNull("sys31"));
        QVERIFY(!rowOf(w, "roi", "E1").isNull("inc"));
    }

    void emptyOrBlankJobNumberIsRefused_data() {
        QTest::addColumn<QString>("jobNumber");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << QString("  ");
    }
    void emptyOrBlankJobNumberIsRefused() {
        QFETCH(QString, jobNumber);
        JobTestWindow w(2);
        w.c.txtcust(CustomerBox::JobNumber)->setText(jobNumber);
        w.dialogs.expectMessage("You must enter a job number!");
        QVERIFY(!JobSaving(w.context).SaveData());
        // An empty list shows that the number is checked before the walk starts, so a refused save
        // leaves System II on the screen.
        QVERIFY(w.switches.isEmpty());
        QCOMPARE(jobRows(w), 0);
    }

    void savingAgainAsksBeforeUpdating() {
        JobTestWindow w;
        w.c.txtcust(CustomerBox::JobNumber)->setText("J1");
        w.c.txtcust(CustomerBox::Name)->setText("First");
        w.dialogs.expectMessage("Record Added");
        JobSaving(w.context).SaveData();

        // No: nothing written, the shown system stays, and a close that asked stays open.
        w.c.txtcust(CustomerBox::Name)->setText("Second");
        w.c.optsys(SystemOption::SystemI)->setValue(true);
        w.switches.clear();
        w.dialogs.expectMessage(AlreadyExists, MessageAnswer::No);
        QVERIFY(!JobSaving(w.context).SaveData());
        // The question therefore comes before the walk: after No, no system has been switched and
        // the stored name is still "First".
        QVERIFY(w.switches.isEmpty());
        QCOMPARE(rowOf(w, "location", "J1").text("custname"), QString("First"));

        w.dialogs.expectMessage(AlreadyExists, MessageAnswer::Yes).expectMessage("Record Updated");
        QVERIFY(JobSaving(w.context).SaveData());
        QCOMPARE(rowOf(w, "location", "J1").text("custname"), QString("Second"));
        // Still six rows, so Yes replaced the job's rows and did not add a second set.
        QCOMPARE(jobRows(w), 6);
        const auto& prompts = w.dialogs.prompts();
        // Prompt 0 is the "Record Added" message of the first save, so prompt 1 is the question
        // that was answered with No.
        QCOMPARE(prompts[1].title, QString("Save Data"));
        QCOMPARE(prompts[1].buttons, MessageButtons::YesNo);
    }

    void typedInOtherCaseUpdatesTheStoredJob() {
        JobTestWindow w;
        w.c.txtcust(CustomerBox::JobNumber)->setText("AB12");
        w.dialogs.expectMessage("Record Added");
        JobSaving(w.context).SaveData();
        w.c.txtcust(CustomerBox::JobNumber)->setText("ab12");
        w.c.txtcust(CustomerBox::Name)->setText("Changed");
        w.dialogs.expectMessage(AlreadyExists, MessageAnswer::Yes).expectMessage("Record Updated");
        JobSaving(w.context).SaveData();
        QCOMPARE(jobRows(w), 6);
        const Row l = rowOf(w, "location", "AB12");
        // The job is found although "ab12" was typed, and the stored number keeps its first
        // spelling while the other columns take the new values.
        QCOMPARE(l.text("jobnumber"), QString("AB12"));
        QCOMPARE(l.text("custname"), QString("Changed"));
    }

    void failureInTheMiddleWritesNothingAndIsRaised() {
        JobTestWindow w;
        // ABORT undoes only the statement that failed and keeps earlier ones of the same
        // transaction. A total of 0 rows therefore needs the save itself to take back whatever it
        // wrote before reaching sys2. No dialog is queued, as the failure comes out as an
        // exception.
        w.database().execute(
            "CREATE TRIGGER fail BEFORE INSERT ON sys2 BEGIN SELECT RAISE(ABORT, 'refused'); END");
        w.c.txtcust(CustomerBox::JobNumber)->setText("J1");
        QVERIFY_THROWS_EXCEPTION(Error, JobSaving(w.context).SaveData());
        QCOMPARE(jobRows(w), 0);
    }

    void missingDatabaseIsRaised() {
        JobTestWindow w;
        // SQLite by default creates a missing file when it opens one, so this checks that the save
        // reports an error and does not start an empty database.
        QVERIFY(QFile::remove(w.databasePath()));
        w.c.txtcust(CustomerBox::JobNumber)->setText("J1");
        try {
            JobSaving(w.context).SaveData();
            // Without this line the test would pass when nothing is thrown. The try block is used
            // because the error's number is checked as well as its type.
            QFAIL("no error");
        } catch (const Error& error) {
            QCOMPARE(error.number(), 3024);
        }
    }
};

QTEST_MAIN(TestJobSave)
#include "tst_jobsave.moc"
