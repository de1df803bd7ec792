// The stage tables a job's systems were worked out with come back with the job, and only with
// the record they were saved with; so do the blower choices the window listed, with the four.
#include "data/Database.h"
#include "jobs/JobStore.h"
#include "jobs/JobStoreTesting.h"

#include <QTemporaryDir>
#include <QTest>

using namespace corvalith;
using namespace corvalith::testing;

namespace {

engine::StageTables tablesTagged(const QString& tag) {
    engine::StageTables tables;
    int n = 0;
    for (engine::StageTable* table :
         {&tables.highCapacity, &tables.highPower, &tables.lowCapacity, &tables.lowPower})
        for (QString& cell : table->cells)
            cell = n++ % 5 == 0 ? QStringLiteral("NA") : tag + QString::number(n / 3.0, 'g', 15);
    return tables;
}

} // namespace

class TestSavedStageTables : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    Database db() {
        return Database::open(m_dir.filePath(QStringLiteral("custdata.mdb")),
                              Database::Mode::ReadWrite);
    }

private slots:
    void init() { layJobDatabase(m_dir.path()); }
    void cleanup() { QFile::remove(m_dir.filePath(QStringLiteral("custdata.mdb"))); }

    void tablesComeBackWithTheirRecords() {
        JobStore store(m_dir.path());
        Job job = taggedJob(QStringLiteral("ST-1"));
        job.stageTables[0] = tablesTagged(QStringLiteral("1"));
        job.stageTables[2] = tablesTagged(QStringLiteral("2"));
        job.kwShown = {true, false};
        store.save(job);
        QCOMPARE(store.load(QStringLiteral("st-1"))->stageTables, job.stageTables);
        QCOMPARE(store.load(QStringLiteral("st-1"))->kwShown, job.kwShown);

        // Saved again without System II's: none come back for it.
        job.stageTables[2].reset();
        job.stageTables[3] = tablesTagged(QStringLiteral("3"));
        store.save(job);
        QCOMPARE(store.load(QStringLiteral("ST-1"))->stageTables, job.stageTables);
    }

    void aRecordSavedAgainElsewhereDropsItsTables() {
        JobStore store(m_dir.path());
        Job job = taggedJob(QStringLiteral("ST-2"));
        job.stageTables[1] = tablesTagged(QStringLiteral("a"));
        job.stageTables[2] = tablesTagged(QStringLiteral("b"));
        store.save(job);
        // A copy that knows no stage tables changes System II's model and saves.
        db().execute(QStringLiteral("UPDATE sys2 SET sys9 = 'other model' WHERE jobnumber = ?"),
                     {QStringLiteral("ST-2")});
        const std::optional<Job> loaded = store.load(QStringLiteral("ST-2"));
        QCOMPARE(loaded->stageTables[1], job.stageTables[1]);
        QVERIFY(!loaded->stageTables[2]);
        // The cost fields are results, not what the tables belong to.
        db().execute(QStringLiteral("UPDATE sys1 SET sys48 = '999' WHERE jobnumber = ?"),
                     {QStringLiteral("ST-2")});
        QCOMPARE(store.load(QStringLiteral("ST-2"))->stageTables[1], job.stageTables[1]);
    }

    void aJobFileWithoutTheTableOpensAndDeletes() {
        JobStore store(m_dir.path());
        Job job = taggedJob(QStringLiteral("ST-3"));
        {
            // Jobs written before the table existed.
            Database d = db();
            QVERIFY(!d.tableExists(QStringLiteral("stagetables")));
        }
        job.stageTables[0].reset();
        store.save(job);
        db().execute(QStringLiteral("DROP TABLE stagetables"));
        QVERIFY(store.load(QStringLiteral("ST-3")).has_value());
        QCOMPARE(store.remove({QStringLiteral("ST-3")}), 1);

        job.stageTables[0] = tablesTagged(QStringLiteral("x"));
        store.save(job);
        QCOMPARE(store.remove({QStringLiteral("ST-3")}), 1);
        Database d = db();
        QCOMPARE(rowCount(d, QStringLiteral("stagetables"), QStringLiteral("ST-3")), 0);
    }

    void blowerListsComeBackOnlyWithTheirRecords() {
        JobStore store(m_dir.path());
        Job job = taggedJob(QStringLiteral("BL-1"));
        std::array<BlowerComboLists, 4> lists;
        lists[0].lists = {{2, {"600", "800", "1,000 \"x\""}}, {3, {}}, {12, {"1/8", "1 1/8"}}};
        lists[3].lists = {{2, {"1200"}}, {17, {"400", "500"}}};
        job.blowerLists = lists;
        store.save(job);
        QCOMPARE(store.load(QStringLiteral("bl-1"))->blowerLists, job.blowerLists);

        // A copy that knows no lists changes System III's furnace and saves.
        db().execute(QStringLiteral("UPDATE sys3 SET sys14 = 'other model' WHERE jobnumber = ?"),
                     {QStringLiteral("BL-1")});
        QVERIFY(!store.load(QStringLiteral("BL-1"))->blowerLists);

        store.save(job);
        QCOMPARE(store.remove({QStringLiteral("BL-1")}), 1);
        Database d = db();
        QCOMPARE(rowCount(d, QStringLiteral("blowerlists"), QStringLiteral("BL-1")), 0);
    }
};

QTEST_GUILESS_MAIN(TestSavedStageTables)
#include "tst_savedstagetables.moc"
