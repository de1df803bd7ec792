// corvalith-setup --if-missing on existing data folders, and the installed layout: cmake
// --install into a temporary prefix, its desktop entry and icons, and the installed programs
// laying a data folder and starting to the main window with F1 finding the help beside them.
#include "app/manual/ManualChapters.h"
#include "fixtures/ExternalTool.h"
#include "fixtures/ProbedProgram.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvalith;

namespace {

// The tests build paths, the map key and the expected output line from this one name, so it has to
// match the file name corvalith-setup uses.
const QString ManualName = QStringLiteral("Corvalith_Manual.pdf");

// Every file under the folder by its path inside it: size, time and contents' hash.
QMap<QString, QString> snapshot(const QString& folder) {
    // QMap keeps its keys sorted, so two snapshots compare equal whatever order the folder was
    // walked in.
    QMap<QString, QString> files;
    // Without QDir::Hidden the walk would pass over dot files, and a change to one would go
    // unseen.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // The time is part of the value, so a file rewritten with the same bytes still counts as
        // changed. Relative paths keep the keys free of the temporary folder's name.
        files.insert(QDir(folder).relativeFilePath(path),
                     QStringLiteral("%1 %2 %3")
                         .arg(bytes.size())
                         .arg(it.fileInfo().lastModified().toMSecsSinceEpoch())
                         .arg(QString::fromLatin1(
                             QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex())));
    }
    return files;
}

// A file that cannot be opened gives the same empty array as an empty file, so check that one side
// exists before comparing two results.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the built setup program by default; installedLayout passes the installed copy instead.
ExternalTool setup(const QStringList& arguments,
                   const QString& program = QStringLiteral(SETUP_PROGRAM)) {
    return ExternalTool::run(program, arguments);
}

} // namespace

class TestInstallation : public QObject {
    Q_OBJECT
private slots:
    void ifMissingAddsOnlyTheMissingManual();
    void ifMissingLeavesACompleteFolderAlone();
    void ifMissingLeavesAFolderThatIsNoDataFolderAlone();
    void installedLayout();
};

// Lays a full folder, takes the manual out, and expects the second run to put back that one file
// and touch nothing else.
void TestInstallation::ifMissingAddsOnlyTheMissingManual() {
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("data"));
    const ExternalTool laid = setup({QStringLiteral("--data-folder"), folder});
    QVERIFY2(laid.ok(), qPrintable(laid.report()));
    // The removal has to come before the snapshot, so that the manual is the one difference
    // expected afterwards.
    QVERIFY(QFile::remove(QDir(folder).filePath(ManualName)));
    const QMap<QString, QString> before = snapshot(folder);
    // Guards the comparison below: two nearly empty snapshots would match without proving much.
    QVERIFY(before.size() > 10);

    const ExternalTool added =
        setup({QStringLiteral("--data-folder"), folder, QStringLiteral("--if-missing")});
    QVERIFY2(added.ok(), qPrintable(added.report()));
    // The whole output is compared, so a second file reported as added would fail here.
    QCOMPARE(QString::fromUtf8(added.out).trimmed(),
             QStringLiteral("Added to the data folder: ") + ManualName);
    QMap<QString, QString> after = snapshot(folder);
    QVERIFY(after.contains(ManualName));
    QVERIFY(contents(QDir(folder).filePath(ManualName)) == contents(QStringLiteral(MANUAL_PDF)));
    // With the expected addition dropped, the maps must agree in size, time and hash for the files
    // that were there before.
    after.remove(ManualName);
    QCOMPARE(after, before);
}

// Replaces the manual with other text, so a run that judged the file by its contents rather than
// its presence would be caught.
void TestInstallation::ifMissingLeavesACompleteFolderAlone() {
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("data"));
    QVERIFY(setup({QStringLiteral("--data-folder"), folder}).ok());
    // An older manual of the folder's own is kept, not replaced.
    const QString manual = QDir(folder).filePath(ManualName);
    QFile file(manual);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("an older manual");
    // Closing writes out the buffered text; a snapshot taken earlier could record a shorter file
    // and a different time.
    file.close();
    const QMap<QString, QString> before = snapshot(folder);
    const ExternalTool kept =
        setup({QStringLiteral("--data-folder"), folder, QStringLiteral("--if-missing")});
    QVERIFY2(kept.ok(), qPrintable(kept.report()));
    // With nothing to add, the run succeeds and prints nothing on standard output.
    QVERIFY(kept.out.isEmpty());
    QCOMPARE(snapshot(folder), before);
    QCOMPARE(contents(manual), QByteArray("an older manual"));
}

