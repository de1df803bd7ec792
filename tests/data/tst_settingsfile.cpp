#include "data/FileReplacement.h"
#include "data/SettingsFile.h"
#include "fixtures/ReplaceCounter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <cstring>

using namespace corvalith;

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void putBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

const QByteArray fixtureLf = "; Mirelan settings shared by the maker's programs\n"
                             "[Ostrevan]\n"
                             "SystemI=4500\n"
                             "SystemII = 5200\n"
                             "\n"
                             "; the job summary follows\n"
                             "[Summary]\n"
                             "comp1a=Existing\n"
                             "[Other]\n"
                             "Path=C:\\Caf\xe9\\data\n";

} // namespace

class TestSettingsFile : public QObject {
    Q_OBJECT
private slots:
    void init();

    void defaultPathIsInConfigFolder();
    void readFindsKeyWhateverCase_data();
    void readFindsKeyWhateverCase();
    void missingFileReadsEmptyAndIsCreatedOnWrite();
    void writeKeepsEveryOtherByte_data();
    void writeKeepsEveryOtherByte();
    void keyOfAnotherProgramSurvivesBetweenWrites();
    void badNamesWriteNothing();
    void unwritablePlaceReportsFailure();
    void batchWritesWithOneReplace();
    void heldWritesGoInWithOneReplace();
    void nestedHoldsWriteAtTheOutermostRelease();
    void writeThatChangesNothingLeavesTheFileAlone();
    void staleCopiesGoAtTheNextWrite();
    void lockOfWriterKilledWhileTakingItIsBroken();
    void killedWriterLeavesNoCopy();

private:
    // The files beside the settings file, the settings file apart.
    QStringList others() const {
        QStringList names = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);
        names.removeOne(QStringLiteral("Mirelan.ini"));
        return names;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void TestSettingsFile::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath("Mirelan.ini");
}

// Held writes are read back at once, reach the file only at the release, with one replace, and
// keep what another program wrote in the meantime.
void TestSettingsFile::heldWritesGoInWithOneReplace() {
    putBytes(m_path, "[Summary]\nloss=1\n[Velbrin]\nCity=Columbus\n");
    SettingsFile file(m_path);
    ReplaceCounter replaces(m_dir->path(), "Mirelan.ini");
    QVERIFY(replaces.isValid());
    file.hold();
    QVERIFY(file.writeBatch({{"Summary", "loss", "2"}, {"Summary", "gain", "3"}}));
    QVERIFY(file.write("summary", "LOSS", "4"));
    QVERIFY(!file.write("Summary", "bad=key", "5"));
    QCOMPARE(file.read("Summary", "loss"), QStringLiteral("4"));
    QCOMPARE(file.read("Summary", "gain"), QStringLiteral("3"));
    QCOMPARE(SettingsFile(m_path).read("Summary", "loss"), QStringLiteral("1"));
    QCOMPARE(replaces.count(), 0);
    putBytes(m_path, "[Summary]\nloss=1\n[Velbrin]\nCity=Dayton\n");
    QVERIFY(file.release());
    QCOMPARE(replaces.count(), 1);
    QCOMPARE(bytesOf(m_path), QByteArray("[Summary]\nloss=4\ngain=3\n[Velbrin]\nCity=Dayton\n"));
    // Released, each write replaces the file again.
    QVERIFY(file.write("Summary", "gain", "6"));
    QCOMPARE(replaces.count(), 2);
}

// A command held inside another (a Calculate inside an Open) leaves the writing to the outer one;
// a batch read sees the held writes as a single read does.
void TestSettingsFile::nestedHoldsWriteAtTheOutermostRelease() {
    putBytes(m_path, "[Summary]\nloss=1\ngain=2\n");
    SettingsFile file(m_path);
    ReplaceCounter replaces(m_dir->path(), "Mirelan.ini");
    QVERIFY(replaces.isValid());
    file.hold();
    QVERIFY(file.write("Summary", "loss", "3"));
    file.hold();
    QVERIFY(file.write("SUMMARY", "Gain", "4"));
    QVERIFY(file.release());
    QCOMPARE(replaces.count(), 0);
    QCOMPARE(file.readBatch("summary", {"gain", "LOSS", "cost"}), QStringList({"4", "3", ""}));
    QCOMPARE(file.readBatch("Other", {"loss"}), QStringList({""}));
    QVERIFY(file.release());
    QCOMPARE(replaces.count(), 1);
    QCOMPARE(bytesOf(m_path), QByteArray("[Summary]\nloss=3\ngain=4\n"));
    // A release without a hold writes nothing and ends no hold to come.
    QVERIFY(file.release());
    QCOMPARE(replaces.count(), 1);
}

