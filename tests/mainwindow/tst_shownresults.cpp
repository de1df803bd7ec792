// Emptying the shown results after a calculation of four systems: every result is back as a
// freshly loaded window shows it, and no input moves.
#include "CalculateFixture.h"
#include "fixtures/FourSystemJob.h"
#include "fixtures/WindowDump.h"
#include "form/ShownResults.h"
#include "form/SystemRecordField.h"

#include <QSet>
#include <QtTest>
#include <algorithm>

using namespace corvalith;

class TestShownResults : public QObject {
    Q_OBJECT

    struct Window {
        CalculateFixture f;
        FourSystemJob job{f.c(), f.s(), f.world.dialogs()};
    };

private slots:
    void clearGivesTheFreshLoadsResults();
    void clearKeepsEveryInput();
    void comparisonResultsTakeTheRoiChart();
};

namespace {

// The dump without the entries the results own, so what is left are the inputs.
WindowDump::Entries inputsOf(const WindowDump::Entries& all, const WindowDump::Entries& results) {
    QSet<QString> owned;
    for (const auto& entry : results)
        owned.insert(entry.first);
    WindowDump::Entries inputs;
    for (const auto& entry : all)
        if (!owned.contains(entry.first))
            inputs.append(entry);
    return inputs;
}

} // namespace

void TestShownResults::clearGivesTheFreshLoadsResults() {
    Window w;
    QVERIFY(w.f.load());
    const WindowDump::Entries fresh = WindowDump::results(w.f.c(), w.f.s());
    w.job.enter();
    w.job.calculate();
    w.f.c().vbt1(7)->click(); // the cost charts
    QVERIFY_ANSWERED(w.f.world.dialogs());
    const WindowDump::Entries calculated = WindowDump::results(w.f.c(), w.f.s());
    // Every kind of result was there to be emptied.
    const auto value = [&](const QString& name) {
        for (const auto& [n, v] : calculated)
            if (n == name)
                return v;
        return QStringLiteral("(none)");
    };
    for (const char* name :
         {"vsfdata(2)[1]", "vsfdata(9)[1]", "record(48,3)", "fpcsys(0)", "fpdopt(12)"})
        QVERIFY2(value(QLatin1String(name)) != QStringLiteral("(none)") &&
                     !value(QLatin1String(name)).isEmpty(),
                 name);
    QVERIFY(value(QStringLiteral("runHours(4)")) != QStringLiteral("0 0 0"));
    QVERIFY(calculated != fresh);
    // Every chart was filled: the annual cost, the ROI and the cost-per-MBTUH chart.
    for (int chart : {1, 2, 3})
        QVERIFY2(w.f.c().MSChart1(chart)->rowCount() > 0, qPrintable(QString::number(chart)));

    ShownResults(w.f.body.context()).clear();
    const QString difference =
        WindowDump::firstDifference(fresh, WindowDump::results(w.f.c(), w.f.s()));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestShownResults::clearKeepsEveryInput() {
    Window w;
    QVERIFY(w.f.load());
    w.job.enter();
    w.job.calculate();
    QVERIFY_ANSWERED(w.f.world.dialogs());
    const auto inputs = [&] {
        const WindowDump::Entries results = WindowDump::results(w.f.c(), w.f.s());
        return inputsOf(WindowDump::controls(w.f.c()) + WindowDump::state(w.f.s()), results);
    };
    const WindowDump::Entries before = inputs();

    ShownResults(w.f.body.context()).clear();
    const QString difference = WindowDump::firstDifference(before, inputs());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QVERIFY_ANSWERED(w.f.world.dialogs());
}

// The comparisons' figures alone go when only what the comparisons read changes: their chart
// with them, the systems' costs kept.
void TestShownResults::comparisonResultsTakeTheRoiChart() {
    Window w;
    QVERIFY(w.f.load());
    w.job.enter();
    w.job.calculate();
    QVERIFY_ANSWERED(w.f.world.dialogs());
    QVERIFY(w.f.c().MSChart1(2)->rowCount() > 0);
    const QString heatingCost = w.f.s().records.field(SystemRecordField::htgcost, 1);
    QVERIFY(!heatingCost.isEmpty());

    ShownResults(w.f.body.context()).clearComparisonResults();
    QCOMPARE(w.f.c().MSChart1(2)->rowCount(), 0);
    QCOMPARE(w.f.c().MSChart1(2)->columnCount(), 0);
    QCOMPARE(w.f.s().records.field(SystemRecordField::htgcost, 1), heatingCost);
}

QTEST_MAIN(TestShownResults)
#include "tst_shownresults.moc"
