// An Open gives the whole window to the opened job: opened over another job, a job leaves the
// window, its records, lists, grids, charts, savings calculator and job summary exactly as
// opened after a fresh start; a reopened job's lists give what a fresh entry gives; reports
// printed after an Open whose Calculate stopped show the opened job and none of the previous
// job's figures.
#include "SixJobs.h"
#include "fixtures/PdfText.h"
#include "fixtures/WindowDump.h"
#include "form/FuelCombo.h"
#include "form/SystemOption.h"
#include "reports/MadeComparisons.h"
#include "reports/MainWindowReportWindows.h"
#include "reports/arcROI.h"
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

// Shows each system in turn, as the user does, from System I to Existing: the lists every
// combo offers there. A switch also keeps the lists of the system left. A maker or model
// shown is offered by its list, as the equipment's own choices are.
WindowDump::Entries listsOfEverySystem(OpenJobWindow& w) {
    WindowDump::Entries entries;
    for (int column : {1, 2, 3, 0}) {
        w.c().optsys(column)->setValue(true);
        for (int combo : w.c().cmbfuel.indexes())
            entries.append({QStringLiteral("system %1 cmbfuel(%2)").arg(column).arg(combo),
                            w.c().cmbfuel(combo)->items().join(QLatin1Char('|'))});
        // A system without an outdoor unit or a furnace has no lists to offer for it.
        const bool outdoor = w.c().cmbfuel(FuelCombo::OutdoorType)->text() != engine::names::None;
        const bool furnace = w.c().cmbfuel(FuelCombo::IndoorFuel)->text() != engine::names::None;
        for (const auto& [combo, offered] :
             {std::pair{10, outdoor}, std::pair{9, outdoor}, std::pair{14, furnace}}) {
            const ComboBox* list = w.c().cmbfuel(combo);
            if (offered && !list->text().isEmpty() && !list->items().contains(list->text()))
                entries.append(
                    {QStringLiteral("system %1 cmbfuel(%2) unlisted").arg(column).arg(combo),
                     list->text()});
        }
    }
    return entries;
}