// Writing the values the file already holds replaces nothing, held or not; the comparison is with
// the file as it is now, so another program's change is written over as any write does.
void TestSettingsFile::writeThatChangesNothingLeavesTheFileAlone() {
    const QByteArray held = "[Summary]\r\nloss = 1\r\ngain=2\r\n";
    putBytes(m_path, held);
    SettingsFile file(m_path);
    ReplaceCounter replaces(m_dir->path(), "Mirelan.ini");
    QVERIFY(replaces.isValid());
    QVERIFY(file.writeBatch({{"summary", "LOSS", " 1 "}, {"Summary", "gain", "2"}}));
    file.hold();
    QVERIFY(file.write("Summary", "loss", "1"));
    QVERIFY(file.release());
    QCOMPARE(replaces.count(), 0);
    QCOMPARE(bytesOf(m_path), held);

    putBytes(m_path, "[Summary]\r\nloss = 5\r\ngain=2\r\n");
    QVERIFY(file.write("Summary", "loss", "1"));
    QCOMPARE(replaces.count(), 1);
    QCOMPARE(bytesOf(m_path), held);
    // A key the file lacks is a change, though its value is empty.
    QVERIFY(file.write("Summary", "cost", ""));
    QCOMPARE(replaces.count(), 2);
    QCOMPARE(bytesOf(m_path), held + "cost=\r\n");
}

void TestSettingsFile::defaultPathIsInConfigFolder() {
    // run-isolated points the configuration folder into the test's own temporary folder.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    QVERIFY(!config.isEmpty());
    QCOMPARE(SettingsFile::defaultPath(), config + "/Mirelan.ini");
}

void TestSettingsFile::readFindsKeyWhateverCase_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("as written") << "Ostrevan"
                                << "SystemI"
                                << "4500";
    QTest::newRow("lower case") << "ostrevan"
                                << "systemi"
                                << "4500";
    QTest::newRow("upper case, blanks around =") << "OSTREVAN"
                                                 << "SYSTEMII"
                                                 << "5200";
    QTest::newRow("8-bit value") << "other"
                                 << "path" << QString::fromLatin1("C:\\Caf\xe9\\data");
    QTest::newRow("missing key") << "Summary"
                                 << "comp1b"
                                 << "";
    QTest::newRow("missing section") << "Nowhere"
                                     << "SystemI"
                                     << "";
}

void TestSettingsFile::readFindsKeyWhateverCase() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    putBytes(m_path, fixtureLf);
    QCOMPARE(SettingsFile(m_path).read(section, key), expected);
    // A batch read finds each key as the single read does, in the order asked.
    QCOMPARE(SettingsFile(m_path).readBatch(section, {key, "NoSuchKey", key.toUpper()}),
             (QStringList{expected, "", expected}));
}

void TestSettingsFile::missingFileReadsEmptyAndIsCreatedOnWrite() {
    const QString path = m_dir->filePath("not/yet/Mirelan.ini");
    SettingsFile file(path);
    QCOMPARE(file.read("Summary", "comp1a"), QString());
    QCOMPARE(file.readBatch("Summary", {"comp1a", "comp1b"}), (QStringList{"", ""}));
    QVERIFY(!QFile::exists(path));
    QVERIFY(file.write("Summary", "comp1a", "Existing"));
    QCOMPARE(bytesOf(path), QByteArray("[Summary]\ncomp1a=Existing\n"));
    QCOMPARE(file.read("SUMMARY", "COMP1A"), QStringLiteral("Existing"));
}

void TestSettingsFile::writeKeepsEveryOtherByte_data() {
    QTest::addColumn<bool>("crlf");
    QTest::newRow("LF") << false;
    QTest::newRow("CRLF") << true;
}

void TestSettingsFile::writeKeepsEveryOtherByte() {
    QFETCH(bool, crlf);
    auto endings = [crlf](QByteArray text) { return crlf ? text.replace("\n", "\r\n") : text; };
    putBytes(m_path, endings(fixtureLf));
    SettingsFile file(m_path);
    QVERIFY(file.write("summary", "COMP1A", "System I"));
    QVERIFY(file.write("Summary", "opt1a", "12.5"));
    QVERIFY(file.write("ostrevan", "systemii", "6100"));
    QVERIFY(file.write("New", "k", "v"));
    const QByteArray expected = "; Mirelan settings shared by the maker's programs\n"
                                "[Ostrevan]\n"
                                "SystemI=4500\n"
                                "SystemII = 6100\n"
                                "\n"
                                "; the job summary follows\n"
                                "[Summary]\n"
                                "comp1a=System I\n"
                                "opt1a=12.5\n"
                                "[Other]\n"
                                "Path=C:\\Caf\xe9\\data\n"
                                "\n"
                                "[New]\n"
                                "k=v\n";
    QCOMPARE(bytesOf(m_path), endings(expected));
}

