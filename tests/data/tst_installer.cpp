// Laying down a data folder: what a fresh one holds, how an existing one is refused, kept or
// replaced, the key file, the time it takes, the corvalith-setup program, and the readers of
// the sample sources.
#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "data/DataFiles.h"
#include "data/DataFolder.h"
#include "data/Database.h"
#include "data/InstallKey.h"
#include "data/install/CsvTable.h"
#include "data/install/DataFolderContents.h"
#include "data/install/Installer.h"
#include "data/install/SqlScript.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace corvalith;

namespace {

// A missing or unreadable file gives an empty array, the same as an empty file. setupProgram()
// relies on this to treat an absent key file as "no key".
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces any earlier content. The parent folder must exist already, because opening a file does
// not create folders.
void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Turns the outcome into a number that can be compared: the Error's number, or 0 when nothing was
// thrown. The bool from install() is dropped, so 0 does not tell a folder laid from a folder kept.
int installError(const QString& folder, const InstallOptions& options) {
    try {
        Installer::install(folder, options);
    } catch (const Error& error) {
        return error.number();
    }
    return 0;
}

// Sets only the policy for an existing folder; the other options keep their defaults.
InstallOptions existing(ExistingFolder policy) {
    InstallOptions options;
    options.existing = policy;
    return options;
}

// Everything a folder's parent holds besides the folder: leftovers of a build or a swap.
QStringList siblingsOf(const QString& folder) {
    // Hidden entries are listed too, because a leftover whose name starts with a dot would
    // otherwise go unnoticed.
    QStringList names =
        QFileInfo(folder).dir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    names.removeAll(QFileInfo(folder).fileName());
    return names;
}

} // namespace

// The tests share one temporary root but not their folders: those that install there take new
// paths from freshPath(), so they can look for leftovers beside the folder without seeing another
// test's files.
class TestInstaller : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_root;
    int m_next = 0;

    // Only composes a path and creates nothing: the first call gives case1/Corvalith-17 under the
    // root, the second case2/Corvalith-17. The caseN parent does not exist either, so install()
    // has to make it, and a test that writes there first must call mkpath itself.
    QString freshPath() {
        return m_root.filePath(QStringLiteral("case%1/Corvalith-17").arg(++m_next));
    }
    // Looks for the program relative to the test's own executable, so it depends on the layout of
    // the build tree. An empty result means it is absent or not executable, and the callers then
    // skip.
    QString setupProgramPath() const {
        const QString path = QDir(QCoreApplication::applicationDirPath())
                                 .filePath(QStringLiteral("../../src/app/corvalith-setup"));
        return QFileInfo(path).isExecutable() ? QDir::cleanPath(path) : QString();
    }