// The unlisted makers and models of a list dump, empty when none.
QString unlisted(const WindowDump::Entries& lists) {
    QStringList names;
    for (const auto& [name, value] : lists)
        if (name.endsWith(QLatin1String("unlisted")))
            names << name + QLatin1Char(' ') + value;
    return names.join(QStringLiteral("; "));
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
    std::array<WindowDump::Entries, SixJobs::Count> m_listsAfterStart;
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
        m_listsAfterStart[b] = listsOfEverySystem(w);
        QVERIFY2(
            unlisted(m_listsAfterStart[b]).isEmpty(),
            qPrintable(SixJobs::number(b) + QStringLiteral(": ") + unlisted(m_listsAfterStart[b])));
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

// For every ordered pair (A, B): "start, open A, open B" leaves what "start, open B" leaves,
// and each of B's systems, shown, offers the lists it offers then. A's systems were shown and
// its savings calculator refreshed, so A's lists, boxes and keys are kept before B opens.
void OpenReplacesJobTest::openedOverAnotherAsAfterAFreshStart() {
    QFETCH(int, first);
    for (int b = 0; b < SixJobs::Count; ++b) {
        if (b == first)
            continue;
        OpenJobWindow w;
        QVERIFY(SixJobs::install(w));
        frmyear& calculator = savingsCalculator(w);
        QVERIFY(w.open(SixJobs::number(first)));
        listsOfEverySystem(w);
        for (int refresh : {1, 3, 5})
            calculator.calculator().vbtyearClick(refresh);
        const qsizetype before = w.dialogs().prompts().size();
        QVERIFY(w.open(SixJobs::number(b)));
        // The job opened last was not changed: nothing asks to save it.
        for (qsizetype i = before; i < w.dialogs().prompts().size(); ++i)
            QVERIFY2(!w.dialogs().prompts()[i].text.contains(QStringLiteral("save this Job")),
                     qPrintable(w.dialogs().prompts()[i].text));
        const QString opened = SixJobs::number(b) + QStringLiteral(" over ") +
                               SixJobs::number(first) + QStringLiteral(": ");
        const QString difference = WindowDump::firstDifference(m_afterStart[b], fullDump(w));
        QVERIFY2(difference.isEmpty(), qPrintable(opened + difference));
        const QString listDifference =
            WindowDump::firstDifference(m_listsAfterStart[b], listsOfEverySystem(w));
        QVERIFY2(listDifference.isEmpty(), qPrintable(opened + listDifference));
    }
}

// System I's model changed from its list after an Open over another job, then calculated,
// gives the figures of the same change made on a freshly entered job.
void OpenReplacesJobTest::reopenedJobsListsGiveAFreshEntrysFigures() {
    const FixtureJob job = OpenJobWindow::fourSystemJob(QStringLiteral("MODEL-1"));
    const auto changeModel = [](OpenJobWindow& w) {
        w.c().optsys(SystemOption::SystemI)->setValue(true);
        QCOMPARE(w.c().cmbfuel(FuelCombo::OutdoorMaker)->text(), QStringLiteral("Sample Air Co."));
        QVERIFY(w.c()
                    .cmbfuel(FuelCombo::OutdoorMaker)
                    ->items()
                    .contains(QStringLiteral("Sample Air Co.")));
        QVERIFY(w.pick(w.c().cmbfuel(FuelCombo::OutdoorModel), QStringLiteral("SHP15-36")));
        QVERIFY(w.pick(w.c().cmbfuel(FuelCombo::IndoorCoil),
                       w.c().cmbfuel(FuelCombo::IndoorCoil)->items().last()));
        w.c().optsys(SystemOption::Existing)->setValue(true);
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
    reopened.c().optsys(SystemOption::SystemI)->setValue(true);
    const QStringList models = reopened.c().cmbfuel(FuelCombo::OutdoorModel)->items();
    QVERIFY2(models.contains(QStringLiteral("SHP18-36")), qPrintable(models.join(", ")));
    QCOMPARE(QSet<QString>(models.begin(), models.end()).size(), models.size());
    changeModel(reopened);
    QCOMPARE(systemOneFigures(reopened), expected);
}

// A job that calculated, then one whose Calculate stops: the annual cost and ROI reports
// printed now show the opened job (its customer, systems and comparison costs) and none of the
// first job's figures.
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
    for (int n = 1; n <= 3; ++n) {
        const auto cell = [&](int row) { return w.s().comparisons.cell(row, n); };
        previous << cell(8) << cell(9) << cell(10) << cell(11)
                 << numbers::plainText(numbers::asNumber(cell(9)) - numbers::asNumber(cell(8)));
    }
    QVERIFY(previous.size() >= 19);
    QStringList previousRoi; // ROI and payback boxes, as the ROI report shows them
    for (int box = 0; box < 6; ++box)
        if (w.c().fpdroi(box)->value() > 0)
            previousRoi << w.c().fpdroi(box)->shownText();
    QVERIFY(previousRoi.size() >= 2);

    const QString opened = SixJobs::number(SixJobs::StoppingJob);
    QVERIFY(w.open(opened));
    const std::optional<Job> stored = JobStore(w.world.dataFolder()).load(opened);
    QVERIFY(stored);
    QTemporaryDir dir;
    const auto printed = [&](const QString& name, const std::function<void()>& print) {
        const QString path = dir.filePath(name + QStringLiteral(".pdf"));
        w.dialogs().expectPrinter(true, path);
        print();
        const PdfText pdf = PdfText::read(path);
        return pdf.ok ? pdf.texts() : QStringList{pdf.error};
    };
    const QStringList annual = printed(QStringLiteral("annual"), [&] { w.c().vbt1(4)->click(); });
    // Its button previews the ROI report; the report itself prints the same pages.
    const QStringList roi = printed(QStringLiteral("roi"), [&] {
        arcROI report(reportWindows(w).reportInputs());
        report.prepare();
        report.report().print();
    });
    QVERIFY_ANSWERED(w.dialogs());

    const QString customer = QStringLiteral("Customer %1").arg(SixJobs::StoppingJob + 1);
    const QString annualText = annual.join(QLatin1Char(' '));
    const QString roiText = roi.join(QLatin1Char(' '));
    QVERIFY2(annualText.contains(customer), qPrintable(annualText));
    for (const JobSystemRecord& system : stored->systems)
        QVERIFY2(annual.contains(system[9]),
                 qPrintable(system[9] + QStringLiteral(" not in: ") + annualText));
    // A comparison of a system the stopped Calculate left without costs is not made: it
    // prints no column.
    const ComparisonTable made = MadeComparisons(w.s().comparisons, w.s().records).table();
    int comparisons = 0;
    for (int n = 1; n <= ComparisonTable::ComparisonCount; ++n) {
        const JobComparison& comparison = stored->roi.comparisons[n - 1];
        if (comparison.compare != QLatin1String("1"))
            continue;
        ++comparisons;
        const QString cost =
            numbers::currencyText(numbers::asNumber(comparison.toInstallationCost) -
                                  numbers::asNumber(comparison.fromInstallationCost));
        QVERIFY2(roi.contains(cost) == (made.cell(5, n) == QLatin1String("1")),
                 qPrintable(cost + QStringLiteral(" in: ") + roiText));
    }
    QVERIFY(comparisons >= 1);

    for (const QString& figure : previous) {
        const double value = numbers::asNumber(figure);
        if (value < 100)
            continue;
        for (const QString& shown :
             {figure, QString::number(qRound(value)), numbers::currencyText(value),
              numbers::currencyText(value).mid(1), QLocale::c().toString(qRound(value))}) {
            QVERIFY2(!annual.contains(shown),
                     qPrintable(shown + QStringLiteral(" in: ") + annualText));
            QVERIFY2(!roi.contains(shown), qPrintable(shown + QStringLiteral(" in: ") + roiText));
        }
    }
    for (const QString& figure : previousRoi)
        QVERIFY2(!roi.contains(figure), qPrintable(figure + QStringLiteral(" in: ") + roiText));
}

QTEST_MAIN(OpenReplacesJobTest)
#include "tst_openreplacesjob.moc"