// The folder exists but holds just a foreign file. The run must still report success and must not
// start laying a data folder there.
void TestInstallation::ifMissingLeavesAFolderThatIsNoDataFolderAlone() {
    QTemporaryDir folder;
    QFile other(folder.filePath(QStringLiteral("notes.txt")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("not a data folder");
    other.close();
    const QMap<QString, QString> before = snapshot(folder.path());
    const ExternalTool kept =
        setup({QStringLiteral("--data-folder"), folder.path(), QStringLiteral("--if-missing")});
    QVERIFY2(kept.ok(), qPrintable(kept.report()));
    QCOMPARE(snapshot(folder.path()), before);
}

// The steps build on each other: the install fills the prefix, then the entry, the icons, the
// setup program and the main program are checked from it.
void TestInstallation::installedLayout() {
    QTemporaryDir prefixRoot;
    // The blank in the path shows up missing quotes, above all in the desktop entry's Exec line.
    const QString prefix = prefixRoot.filePath(QStringLiteral("prefix with blank"));
    // Installs from the build folder as it stands, so the programs must have been built before
    // this test runs.
    const ExternalTool install =
        ExternalTool::run(QStringLiteral(CMAKE_PROGRAM),
                          {QStringLiteral("--install"), QStringLiteral(BUILD_FOLDER),
                           QStringLiteral("--prefix"), prefix, QStringLiteral("--strip")});
    QVERIFY2(install.ok(), qPrintable(install.report()));
    const QDir bin(prefix + QStringLiteral("/bin"));
    for (const char* name : {"corvalith", "corvalith-setup", "Velbrin.HLP"})
        QVERIFY2(QFileInfo::exists(bin.filePath(QLatin1String(name))), name);
    QVERIFY(contents(bin.filePath(QStringLiteral("Velbrin.HLP"))) ==
            contents(QDir(QStringLiteral(PROGRAM_FOLDER)).filePath(QStringLiteral("Velbrin.HLP"))));

    // The desktop entry is valid and starts the installed program.
    const QString entry = prefix + QStringLiteral("/share/applications/corvalith.desktop");
    // The output must be empty too, because the validator can print warnings or hints and still
    // exit with success.
    const ExternalTool validate =
        ExternalTool::run(QStringLiteral("desktop-file-validate"), {entry});
    QVERIFY2(validate.ok() && validate.out.isEmpty(),
             qPrintable(validate.report() + QString::fromUtf8(validate.out)));
    QVERIFY2(
        QString::fromUtf8(contents(entry))
            .contains(
                QStringLiteral("\nExec=\"%1\"\n").arg(bin.filePath(QStringLiteral("corvalith")))),
        contents(entry).constData());
    // Both %1 marks in the path take the same number, so 48 gives the folder 48x48.
    for (int size : {48, 256}) {
        QImageReader icon(
            prefix + QStringLiteral("/share/icons/hicolor/%1x%1/apps/corvalith.png").arg(size));
        QCOMPARE(icon.format(), QByteArray("png"));
        QCOMPARE(icon.size(), QSize(size, size));
    }

    // The installed corvalith-setup lays the standard data folder, the manual in it.
    const ExternalTool laid = setup({}, bin.filePath(QStringLiteral("corvalith-setup")));
    QVERIFY2(laid.ok(), qPrintable(laid.report()));
    // This folder lies outside the temporary prefix. The check holds only if the test and the
    // installed setup program resolve the same standard location, so both need the same
    // environment.
    const QString dataFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
        QStringLiteral("/Z_Databases_Mirelan_DoNotDelete/Corvalith-17");
    QVERIFY(QFileInfo::exists(dataFolder + QLatin1Char('/') + ManualName));

    // The installed program starts to its main window; F1 finds the help beside it.
    QProcess program;
    // The probe drives the windows, writes MAIN and HELP lines to standard error and ends the
    // program itself once the help viewer is visible.
    program.setProcessEnvironment(withProbe(HELP_PROBE));
    program.start(bin.filePath(QStringLiteral("corvalith")), {});
    QVERIFY(program.waitForStarted());
    // Without a help viewer the probe never ends the program, so the wait stops after 120000 ms,
    // which is two minutes.
    const bool ended = program.waitForFinished(120000);
    if (!ended)
        program.kill();
    // Read before the checks, so that a timeout also shows which messages and windows the probe
    // had met.
    const QString report = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(ended, qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("MAIN Corvalith - Energy Consumption & Operating Cost "
                                            "Comparisons")),
             qPrintable(report));
    // The report holds other lines as well, so ^ and $ must match at line breaks. The groups are
    // the search folder, the window title and the first heading.
    static const QRegularExpression help(QStringLiteral("^HELP (.*) \\| (.*) \\| (.*)$"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch shown = help.match(report);
    QVERIFY2(shown.hasMatch(), qPrintable(report));
    // Canonical paths are compared so that a symbolic link in the temporary path makes no
    // difference. Several search folders would arrive joined by colons and fail here.
    QCOMPARE(QFileInfo(shown.captured(1)).canonicalFilePath(),
             QFileInfo(bin.path()).canonicalFilePath());
    QCOMPARE(shown.captured(2), QStringLiteral("Corvalith Help"));
    QCOMPARE(shown.captured(3),
             ManualChapters(QStringLiteral(CHAPTER_FOLDER)).chapterTitles().value(0));
}

QTEST_MAIN(TestInstallation)
#include "tst_installation.moc"
