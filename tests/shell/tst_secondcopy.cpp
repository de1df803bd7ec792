// The built program started twice on one data folder: the second copy shows the single-instance
// message and no other window, ends, and touches no file; the first runs on. A probe loaded into
// each copy reports the windows it shows and answers its message boxes.
#include "data/DataFolder.h"
#include "data/SettingsFile.h"
#include "data/install/Installer.h"
#include "fixtures/ProbedProgram.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

using namespace corvalith;

namespace {

// Every file under the folders, with its size, time and contents' hash.
QStringList snapshot(const QStringList& folders) {
    QStringList files;
    for (const QString& folder : folders) {
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                files << path + QStringLiteral(" unreadable");
                continue;
            }
            files << QStringLiteral("%1 %2 %3 %4")
                         .arg(path)
                         .arg(it.fileInfo().size())
                         .arg(it.fileInfo().lastModified().toMSecsSinceEpoch())
                         .arg(QString::fromLatin1(
                             QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1)
                                 .toHex()));
        }
    }
    files.sort();
    return files;
}

QStringList reportLines(QProcess& process, QByteArray& seen) {
    seen += process.readAllStandardError();
    QStringList lines;
    for (const QByteArray& line : seen.split('\n')) {
        if (line.startsWith("SHOWN ") || line.startsWith("TEXT ")) {
            lines << QString::fromUtf8(line);
        }
    }
    return lines;
}

void startProgram(QProcess& process, const QStringList& change = {}) {
    QProcessEnvironment environment = withProbe(WINDOW_PROBE);
    for (const QString& setting : change) {
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        if (equals < 0)
            environment.remove(setting);
        else
            environment.insert(setting.left(equals), setting.mid(equals + 1));
    }
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CORVALITH_PROGRAM), {});
}

} // namespace

class TestSecondCopy : public QObject {
    Q_OBJECT
private slots:
    void secondCopyIsRefused_data();
    void secondCopyIsRefused();
};

// The second copy's road to the same data folder: its environment's changes ("NAME=value", or
// a bare name to remove it).
void TestSecondCopy::secondCopyIsRefused_data() {
    QTest::addColumn<QStringList>("road");
    QTest::newRow("same environment") << QStringList{};
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    QVERIFY(!dataHome.isEmpty());
    const QString link = dataHome + QStringLiteral("-link");
    QFile::remove(link);
    QVERIFY(QFile::link(dataHome, link));
    QTest::newRow("through a symbolic link")
        << QStringList{QStringLiteral("XDG_DATA_HOME=") + link};
    QTest::newRow("without a runtime folder") << QStringList{QStringLiteral("XDG_RUNTIME_DIR")};
}

void TestSecondCopy::secondCopyIsRefused() {
    QFETCH(QStringList, road);
    InstallOptions converted;
    converted.convertedWorkingData = true;
    const QString dataFolder = DataFolder::standardPath();
    // One folder for every row: the lock of the row before, its copy killed, is taken over.
    if (!QFileInfo::exists(dataFolder))
        QVERIFY(Installer::install(dataFolder, converted));

    QProcess first;
    startProgram(first);
    QVERIFY(first.waitForStarted());
    auto stopFirst = qScopeGuard([&] {
        first.kill();
        first.waitForFinished();
    });
    QByteArray firstOutput;
    const QString mainWindow =
        QStringLiteral("SHOWN corvalith::frmopt frmopt | Corvalith - Energy Consumption & "
                       "Operating Cost Comparisons");
    QTRY_VERIFY_WITH_TIMEOUT(reportLines(first, firstOutput).contains(mainWindow), 20000);
    QCOMPARE(reportLines(first, firstOutput).first(),
             QStringLiteral("SHOWN corvalith::frmSplash frmSplash | "));

    const QStringList folders{dataFolder, QFileInfo(SettingsFile::defaultPath()).absolutePath()};
    const QStringList before = snapshot(folders);

    QProcess second;
    startProgram(second, road);
    QVERIFY(second.waitForStarted());
    auto stopSecond = qScopeGuard([&] {
        second.kill();
        second.waitForFinished();
    });
    QVERIFY(second.waitForFinished(15000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QByteArray secondOutput;
    QCOMPARE(reportLines(second, secondOutput),
             (QStringList{QStringLiteral("SHOWN QMessageBox  | Corvalith"),
                          QStringLiteral("TEXT You cannot run more than one instance of the "
                                         "Corvalith program at once.")}));

    QCOMPARE(first.state(), QProcess::Running);
    QCOMPARE(snapshot(folders), before);
}

QTEST_GUILESS_MAIN(TestSecondCopy)
#include "tst_secondcopy.moc"