void TestSettingsFile::keyOfAnotherProgramSurvivesBetweenWrites() {
    SettingsFile file(m_path);
    QVERIFY(file.write("Summary", "comp1a", "first"));
    // Another program rewrites the file in its own way between two of our writes.
    putBytes(m_path, bytesOf(m_path) + "Sys1typeac=Split\n[Ostrevan]\r\nSystemI=4500\r\n");
    QVERIFY(file.write("Summary", "comp1b", "second"));
    QCOMPARE(file.read("Summary", "Sys1typeac"), QStringLiteral("Split"));
    QCOMPARE(file.read("Ostrevan", "SystemI"), QStringLiteral("4500"));
    QCOMPARE(file.read("Summary", "comp1a"), QStringLiteral("first"));
    QCOMPARE(file.read("Summary", "comp1b"), QStringLiteral("second"));
    QCOMPARE(bytesOf(m_path),
             QByteArray("[Summary]\ncomp1a=first\nSys1typeac=Split\ncomp1b=second\n"
                        "[Ostrevan]\r\nSystemI=4500\r\n"));
}

void TestSettingsFile::badNamesWriteNothing() {
    putBytes(m_path, fixtureLf);
    SettingsFile file(m_path);
    QVERIFY(!file.write("Summary", "a=b", "x"));
    QVERIFY(!file.write("Sum]mary", "a", "x"));
    QVERIFY(!file.write("Summary", "", "x"));
    // One bad entry stops the whole batch.
    QVERIFY(!file.writeBatch({{"Summary", "good", "1"}, {"Summary", "bad\nkey", "2"}}));
    QCOMPARE(bytesOf(m_path), fixtureLf);
    // A value cannot add lines, whatever it holds.
    QVERIFY(file.write("Summary", "notes", "line 1\r\nline 2\n[Ostrevan]\nSystemI=0"));
    QCOMPARE(file.read("Ostrevan", "SystemI"), QStringLiteral("4500"));
    QCOMPARE(file.read("Summary", "notes"), QStringLiteral("line 1 line 2 [Ostrevan] SystemI=0"));
}

void TestSettingsFile::unwritablePlaceReportsFailure() {
    // The folder the file should be in is a file: nothing can be written there.
    const QString blocker = m_dir->filePath("blocker");
    putBytes(blocker, "x");
    SettingsFile file(blocker + "/Mirelan.ini");
    QVERIFY(!file.write("Summary", "comp1a", "x"));
    QCOMPARE(file.read("Summary", "comp1a"), QString());
    QCOMPARE(bytesOf(blocker), QByteArray("x"));
}

void TestSettingsFile::batchWritesWithOneReplace() {
    // A file as the maker's programs leave it: other sections and a full job summary.
    QByteArray existing = fixtureLf;
    existing += "[Summary2]\n";
    for (int i = 0; i < 198; ++i)
        existing += "old" + QByteArray::number(i) + "=value " + QByteArray::number(i) + "\n";
    putBytes(m_path, existing);

    QList<SettingsFile::Entry> entries;
    for (int i = 0; i < 128; ++i)
        entries.append({"Summary", QStringLiteral("key%1").arg(i), QStringLiteral("%1.25").arg(i)});
    entries.append({"summary", "COMP1A", "replaced"});

    SettingsFile file(m_path);
    ReplaceCounter replaces(m_dir->path(), "Mirelan.ini");
    QVERIFY(replaces.isValid());
    QVERIFY(file.writeBatch(entries));
    QCOMPARE(replaces.count(), 1);

    for (int i = 0; i < 128; ++i)
        QCOMPARE(file.read("SUMMARY", QStringLiteral("KEY%1").arg(i)),
                 QStringLiteral("%1.25").arg(i));
    QCOMPARE(file.read("Summary", "comp1a"), QStringLiteral("replaced"));
    QCOMPARE(file.read("Summary2", "old197"), QStringLiteral("value 197"));
    const QByteArray after = bytesOf(m_path);
    QVERIFY(after.startsWith(fixtureLf.left(fixtureLf.indexOf("comp1a"))));
    QVERIFY(after.endsWith(existing.mid(existing.indexOf("[Other]"))));

    // Single writes replace the file each time: the counter sees every one.
    QVERIFY(file.write("Summary", "a", "1"));
    QVERIFY(file.write("Summary", "b", "2"));
    QCOMPARE(replaces.count(), 3);
}

