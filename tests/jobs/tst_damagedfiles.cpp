// Every data file of a fresh data folder made empty, cut to half its length, or given a bad
// sector, before the program starts: start-up, the job finder, a job save, Compact and Repair
// each name the damaged file where they use it and report no success over it, and the file is
// never made different. Works the window only through its command names and public calls.
#include "data/DataFiles.h"
#include "data/InstallKey.h"
#include "fixtures/FileDamage.h"
#include "fixtures/WindowTestFixture.h"
#include "form/CustomerBox.h"
#include "form/MainWindowControls.h"
#include "mainwindow/frmopt.h"
#include "platform/CommandBar.h"

#include <QFile>
#include <QTest>

using namespace corvalith;
using test::FileDamage;

namespace {

// The files the main window's load reads or brings up to date.
const QStringList StartupFiles{"custdata.mdb",  "default.mdb", "motor.mdb",
                               "aridata.mdb",   "data1.mdb",   "gasdata.mdb",
                               "equipdata.mdb", "utility.mdb", "wbin.mdb"};
const QString JobFile = QStringLiteral("custdata.mdb");
const QString SaveQuestion = QStringLiteral("Do you wish to save this Job?");

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestDamagedFiles : public QObject {
    Q_OBJECT

    // Runs the action with these messages scripted (empty: any text, answered OK; the save's
    // question answered Yes) and gives the texts it showed.
    static QStringList messagesOf(WindowTestFixture& world, const std::function<void()>& action,
                                  const QStringList& script) {
        const qsizetype before = world.dialogs().prompts().size();
        for (const QString& text : script)
            world.dialogs().expectMessage(text, text == SaveQuestion ? MessageAnswer::Yes
                                                                     : MessageAnswer::Ok);
        action();
        QStringList texts;
        for (qsizetype i = before; i < world.dialogs().prompts().size(); ++i)
            texts.append(world.dialogs().prompts().at(i).text);
        return texts;
    }

    // One message that names the damaged file and its number.
    static void verifyNamed(const QStringList& texts, const QString& name, const char* what) {
        QVERIFY2(texts.size() == 1, qPrintable(QStringLiteral("%1: %2").arg(
                                        QLatin1String(what), texts.join(QStringLiteral(" | ")))));
        QVERIFY2(texts.first().contains(name) && texts.first().contains(QStringLiteral("3343")),
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(what), texts.first())));
    }

private slots:
    void eachToolNamesTheDamagedFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<FileDamage>("damage");
        for (const QString& name : DataFiles::all()) {
            for (FileDamage damage :
                 {FileDamage::Empty, FileDamage::HalfLength, FileDamage::MiddlePageGarbage})
                QTest::addRow("%s, %s", qPrintable(name), test::damageName(damage))
                    << name << damage;
        }
    }
    void eachToolNamesTheDamagedFile() {
        QFETCH(QString, name);
        QFETCH(FileDamage, damage);
        WindowTestFixture world;
        const QString file = world.dataFile(name);
        test::damageFile(file, damage);
        if (damage == FileDamage::MiddlePageGarbage) {
            const auto key = DataFiles::isProtected(name)
                                 ? std::optional(InstallKey::read(world.dataFolder()))
                                 : std::nullopt;
            QVERIFY2(test::clientIntegrityCheck(file, key) != QLatin1String("ok"),
                     "the garbage must be damage");
        }
        const QByteArray damaged = bytesOf(file);
        const QString any;

        const bool atStart = StartupFiles.contains(name);
        const QStringList started = messagesOf(
            world, [&] { world.loadedMainWindow(); }, atStart ? QStringList{any} : QStringList{});
        if (atStart)
            verifyNamed(started, name, "start-up");
        else
            QVERIFY2(world.loadSucceeded(), qPrintable(started.join(QStringLiteral(" | "))));
        frmopt& window = world.mainWindow();
        CommandBar* bar = window.findChild<CommandBar*>();
        QVERIFY(bar);

        const bool jobs = name == JobFile;
        const QStringList found = messagesOf(
            world, [&] { bar->clickTool(QStringLiteral("mnuopen")); },
            jobs ? QStringList{any} : QStringList{});
        if (jobs)
            verifyNamed(found, name, "finder");

        window.controls().txtcust(CustomerBox::JobNumber)->setText(QStringLiteral("J-1"));
        const QStringList saved = messagesOf(
            world, [&] { bar->clickTool(QStringLiteral("mnusave")); }, {SaveQuestion, any});
        QCOMPARE(saved.first(), SaveQuestion);
        if (jobs)
            verifyNamed(saved.mid(1), name, "save");
        else
            QCOMPARE(saved.mid(1), QStringList{QStringLiteral("Record Added")});

        const QStringList compacted =
            messagesOf(world, [&] { bar->clickTool(QStringLiteral("mnucompact")); }, {any});
        if (DataFiles::compactOrder().contains(name))
            verifyNamed(compacted, name, "compact");
        else
            QCOMPARE(compacted, QStringList{QStringLiteral("All Databases Compacted")});

        const QStringList repaired =
            messagesOf(world, [&] { bar->clickTool(QStringLiteral("mnurepair")); }, {any});
        if (DataFiles::repairOrder().contains(name))
            verifyNamed(repaired, name, "repair");
        else
            QCOMPARE(repaired, QStringList{QStringLiteral("All Databases Repaired")});

        QVERIFY_ANSWERED(world.dialogs());
        QVERIFY2(bytesOf(file) == damaged, "the damaged file was changed");
        QVERIFY(!QFile::exists(file + QStringLiteral("-journal")));
    }
};

QTEST_MAIN(TestDamagedFiles)
#include "tst_damagedfiles.moc"
