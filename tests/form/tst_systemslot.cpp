// A system of the job by its record column, and the numbers the engine and the per-system
// tables give the same system; a column of no system refused.
#include "core/Error.h"
#include "form/MainWindowState.h"
#include "form/SystemSlot.h"

#include <QTest>

using namespace corvalith;

class TestSystemSlot : public QObject {
    Q_OBJECT

private slots:
    void numbers_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("engineCode");
        QTest::newRow("Existing") << 0 << 4 << int(engine::SystemCode::Existing);
        QTest::newRow("System I") << 1 << 1 << int(engine::SystemCode::SystemI);
        QTest::newRow("System II") << 2 << 2 << int(engine::SystemCode::SystemII);
        QTest::newRow("System III") << 3 << 3 << int(engine::SystemCode::SystemIII);
    }
    void numbers() {
        QFETCH(int, column);
        const SystemSlot system(column);
        QCOMPARE(system.column(), column);
        QTEST(system.code(), "code");
        QTEST(int(system.engineCode()), "engineCode");
        QCOMPARE(SystemSlot::all()[column], system);
    }

    void namedSystems() {
        QCOMPARE(SystemSlot(), SystemSlot::Existing);
        const SystemSlot named[] = {SystemSlot::Existing, SystemSlot::SystemI, SystemSlot::SystemII,
                                    SystemSlot::SystemIII};
        for (int column = 0; column < 4; ++column)
            QCOMPARE(named[column].column(), column);
    }

    // Each system has its own entry of every per-system table, as the engine numbers it.
    void tablesBySystem() {
        MainWindowState s;
        for (SystemSlot system : SystemSlot::all()) {
            s.runHours(system).cooling = system.column() + 1;
            s.fuelRates(system).price = system.column() + 1;
            s.stageTables(system).highCapacity[8] = QString::number(system.column() + 1);
        }
        // Existing last, System I to III first: the order the engine's codes give.
        const double byCode[] = {2, 3, 4, 1};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(s.runHourColumns[i].cooling, byCode[i]);
            QCOMPARE(s.fuelRateColumns[i].price, byCode[i]);
            QCOMPARE(s.stageTableColumns[i].highCapacity[8], QString::number(byCode[i]));
        }
    }

    void noSuchColumn() {
        for (int column : {-1, 4}) {
            try {
                [[maybe_unused]] const SystemSlot system(column);
                QFAIL(qPrintable(QString::number(column)));
            } catch (const Error& error) {
                QCOMPARE(error.number(), ErrorNumber::SubscriptOutOfRange);
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestSystemSlot)
#include "tst_systemslot.moc"
