// The job summary's keys: each writer's count, no key written by two writers, the kind a key is
// read as whatever its letter case, and a system column of no system refused.
#include "core/Error.h"
#include "form/SummaryKeys.h"

#include <QSet>
#include <QTest>

using namespace corvalith;
using Kind = SummaryKeys::Kind;

// Guards the naming scheme by which summary values are stored and read. One slot compares the
// three writers' key lists with each other, a data table maps sample keys to their kinds, and the
// last slot checks the prefixes and keys built from a system column or comparison number. The
// declaration here lets Kind be a data column.
Q_DECLARE_METATYPE(Kind)

class TestSummaryKeys : public QObject {
    Q_OBJECT

private slots:
    void eachKeyHasOneWriter() {
        const QStringList job = SummaryKeys::jobSummaryKeys();
        const QStringList roi = SummaryKeys::roiKeys();
        const QStringList savings = SummaryKeys::savingsCalculatorKeys();
        QCOMPARE(job.size(), 128);
        QCOMPARE(roi.size(), 27);
        QCOMPARE(savings.size(), 39);
        // Keys are compared in lower case, so two that differ only in case count as the same key.
        // A repeat inside one writer's own list fails as well.
        QSet<QString> seen;
        for (const QString& key : job + roi + savings) {
            QVERIFY2(!seen.contains(key.toLower()), qPrintable(key));
            seen.insert(key.toLower());
        }
    }

    void kindOf_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<Kind>("kind");
        // This row and the next differ only in the first letter, matching the sys1 and Sys1
        // prefixes checked in prefixes().
        QTest::newRow("equipment as written") << "sys1typeac" << Kind::Text;
        QTest::newRow("equipment as read") << "Sys1typeac" << Kind::Text;
        QTest::newRow("size") << "ECapacity" << Kind::Whole;
        QTest::newRow("heat pump") << "Sys3H47cop" << Kind::Text;
        QTest::newRow("cost, upper case") << "2SYSCOST" << Kind::Amount;
        QTest::newRow("motor") << "3motType" << Kind::Motor;
        QTest::newRow("job price") << "electhp" << Kind::Price;
        QTest::newRow("result") << "roi2" << Kind::Percent;
        QTest::newRow("payback") << "pay3" << Kind::Years;
        QTest::newRow("savings calculator") << "trm1" << Kind::Whole;
        // Text is also the answer for a key that is not recognised, so a Text result does not
        // prove that a key exists.
        QTest::newRow("no comparison 4") << "savings4" << Kind::Text;
        QTest::newRow("of no table") << "nosuchkey" << Kind::Text;
    }
    void kindOf() {
        QFETCH(QString, key);
        QTEST(SummaryKeys::kindOf(key), "kind");
    }

    void prefixes() {
        QCOMPARE(SummaryKeys::equipmentPrefix(1), QStringLiteral("sys1"));
        QCOMPARE(SummaryKeys::readerEquipmentPrefix(1), QStringLiteral("Sys1"));
        QCOMPARE(SummaryKeys::sizePrefix(0), QStringLiteral("E"));
        QCOMPARE(SummaryKeys::motorKey(0), QStringLiteral("ExistingMotor"));
        QCOMPARE(SummaryKeys::motorKey(3), QStringLiteral("3Motor"));
        // The number goes inside the key, not at its end: 2 gives comp2b.
        QCOMPARE(SummaryKeys::comparisonKey(SummaryKeys::Comparison[3], 2),
                 QStringLiteral("comp2b"));
        // Valid columns are 0 to 3, with 0 the existing system; these are the nearest values
        // outside.
        for (int column : {-1, 4}) {
            try {
                SummaryKeys::sizePrefix(column);
                QFAIL(qPrintable(QStringLiteral("column %1 was taken").arg(column)));
            } catch (const Error& error) {
                QCOMPARE(error.number(), ErrorNumber::SubscriptOutOfRange);
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestSummaryKeys)
#include "tst_summarykeys.moc"
