// A Calculate looks the same files up for every system: it opens each file once, however many
// of its systems come from that file.
#include "OpenJobWindow.h"
#include "data/Database.h"
#include "engine/WorkedExamples.h"

#include <QtTest>

using namespace corvalith;

class TestCalculateOpens : public QObject {
    Q_OBJECT
private slots:
    void eachFileOpensOnce();
};

// System I and System II hold two heat pumps of one maker whose stage tables the window has
// not built: the calculation reloads each from the maker's file.
void TestCalculateOpens::eachFileOpensOnce() {
    namespace names = engine::names;
    OpenJobWindow w;
    QVERIFY(w.loaded);
    FixtureJob job = OpenJobWindow::fourSystemJob(QStringLiteral("OPENS-1"));
    job.systems[2] = {
        8,  names::AirToAir, "Sample Air Co.",     "SHP15-36", {}, names::DownToEbp, -1,
        11, names::NatGas,   "Sample Heating Co.", "SGF80-060"};
    QVERIFY(w.enter(job));
    for (SystemSlot system : {SystemSlot::SystemI, SystemSlot::SystemII})
        w.s().stageTables(system) = engine::worked::notAvailableTables();

    const quint64 before = Database::connectionsOpened();
    w.c().vbtopt(OptButton::Calculate)->click();
    const quint64 opened = Database::connectionsOpened() - before;

    for (SystemSlot system : {SystemSlot::SystemI, SystemSlot::SystemII})
        QVERIFY(w.s().stageTables(system).highCapacity[9] != QLatin1String("NA"));
    QVERIFY(!w.s().records.field(SystemRecordField::htgcost, 2).isEmpty());
    // The station's bins, the maker's heat pumps, and the furnaces the reloads look up beside
    // them: each file once.
    const QStringList files{"wbin.mdb", "data1.mdb", "manualdata.mdb", "gasdata.mdb"};
    QCOMPARE(opened, quint64(files.size()));
}

QTEST_MAIN(TestCalculateOpens)
#include "tst_calculateopens.moc"