void TestSettingsFile::staleCopiesGoAtTheNextWrite() {
    putBytes(m_path, fixtureLf);
    const QString prefix = FileReplacement::copyPrefix(m_path);
    QVERIFY(prefix.startsWith(QStringLiteral("Mirelan.ini.")));
    // Two copies a killed writer of ours left, and files that are not ours.
    for (const QString& name :
         {prefix + QStringLiteral("a1B2c3"), prefix + QStringLiteral("x"),
          QStringLiteral("Mirelan.ini.bak"), QStringLiteral("Mirelan.ini.Q7r2Zk"),
          QStringLiteral("Other.ini.corvalith-tmp-a1B2c3")})
        putBytes(m_dir->filePath(name), fixtureLf);
    QVERIFY(SettingsFile(m_path).write("Summary", "comp1a", "Existing"));
    QStringList kept = others();
    kept.sort();
    QCOMPARE(kept, (QStringList{"Mirelan.ini.Q7r2Zk", "Mirelan.ini.bak",
                                "Other.ini.corvalith-tmp-a1B2c3"}));
    QCOMPARE(bytesOf(m_path), fixtureLf);
}

// A writer killed after making the lock file but before writing its process number into it
// leaves an empty lock behind.
void TestSettingsFile::lockOfWriterKilledWhileTakingItIsBroken() {
    putBytes(m_path, fixtureLf);
    const QString lockPath = m_path + QStringLiteral(".corvalith-lock");
    putBytes(lockPath, QByteArray());
    QFile lockFile(lockPath);
    QVERIFY(lockFile.open(QIODevice::ReadWrite));
    QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-10),
                                 QFileDevice::FileModificationTime));
    lockFile.close();
    QVERIFY(SettingsFile(m_path).write("Check", "after", "lock"));
    QCOMPARE(SettingsFile(m_path).read("Check", "after"), QStringLiteral("lock"));
    QCOMPARE(others(), QStringList());
}

namespace {

constexpr int BigKeys = 3000;
// Long values make the file large, so that the kills often find a copy half written.
const QString Filler(400, QLatin1Char('x'));

// Child role: writes the settings file over and over, a large section each time, and reports
// each write that returned.
int writeSettingsForever(const QString& path) {
    SettingsFile file(path);
    for (int round = 1;; ++round) {
        QList<SettingsFile::Entry> entries;
        for (int key = 0; key < BigKeys; ++key)
            entries.append({QStringLiteral("Big"), QStringLiteral("k%1").arg(key),
                            QStringLiteral("%1-%2-").arg(round).arg(key) + Filler});
        if (!file.writeBatch(entries))
            return 1;
        std::printf("%d\n", round);
        std::fflush(stdout);
    }
}

} // namespace

void TestSettingsFile::killedWriterLeavesNoCopy() {
    putBytes(m_path, fixtureLf);
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("kill moments from seed %u", seed);
    QRandomGenerator random(seed);
    const QString prefix = FileReplacement::copyPrefix(m_path);
    int copiesLeft = 0;
    for (int kill = 1; kill <= 20; ++kill) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--write-settings", m_path});
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForReadyRead(30000)); // it writes in a loop now
        QThread::usleep(random.bounded(20000));
        child.kill();
        QVERIFY(child.waitForFinished());
        copiesLeft += int(QDir(m_dir->path()).entryList({prefix + '*'}).size());

        QVERIFY(SettingsFile(m_path).write("Check", "kill", QString::number(kill)));
        QCOMPARE(QDir(m_dir->path()).entryList({prefix + '*'}), QStringList());
        QCOMPARE(others(), QStringList()); // no lock left either
        // One whole write of the child, then ours: never half of one.
        SettingsFile file(m_path);
        const QString round = file.read("Big", "k0").section('-', 0, 0);
        QVERIFY(!round.isEmpty());
        QCOMPARE(file.read("Big", QStringLiteral("k%1").arg(BigKeys - 1)),
                 QStringLiteral("%1-%2-").arg(round).arg(BigKeys - 1) + Filler);
        QCOMPARE(file.read("Check", "kill"), QString::number(kill));
        QCOMPARE(file.read("Ostrevan", "SystemI"), QStringLiteral("4500"));
    }
    qInfo("%d of 20 kills left a copy behind", copiesLeft);
}

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--write-settings") == 0)
        return writeSettingsForever(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestSettingsFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settingsfile.moc"
