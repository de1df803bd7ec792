// An Open gives the whole window to the opened job: opened over another job, a job leaves the
// window, its records, grids, charts, savings calculator and job summary exactly as opened
// after a fresh start; a reopened job's lists give what a fresh entry gives; a report printed
// after an Open whose Calculate stopped carries none of the previous job's figures.
#include "SixJobs.h"
#include "fixtures/PdfText.h"
#include "fixtures/WindowDump.h"
#include "reports/MainWindowReportWindows.h"
#include "reports/frmyear.h"

#include <QtTest>

using namespace corvalith;

namespace {

MainWindowReportWindows& reportWindows(OpenJobWindow& w) {
    return dynamic_cast<MainWindowReportWindows&>(w.body().context().reportWindows());
}

// Loads the savings calculator, as the "Savings Calculator" button does.
frmyear& savingsCalculator(OpenJobWindow& w) {
    reportWindows(w).frmyear();
    return *reportWindows(w).savingsCalculator();
}

WindowDump::Entries fullDump(OpenJobWindow& w) {
    WindowDump::Entries entries = WindowDump::controls(w.c()) + WindowDump::state(w.s());
    if (frmyear* calculator = reportWindows(w).savingsCalculator())
        entries += WindowDump::savingsCalculator(calculator->controls());
    return entries + WindowDump::summaryKeys(w.world.settings());
}

// The figures a calculation gave System I: its cost fields and its two bin grids.
QStringList systemOneFigures(OpenJobWindow& w) {
    QStringList figures;
    for (int field = 48; field <= 55; ++field)
        figures << w.s().records.field(field, 1);
    for (int grid : {3, 6})
        for (int row = 1; row < w.c().vsfdata(grid)->rows(); ++row)
            for (int col = 0; col < w.c().vsfdata(grid)->cols(); ++col)
                figures << w.c().vsfdata(grid)->text(row, col);
    return figures;
}

} // namespace

class OpenReplacesJobTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void openedOverAnotherAsAfterAFreshStart_data();
    void openedOverAnotherAsAfterAFreshStart();
    void reopenedJobsListsGiveAFreshEntrysFigures();
    void reportAfterAStoppedCalculateHasNoPreviousFigures();

private:
    std::array<WindowDump::Entries, SixJobs::Count> m_afterStart;
};

// "Start, open B" for each job B, with the savings calculator loaded first.
void OpenReplacesJobTest::initTestCase() {
    QVERIFY(!SixJobs::database().isEmpty());
    for (int b = 0; b < SixJobs::Count; ++b) {
        OpenJobWindow w;
        QVERIFY(SixJobs::install(w));
        savingsCalculator(w);
        QVERIFY(w.open(SixJobs::number(b)));
        QVERIFY(w.c().fropen->isHidden());
        m_afterStart[b] = fullDump(w);
    }
    // The stopping job really stopped: its grids have no rows and no system has a cost.
    const auto& stopped = m_afterStart[SixJobs::StoppingJob];
    const auto entry = [&](const QString& name) {
        for (const auto& [n, value] : stopped)
            if (n == name)
                return value;
        return QStringLiteral("(missing)");
    };
    QCOMPARE(entry("vsfdata(2).size"), QStringLiteral("1x10"));
    for (int column = 0; column < 4; ++column)
        QCOMPARE(numbers::asNumber(entry(QStringLiteral("record(48,%1)").arg(column))), 0.0);
}

void OpenReplacesJobTest::openedOverAnotherAsAfterAFreshStart_data() {
    QTest::addColumn<int>("first");
    for (int a = 0; a < SixJobs::Count; ++a)
        QTest::newRow(qPrintable(SixJobs::number(a))) << a;
}

// For every ordered pair (A, B): "start, open A, open B" leaves what "start, open B" leaves.
// A's savings calculator is refreshed, so its boxes and keys hold A's figures before B opens.
void OpenReplacesJobTest::openedOverAnotherAsAfterAFreshStart() {
    QFETCH(int, first);
    for (int b = 0; b < SixJobs::Count; ++b) {
        if (b == first)
            continue;
        OpenJobWindow w;
        QVERIFY(SixJobs::install(w));
        frmyear& calculator = savingsCalculator(w);
        QVERIFY(w.open(SixJobs::number(first)));
        for (int refresh : {1, 3, 5})
            calculator.calculator().vbtyearClick(refresh);
        const qsizetype before = w.dialogs().prompts().size();
        QVERIFY(w.open(SixJobs::number(b)));
        // The job opened last was not changed: nothing asks to save it.
        for (qsizetype i = before; i < w.dialogs().prompts().size(); ++i)
            QVERIFY2(!w.dialogs().prompts()[i].text.contains(QStringLiteral("save this Job")),
                     qPrintable(w.dialogs().prompts()[i].text));
        const QString difference = WindowDump::firstDifference(m_afterStart[b], fullDump(w));
        QVERIFY2(difference.isEmpty(),
                 qPrintable(SixJobs::number(b) + QStringLiteral(" over ") + SixJobs::number(first) +
                            QStringLiteral(": ") + difference));
    }
}

