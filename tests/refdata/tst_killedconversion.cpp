// A conversion killed (SIGKILL) in the middle of its copy or of its commit, with the engine's
// default sync setting, loses nothing: the next start reads all of the maker's old rows or all
// of its new ones, the file is whole, the database client opens it with the installation's key,
// and the maker converts again.
#include "core/Error.h"
#include "data/DataFolderDatabases.h"
#include "data/InstallKey.h"
#include "data/install/Installer.h"
#include "refdata/MakerConversion.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace corvalith;

class KilledConversionTest : public QObject {
    Q_OBJECT
private slots:
    void killedConversionKeepsAllOrNothing_data();
    void killedConversionKeepsAllOrNothing();
};

void KilledConversionTest::killedConversionKeepsAllOrNothing_data() {
    QTest::addColumn<QString>("stopAfter");
    QTest::addColumn<bool>("mayHaveCommitted");
    // Its old rows removed in one run, then 29 of the 100 runs of 1,000 rows copied.
    QTest::newRow("mid-copy") << QStringLiteral("30") << false;
    // The 102nd turn is the first one beside the commit, which goes on while the helper waits.
    QTest::newRow("in the commit") << QStringLiteral("102") << true;
}

void KilledConversionTest::killedConversionKeepsAllOrNothing() {
    QFETCH(QString, stopAfter);
    QFETCH(bool, mayHaveCommitted);
    QTemporaryDir root;
    const QString folder = root.filePath("data");
    Installer::install(folder);
    DataFolderDatabases databases(folder);
    // A maker of 100,000 full heat-pump rows in the master; 1,000 rows of it converted before,
    // beside 500 of another maker.
    QStringList ratings;
    for (const char* quantity : {"C", "P"})
        for (int degrees = 2; degrees <= 67; degrees += 5)
            ratings << QStringLiteral("\"%1%2%3\"").arg(degrees).arg(quantity).arg(70);
    databases.open("aridata.mdb", Database::Mode::ReadWrite)
        .execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                "WHERE i < 100000) INSERT INTO \"HPMain\" (\"MFR1\", "
                                "\"CONDMODEL\", \"COILMODEL\", \"SEER\", %1) SELECT 'Big Co.', "
                                "'new ' || i, 'coil ' || i, 14.5, %2 FROM n")
                     .arg(ratings.join(','), QStringList(28, "i * 0.01 + 1.5").join(',')));
    {
        Database working = databases.open("data1.mdb", Database::Mode::ReadWrite);
        working.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                        "i < 1500) INSERT INTO \"arihp\" (\"mfg\", \"ODModel\", \"coilmfg\") "
                        "SELECT CASE WHEN i <= 1000 THEN 'Big Co.' ELSE 'Other' END, 'old ' || i, "
                        "'x' FROM n");
    }

    QProcess helper;
    helper.start(CONVERT_HELPER, {folder, "Big Co.", stopAfter});
    QVERIFY(helper.waitForStarted());
    QByteArray said;
    while (!said.contains("copying") && helper.state() == QProcess::Running) {
        if (!helper.waitForReadyRead(120000))
            break;
        said += helper.readAllStandardOutput();
    }
    QVERIFY2(said.contains("copying"), helper.readAllStandardError().constData());
    if (!mayHaveCommitted)
        QVERIFY(QFile::exists(folder + "/data1.mdb-journal"));
    helper.kill();
    QVERIFY(helper.waitForFinished());
    QCOMPARE(helper.exitStatus(), QProcess::CrashExit);

    // The next start reads the maker lists read-only.
    const QString old = QStringLiteral("1000|old 1|old 999|1500");
    const QString converted = QStringLiteral("100000|new 1|new 99999|100500");
    QString found;
    try {
        Database read = DataFolderDatabases(folder).open("data1.mdb", Database::Mode::ReadOnly);
        found = read.firstRow("SELECT count(*) || '|' || min(\"ODModel\") || '|' || "
                              "max(\"ODModel\") || '|' || (SELECT count(*) FROM \"arihp\") "
                              "FROM \"arihp\" WHERE \"mfg\" = 'Big Co.'")
                    .text(0);
        QCOMPARE(read.firstRow("PRAGMA integrity_check").text(0), QStringLiteral("ok"));
    } catch (const Error& error) {
        QFAIL(qPrintable(QStringLiteral("reading after the kill: %1 %2")
                             .arg(error.number())
                             .arg(error.description())));
    }
    if (mayHaveCommitted && found == converted)
        qInfo("the kill came after the commit had ended");
    else
        QCOMPARE(found, old);

    const QString client = QStandardPaths::findExecutable("sqlcipher");
    QVERIFY2(!client.isEmpty(), "the sqlcipher client is not installed");
    QProcess sqlcipher;
    sqlcipher.start(client, {folder + "/data1.mdb"});
    sqlcipher.write("PRAGMA key = \"" + InstallKey::read(folder).rawKeyLiteral() +
                    "\";\nPRAGMA integrity_check;\nSELECT count(*) FROM \"arihp\" WHERE \"mfg\" = "
                    "'Big Co.';\n");
    sqlcipher.closeWriteChannel();
    QVERIFY(sqlcipher.waitForFinished(60000));
    QCOMPARE(sqlcipher.readAllStandardOutput().trimmed(),
             "ok\n" + found.section('|', 0, 0).toLatin1());

    MakerConversion(databases, {})
        .convert(ConversionType::AirConditionersAndHeatPumps, {"Big Co."}, {});
    QCOMPARE(databases.open("data1.mdb", Database::Mode::ReadOnly)
                 .firstRow("SELECT count(*) FROM \"arihp\" WHERE \"mfg\" = 'Big Co.'")
                 .text(0),
             QStringLiteral("100000"));
    QVERIFY(!QFile::exists(folder + "/data1.mdb-journal"));
}

QTEST_GUILESS_MAIN(KilledConversionTest)
#include "tst_killedconversion.moc"
