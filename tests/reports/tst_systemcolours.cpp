// Each system told apart alike in every chart that shows the systems: the annual cost, cost per
// MBTUH and fuel cost per bin charts of the "Graphs" tab (whose pictures the cost per MBTUH and
// cost per bin reports print), and the charts of the annual cost and operating hours reports.
#include "PrintedJobWindow.h"
#include "platform/chart/Chart.h"
#include "platform/report/ReportChart.h"
#include "reports/archartE.h"
#include "reports/arcophours.h"

#include <QMap>
#include <QtTest>

using namespace corvalith;

namespace {
const QStringList Systems{"Existing", "System I", "System II", "System III"};

// A shown series' system and whether it is the system's second (furnace) line, from its legend.
std::optional<std::pair<QString, bool>> systemOf(const QString& legend) {
    for (const QString& system : Systems) {
        if (legend == system || legend == system + QStringLiteral(" HP"))
            return std::pair{system, false};
        if (legend == system + QStringLiteral(" Furnace"))
            return std::pair{system, true};
    }
    return std::nullopt;
}

template <class R> Chart& reportChart(R& report) {
    report.prepare();
    return report.report().detail().chart(QStringLiteral("MSChart1")).chart();
}
} // namespace

class SystemColoursTest : public QObject {
    Q_OBJECT
private slots:
    void everyChartColoursAndNamesEachSystemAlike();
};

void SystemColoursTest::everyChartColoursAndNamesEachSystemAlike() {
    PrintedJobWindow w;
    QVERIFY(w.ready());
    w.reports().CalcCost();
    QVERIFY_ANSWERED(w.dialogs());
    archartE annual(w.inputs());
    arcophours hours(w.inputs());
    const QList<std::pair<const char*, const Chart*>> charts{
        {"annual cost", w.c().MSChart1(1)},
        {"cost per MBTUH", w.c().MSChart1(3)},
        {"fuel cost per bin", w.c().MSChart1(4)},
        {"annual cost report", &reportChart(annual)},
        {"operating hours report", &reportChart(hours)}};

    QMap<QString, QColor> first;  // each system's colour where it was first seen
    QMap<QString, QColor> second; // its furnace line's
    for (const auto& [name, chart] : charts) {
        QSet<QString> seen;
        for (int series = 1; series <= chart->columnCount(); ++series) {
            if (!chart->isSeriesVisible(series))
                continue;
            const QString legend = chart->legendText(series);
            const auto system = systemOf(legend);
            QVERIFY2(system, qPrintable(QStringLiteral("%1: \"%2\"").arg(name, legend)));
            QMap<QString, QColor>& colours = system->second ? second : first;
            const QColor colour = chart->seriesColor(series);
            if (!colours.contains(system->first))
                colours.insert(system->first, colour);
            QVERIFY2(colours.value(system->first) == colour,
                     qPrintable(QStringLiteral("%1: %2 in %3, elsewhere %4")
                                    .arg(name, legend, colour.name(),
                                         colours.value(system->first).name())));
            seen.insert(legend);
        }
        QVERIFY2(seen.size() >= 2, name);
    }
    // Four systems, four colours; a furnace line in a lighter shade of its system's.
    QCOMPARE(first.keys(), (QList<QString>{"Existing", "System I", "System II", "System III"}));
    QSet<QRgb> distinct;
    for (const QColor& colour : first)
        distinct.insert(colour.rgb());
    QCOMPARE(distinct.size(), 4);
    for (auto it = second.begin(); it != second.end(); ++it) {
        QCOMPARE(it.value().hue(), first.value(it.key()).hue());
        QVERIFY(it.value().lightness() > first.value(it.key()).lightness());
    }
    QVERIFY(!second.isEmpty());

    const QString folder = qEnvironmentVariable("CORVALITH_SCREENSHOTS");
    if (!folder.isEmpty())
        for (const auto& [name, chart] : charts)
            QVERIFY(chart->picture(QSize(720, 480))
                        .save(folder + QStringLiteral("/chart-%1.png")
                                           .arg(QString::fromLatin1(name).replace(' ', '-'))));
}

QTEST_MAIN(SystemColoursTest)
#include "tst_systemcolours.moc"