// System I's model changed from its list after an Open over another job, then calculated,
// gives the figures of the same change made on a freshly entered job.
void OpenReplacesJobTest::reopenedJobsListsGiveAFreshEntrysFigures() {
    const FixtureJob job = OpenJobWindow::fourSystemJob(QStringLiteral("MODEL-1"));
    const auto changeModel = [](OpenJobWindow& w) {
        w.c().optsys(1)->setValue(true);
        QCOMPARE(w.c().cmbfuel(10)->text(), QStringLiteral("Sample Air Co."));
        QVERIFY(w.c().cmbfuel(10)->items().contains(QStringLiteral("Sample Air Co.")));
        QVERIFY(w.pick(w.c().cmbfuel(9), QStringLiteral("SHP15-36")));
        QVERIFY(w.pick(w.c().cmbfuel(11), w.c().cmbfuel(11)->items().last()));
        w.c().optsys(0)->setValue(true);
        w.calculate();
    };

    OpenJobWindow entered;
    QVERIFY(entered.loaded);
    QVERIFY(entered.enter(job));
    changeModel(entered);
    const QStringList expected = systemOneFigures(entered);
    QVERIFY(!expected.first().isEmpty());

    OpenJobWindow reopened;
    QVERIFY(SixJobs::install(reopened));
    QVERIFY(reopened.enterCalculateAndSave(job));
    QVERIFY(reopened.open(SixJobs::number(0)));
    QVERIFY(reopened.open(job.jobNumber));
    // System I's model list holds this maker's models only, each once.
    reopened.c().optsys(1)->setValue(true);
    const QStringList models = reopened.c().cmbfuel(9)->items();
    QVERIFY2(models.contains(QStringLiteral("SHP18-36")), qPrintable(models.join(", ")));
    QCOMPARE(QSet<QString>(models.begin(), models.end()).size(), models.size());
    changeModel(reopened);
    QCOMPARE(systemOneFigures(reopened), expected);
}

// A job that calculated, then one whose Calculate stops: the annual cost report printed now
// holds none of the first job's figures.
void OpenReplacesJobTest::reportAfterAStoppedCalculateHasNoPreviousFigures() {
    OpenJobWindow w;
    QVERIFY(SixJobs::install(w));
    w.calls.openReports = true;
    QVERIFY(w.open(SixJobs::number(0)));
    QStringList previous;
    for (int column = 0; column < 4; ++column)
        for (int field = 48; field <= 55; ++field)
            if (numbers::asNumber(w.s().records.field(field, column)) >= 100)
                previous << w.s().records.field(field, column);
    for (int column = 0; column < 4; ++column)
        if (w.s().annualCosts[column] >= 100)
            previous << QString::number(w.s().annualCosts[column]);
    QVERIFY(previous.size() >= 4);

    QVERIFY(w.open(SixJobs::number(SixJobs::StoppingJob)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("annual.pdf"));
    w.dialogs().expectPrinter(true, path);
    w.c().vbt1(4)->click();
    const PdfText pdf = PdfText::read(path);
    QVERIFY2(pdf.ok, qPrintable(pdf.error));
    const QStringList words = pdf.texts();
    const QString text = words.join(QLatin1Char(' '));
    QVERIFY(text.contains(QStringLiteral("Customer %1").arg(SixJobs::StoppingJob + 1)));
    for (const QString& figure : previous) {
        const double value = numbers::asNumber(figure);
        for (const QString& shown :
             {figure, QString::number(qRound(value)), numbers::currencyText(value),
              numbers::currencyText(value).mid(1), QLocale::c().toString(qRound(value))})
            QVERIFY2(!words.contains(shown), qPrintable(shown + QStringLiteral(" in: ") + text));
    }
}

QTEST_MAIN(OpenReplacesJobTest)
#include "tst_openreplacesjob.moc"