private slots:
    void initTestCase() { QVERIFY(m_root.isValid()); }

    void laysEveryFile() {
        const QString folder = freshPath();
        QVERIFY(Installer::install(folder));
        QStringList expected = DataFiles::all();
        expected << InstallKey::fileName() << DataFolderContents::templatesFolderName()
                 << QStringLiteral("Mirelan Software.url")
                 << QStringLiteral("Mirelan Software Updates.url") << QStringLiteral("faneff.rtf");
        // The listing covers files and folders alike, so the comparison catches an unexpected
        // entry as well as a missing one. Both lists are sorted because their orders need not
        // agree.
        QStringList laid = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        expected.sort();
        laid.sort();
        QCOMPARE(laid, expected);
        // The names alone do not show that this entry is a folder.
        QVERIFY(QFileInfo(QDir(folder).filePath(QStringLiteral("templates"))).isDir());
        QVERIFY(siblingsOf(folder).isEmpty());
    }

    // The key file: owner-only, 64 hexadecimal digits, different for every installation.
    void installKeyFile() {
        const QString first = freshPath();
        const QString second = freshPath();
        QVERIFY(Installer::install(first));
        QVERIFY(Installer::install(second));
        const QString ini = InstallKey::filePath(first);
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                QFileDevice::WriteOther | QFileDevice::ExeOther;
        const QFileDevice::Permissions permissions = QFile::permissions(ini);
        QVERIFY(permissions & QFileDevice::ReadOwner);
        QVERIFY(permissions & QFileDevice::WriteOwner);
        // Single bits are tested instead of the whole value, because Qt may also report the
        // current user's rights in separate flags.
        QVERIFY(!(permissions & (others | QFileDevice::ExeOwner)));
        // The pattern is anchored at both ends, so the file may hold nothing but the section line
        // and the key line. Either line ending is accepted, but upper-case digits are not.
        const QRegularExpression form(
            QStringLiteral("^\\[Database\\]\\r?\\nKey=[0-9a-f]{64}\\r?\\n$"));
        QVERIFY2(form.match(QString::fromLatin1(readAll(ini))).hasMatch(), readAll(ini));
        QVERIFY(!(InstallKey::read(first) == InstallKey::read(second)));
    }

    void existingFolder_data() {
        QTest::addColumn<int>("policy");
        QTest::addColumn<bool>("laid");     // install() returns true
        QTest::addColumn<int>("error");     // or fails with this number
        QTest::addColumn<bool>("replaced"); // the folder's old content is gone
        // Refuse and Keep both leave the folder alone and expect false; the error number is what
        // separates them.
        QTest::newRow("refused") << int(ExistingFolder::Refuse) << false
                                 << ErrorNumber::FolderExists << false;
        QTest::newRow("kept") << int(ExistingFolder::Keep) << false << 0 << false;
        QTest::newRow("replaced") << int(ExistingFolder::Replace) << true << 0 << true;
    }
    // An existing data folder holds the user's jobs: only a replace asked for touches it.
    void existingFolder() {
        QFETCH(int, policy);
        QFETCH(bool, laid);
        QFETCH(int, error);
        QFETCH(bool, replaced);
        const QString folder = freshPath();
        QVERIFY(Installer::install(folder));
        // The marker is a file the installer knows nothing of, so its survival shows whether the
        // old content was kept.
        const QString marker = QDir(folder).filePath(QStringLiteral("my job notes.txt"));
        writeFile(marker, "keep me");
        const QByteArray oldKey = readAll(InstallKey::filePath(folder));

        // Keeps its false when install() throws, which is what the refused row expects.
        bool result = false;
        int number = 0;
        try {
            result = Installer::install(folder, existing(ExistingFolder(policy)));
        } catch (const Error& e) {
            number = e.number();
            QVERIFY(e.description().contains(QDir::toNativeSeparators(folder)));
        }
        QCOMPARE(result, laid);
        QCOMPARE(number, error);
        QCOMPARE(QFile::exists(marker), !replaced);
        // Each installation draws its own key, so a changed key file means the folder was laid
        // anew, and identical bytes mean it was left as it was.
        QCOMPARE(readAll(InstallKey::filePath(folder)) != oldKey, replaced);
        for (const QString& file : DataFiles::all())
            QVERIFY2(QFile::exists(QDir(folder).filePath(file)), qPrintable(file));
        // The parent must hold nothing else afterwards, so a replace may not leave the old folder
        // or a half-built one beside the new.
        QVERIFY2(siblingsOf(folder).isEmpty(), qPrintable(siblingsOf(folder).join(' ')));
    }

    // A file where the folder should be is never replaced by a folder.
    void fileInThePlaceOfTheFolder() {
        const QString folder = freshPath();
        // Only the parent is made here; the last part of the path is then written as an ordinary
        // file.
        QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
        writeFile(folder, "not a folder");
        // Refuse reports the file just as it would a folder, while Replace gets as far as a file
        // error. The content is read after both calls, so neither may have altered it.
        QCOMPARE(installError(folder, existing(ExistingFolder::Refuse)), ErrorNumber::FolderExists);
        QCOMPARE(installError(folder, existing(ExistingFolder::Replace)), ErrorNumber::FileAccess);
        QCOMPARE(readAll(folder), QByteArray("not a folder"));
        QVERIFY(siblingsOf(folder).isEmpty());
    }

    // A folder that cannot be made fails cleanly and leaves nothing behind.
    void failureLeavesNothing() {
        // A path below an ordinary file cannot be created by any user, so this fails even when the
        // tests run as root, where read-only permissions would not stop it.
        const QString parentFile = m_root.filePath(QStringLiteral("a file"));
        writeFile(parentFile, "x");
        const QString folder = parentFile + QStringLiteral("/Corvalith-17");
        QCOMPARE(installError(folder, {}), ErrorNumber::FileAccess);
        QCOMPARE(readAll(parentFile), QByteArray("x"));
    }

    // --converted fills the working databases; a normal installation leaves them empty.
    void convertedWorkingData() {
        // Each round lays its own folder, so the rows of one cannot be counted in the other.
        for (const bool converted : {false, true}) {
            const QString folder = freshPath();
            InstallOptions options;
            options.convertedWorkingData = converted;
            QVERIFY(Installer::install(folder, options));
            const DatabaseKey key = InstallKey::read(folder);
            // One installation key opens both databases; data1.mdb is listed once for each of its
            // three tables.
            for (const auto& [file, table] :
                 {std::pair{"data1.mdb", "ari"}, std::pair{"data1.mdb", "arihp"},
                  std::pair{"data1.mdb", "geodata"}, std::pair{"gasdata.mdb", "furn"}}) {
                Database db = Database::open(QDir(folder).filePath(QLatin1String(file)),
                                             Database::Mode::ReadOnly, key);
                const qlonglong makers =
                    db.firstRow(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table))
                        .value(0)
                        .toLongLong();
                // Covers both directions: with converted data the count must be at least 1,
                // without it exactly 0. A failure prints the table's name.
                QVERIFY2((makers > 0) == converted, table);
            }
        }
    }

    void standardDataFolder() {
        // The expected path is built from the platform's data location, so the test follows the
        // environment it runs in. It is cleaned before comparing so that spelling differences such
        // as doubled separators do not count.
        const QString expected =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
            QStringLiteral("/Z_Databases_Mirelan_DoNotDelete/Corvalith-17");
        QCOMPARE(DataFolder::standardPath(), QDir::cleanPath(expected));
    }

    // Exit code 0 covers a folder laid or deliberately kept, 1 an existing folder refused, and 2 a
    // command line that is not accepted. The rows with code 2 also expect no new key, so bad
    // arguments must be caught before anything is laid or replaced.
    void setupProgram_data() {
        QTest::addColumn<QStringList>("arguments"); // "DIR" stands for the folder
        QTest::addColumn<bool>("folderBefore");     // the folder exists before the run
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("stderrHas");
        QTest::addColumn<bool>("fresh"); // a new key afterwards
        const QStringList dir{QStringLiteral("--data-folder"), QStringLiteral("DIR")};
        QTest::newRow("fresh") << dir << false << 0 << QString() << true;
        QTest::newRow("existing refused")
            << dir << true << 1 << QStringLiteral("exists already") << false;
        QTest::newRow("existing forced")
            << (dir + QStringList{QStringLiteral("--force")}) << true << 0 << QString() << true;
        QTest::newRow("existing kept") << (dir + QStringList{QStringLiteral("--if-missing")})
                                       << true << 0 << QString() << false;
        QTest::newRow("missing laid with if-missing")
            << (dir + QStringList{QStringLiteral("--if-missing")}) << false << 0 << QString()
            << true;
        QTest::newRow("unknown option") << (dir + QStringList{QStringLiteral("--bogus")}) << false
                                        << 2 << QStringLiteral("bogus") << false;
        QTest::newRow("force and if-missing")
            << (dir + QStringList{QStringLiteral("--force"), QStringLiteral("--if-missing")})
            << true << 2 << QStringLiteral("exclude") << false;
        QTest::newRow("stray argument") << (dir + QStringList{QStringLiteral("extra")}) << false
                                        << 2 << QStringLiteral("extra") << false;
    }
    void setupProgram() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, folderBefore);
        QFETCH(int, exitCode);
        QFETCH(QString, stderrHas);
        QFETCH(bool, fresh);
        const QString program = setupProgramPath();
        if (program.isEmpty())
            QSKIP("corvalith-setup is not built");
        const QString folder = freshPath();
        QByteArray keyBefore;
        if (folderBefore) {
            QVERIFY(Installer::install(folder));
            keyBefore = readAll(InstallKey::filePath(folder));
        }
        // The anchors limit the replacement to an argument that is exactly DIR: {--data-folder,
        // DIR, --force} becomes {--data-folder, <folder>, --force}. It has to wait until here
        // because the path is chosen for each run.
        arguments.replaceInStrings(QRegularExpression(QStringLiteral("^DIR$")), folder);
        QProcess process;
        process.start(program, arguments);
        QVERIFY(process.waitForFinished(30000));
        const QString errors = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(process.exitCode(), exitCode);
        if (!stderrHas.isEmpty())
            QVERIFY2(errors.contains(stderrHas), qPrintable(errors));
        // A successful run must print nothing to standard error, including when it keeps an
        // existing folder.
        if (exitCode == 0)
            QVERIFY2(errors.isEmpty(), qPrintable(errors));
        const QByteArray keyAfter = readAll(InstallKey::filePath(folder));
        // A fresh key is one that exists and differs from the earlier one. After a first
        // installation keyBefore is empty and keyAfter is not, giving true; a kept folder has
        // equal keys, giving false; a rejected command line with no folder leaves both empty,
        // giving false.
        QCOMPARE(!keyAfter.isEmpty() && keyAfter != keyBefore, fresh);
    }

    // Without --data-folder the program lays the standard folder.
    void setupProgramDefaultFolder() {
        const QString program = setupProgramPath();
        if (program.isEmpty())
            QSKIP("corvalith-setup is not built");
        // The standard folder is the user's own: only inside the isolated test environment.
        if (qEnvironmentVariableIsEmpty("CORVALITH_TEST_ROOT"))
            QSKIP("not run in an isolated test environment");
        // This must hold before anything is run, because the last step deletes the whole standard
        // folder.
        QVERIFY(!QFileInfo::exists(DataFolder::standardPath()));
        // execute() waits for the program and returns its exit code, or a negative number if it
        // could not be started or crashed, so 0 means a completed run.
        QCOMPARE(QProcess::execute(program, {}), 0);
        for (const QString& file : DataFiles::all())
            QVERIFY(QFileInfo::exists(QDir(DataFolder::standardPath()).filePath(file)));
        // The folder exists by now, so this run takes the path that keeps it and must still report
        // success.
        QCOMPARE(QProcess::execute(program, {QStringLiteral("--if-missing")}), 0);
        QVERIFY(QDir(DataFolder::standardPath()).removeRecursively());
    }

    // Each sample has a header line and one data row, and the expected row lists that row's cells
    // in order.
    void csvCells_data() {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QVariantList>("row"); // the one data row; null QVariant for NULL
        const QVariant null;
        const auto text = [](const char* s) { return QVariant(QString::fromUtf8(s)); };
        QTest::newRow("plain") << QByteArray("a,b\n1,x\n") << QVariantList{text("1"), text("x")};
        // The data line has two commas and so three cells: nothing, a quoted empty string,
        // nothing. They become NULL, empty text and NULL.
        QTest::newRow("empty is null, quoted empty is text")
            << QByteArray("a,b,c\n,\"\",\n") << QVariantList{null, text(""), null};
        // Inside quotes a doubled quote stands for one, and commas and line ends belong to the
        // cell. The \r\n within "two\r\nlines" is kept as it is, while the one after the closing
        // quote ends the row.
        QTest::newRow("quotes, commas and line ends inside quotes")
            << QByteArray("a,b\r\n\"say \"\"hi\"\", ok\",\"two\r\nlines\"\r\n")
            << QVariantList{text("say \"hi\", ok"), text("two\r\nlines")};
        QTest::newRow("no final line end") << QByteArray("a\n-35") << QVariantList{text("-35")};
        // The literal is split after \xb0 because F is a hexadecimal digit and would otherwise be
        // read as part of the escape.
        QTest::newRow("utf-8") << QByteArray("a\n\xc2\xb0"
                                             "F\n")
                               << QVariantList{text("°F")};
    }
    void csvCells() {
        QFETCH(QByteArray, csv);
        QFETCH(QVariantList, row);
        const CsvTable table = CsvTable::parse(csv, QStringLiteral("test.csv"));
        // The header line is not counted among the rows.
        QCOMPARE(table.rows().size(), size_t(1));
        const QVariantList& parsed = table.rows().front();
        // The lengths are compared first, since the loop indexes both lists by the expected
        // length.
        QCOMPARE(parsed.size(), row.size());
        for (int i = 0; i < row.size(); ++i) {
            // NULL and empty text both convert to an empty string, so only this check tells them
            // apart.
            QCOMPARE(parsed[i].isNull(), row[i].isNull());
            QCOMPARE(parsed[i].toString(), row[i].toString());
        }
    }

    // The first sample opens a quote that runs to the end of the input. The other two have a
    // two-column header with one cell and three cells below it, so neither missing nor surplus
    // cells are accepted.
    void csvDamaged_data() {
        QTest::addColumn<QByteArray>("csv");
        QTest::newRow("open quote") << QByteArray("a,b\n1,\"never closed\n");
        QTest::newRow("short row") << QByteArray("a,b\n1\n");
        QTest::newRow("long row") << QByteArray("a,b\n1,2,3\n");
    }
    void csvDamaged() {
        QFETCH(QByteArray, csv);
        try {
            CsvTable::parse(csv, QStringLiteral("rows/x/y.csv"));
            QFAIL("damaged sample data was accepted");
        } catch (const Error& error) {
            QCOMPARE(error.number(), ErrorNumber::General);
            // The name passed to parse() must come back in the message, so that the damaged source
            // can be found.
            QVERIFY(error.description().contains(QLatin1String("rows/x/y.csv")));
        }
    }

    // Only a semicolon outside comments, quoted names and string literals ends a statement. The
    // doubled quote in 'it''s; fine' does not close the literal, so the semicolon after it is
    // still text. Comments and the lone semicolon yield no statement, and the final SELECT 1
    // counts although nothing ends it.
    void sqlScript() {
        const QStringList statements = SqlScript::statements(
            QStringLiteral("-- a comment; with a semicolon\n"
                           "CREATE TABLE \"a;b\" (\"x\" TEXT); -- trailing\n"
                           "INSERT INTO \"a;b\" VALUES ('it''s; fine');\n\n  ;\n"
                           "SELECT 1"));
        QCOMPARE(statements,
                 (QStringList{QStringLiteral("CREATE TABLE \"a;b\" (\"x\" TEXT)"),
                              QStringLiteral("INSERT INTO \"a;b\" VALUES ('it''s; fine')"),
                              QStringLiteral("SELECT 1")}));
    }
};

// Creates a QCoreApplication without a user interface, which applicationDirPath() needs to locate
// the setup program.
QTEST_GUILESS_MAIN(TestInstaller)
#include "tst_installer.moc"
