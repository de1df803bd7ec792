// Saving the job into a data folder, or a job database, that cannot be written: on every road to
// the save one message names the folder and the file, never an error number, and nothing is
// written.
#include "fixtures/NoOverrideRights.h"
#include "fixtures/WindowTestFixture.h"
#include "form/CustomerBox.h"
#include "form/MainWindowControls.h"
#include "form/OptButton.h"
#include "mainwindow/MainWindowBody.h"
#include "mainwindow/frmopt.h"
#include "platform/CommandBar.h"
#include "reports/ReadOnlyFolder.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <optional>

using namespace corvalith;

namespace {

enum class Road { Button, Tool, Exit };
// The two locks fail at different steps and so give different causes: a locked folder refuses new
// files, a locked file refuses to be opened for writing.
enum class Locked { Folder, File };

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The test columns carry the enum in a QVariant. The macro specialises a Qt template, so it stands
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Road)
Q_DECLARE_METATYPE(Locked)

class TestReadOnlySave : public QObject {
    Q_OBJECT
private slots:
    void saveNamesWhatCannotBeWritten_data() {
        QTest::addColumn<Road>("road");
        QTest::addColumn<Locked>("locked");
        QTest::addColumn<QString>("cause");
        const struct {
            const char* name;
            Road road;
        } roads[] = {{"Save/Update Cust. Info", Road::Button},
                     {"Save tool", Road::Tool},
                     {"save at exit", Road::Exit}};
        for (const auto& r : roads) {
            // Three roads by two locks give six rows. The cause stops at the opening bracket
            // because the test compares the start of the message and leaves the rest open.
            QTest::addRow("%s, read-only folder", r.name)
                << r.road << Locked::Folder << "no file can be made in the folder (";
            QTest::addRow("%s, read-only file", r.name)
                << r.road << Locked::File << "the file cannot be opened for writing (";
        }
    }
    void saveNamesWhatCannotBeWritten() {
        QFETCH(Road, road);
        QFETCH(Locked, locked);
        QFETCH(QString, cause);
        WindowTestFixture world;
        frmopt& window = world.loadedMainWindow();
        QVERIFY(world.loadSucceeded());
        MainWindowControls& c = world.body().controls();
        // The message checked at the end quotes this number.
        c.txtcust(CustomerBox::JobNumber)->setText(QStringLiteral("J-RO"));
        const QString file = world.dataFile(QStringLiteral("custdata.mdb"));
        const QString folder = QFileInfo(file).absolutePath();
        const QByteArray before = bytesOf(file);
        // Held as optionals so that the locks can be lifted before the last comparison. When a
        // check fails and returns early, they are destroyed before the window fixture, which was
        // declared first.
        std::optional<ReadOnlyFolder> readOnlyFolder;
        std::optional<test::NoOverrideRights> noRights;
        if (locked == Locked::Folder) {
            readOnlyFolder.emplace(folder);
            QVERIFY(!readOnlyFolder->writable());
        } else {
            QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup));
            // On Unix a process run as root writes past the mode bits, so read-only permissions
            // alone would not make the save fail there.
            noRights.emplace();
        }
        // Prompts shown before this point are skipped later by this count.
        const qsizetype asked = world.dialogs().prompts().size();
        switch (road) {
        case Road::Button:
            world.dialogs().expectMessage(QStringLiteral("Do you wish to save this Job?"),
                                          MessageAnswer::Yes);
            // The wording depends on the folder's path and the lock, so it is checked after the
            // switch from the recorded prompts.
            world.dialogs().expectMessage(QString());
            c.vbtopt(OptButton::SaveCustomer)->click();
            break;
        case Road::Tool:
            world.dialogs().expectMessage(QStringLiteral("Do you wish to save this Job?"),
                                          MessageAnswer::Yes);
            world.dialogs().expectMessage(QString());
            window.findChild<CommandBar*>()->clickTool(QStringLiteral("mnusave"));
            break;
        case Road::Exit:
            world.dialogs().expectMessage(
                QStringLiteral("Would you like to save this Job before exiting?"),
                MessageAnswer::Yes);
            world.dialogs().expectMessage(QString());
            QVERIFY(!window.close()); // a save that did not happen keeps the window
            break;
        }
        QVERIFY_ANSWERED(world.dialogs());
        const auto prompts = world.dialogs().prompts().mid(asked);
        // One question and one failure message: a second warning or a success message would break
        // the count.
        QCOMPARE(prompts.size(), 2);
        const QString told = prompts.last().text;
        const QString named =
            QStringLiteral("Job# J-RO was not saved. The file 'custdata.mdb' in the folder '%1' "
                           "cannot be written: ")
                .arg(QDir::toNativeSeparators(folder)) +
            cause;
        QVERIFY2(told.startsWith(named), qPrintable(told));
        QCOMPARE(prompts.last().icon, MessageIcon::Warning);
        // A row fills one of the two optionals, and resetting the empty one does nothing. The file
        // is compared after both are gone.
        noRights.reset();
        readOnlyFolder.reset();
        QCOMPARE(bytesOf(file), before);
    }
};

QTEST_MAIN(TestReadOnlySave)
#include "tst_readonlysave.moc"
