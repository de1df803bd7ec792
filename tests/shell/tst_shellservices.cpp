// The shell services: the error box, the system-information program, data-folder documents,
// help on F1 and the About window. Nothing real is started: the recording launcher stands in.
#include "fixtures/RecordingLauncher.h"
#include "platform/testing/ScriptedDialogs.h"
#include "shell/ClickableLabel.h"
#include "shell/CurrentDataFolder.h"
#include "shell/HelpFile.h"
#include "shell/HelpViewer.h"
#include "shell/KnownPrograms.h"
#include "shell/ProgramInfo.h"
#include "shell/ShowDataFileDocument.h"
#include "shell/ShowErrorBox.h"
#include "shell/StartSysInfo.h"
#include "shell/frmAbout.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <stdexcept>

using namespace corvalith;

namespace {

// Both tests that can meet a failed start compare against this text, so it must match the shell's
// wording to the letter, capitals included.
const QString Unavailable = QStringLiteral("System Information Is Unavailable At This Time");

// The default permissions leave out the execute bit, so a file written without a third argument
// exists but does not count as an installed program. The QVERIFY macros return from the function
// they stand in, which is why this helper returns void.
void writeFile(const QString& path, const QByteArray& bytes,
               QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
    file.close();
    // Set explicitly after the write, so the mode does not depend on the umask of whoever runs the
    // tests.
    QVERIFY(file.setPermissions(permissions));
}

const QFile::Permissions Executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

} // namespace

// Each test runs against a fresh temporary data folder, a scripted dialog double and a recording
// launcher, which init builds and cleanup takes down. A test first writes the files it needs into
// the folder and scripts the messages it expects, then calls the shell service or clicks the
// window. It ends by comparing the recorded launch requests and prompts. The F1 tests look at the
// HelpViewer instead, which is reached through a global accessor and so must not survive into the
// next test.
class TestShellServices : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void errorBoxIconTitleAndLines();
    void errorBoxNeverThrows();

    void sysInfoStartsTheFirstInstalledProgram();
    void sysInfoUnavailable_data();
    void sysInfoUnavailable();

    void dataFileDocumentOpensTheFile();
    void dataFileDocumentMissingDoesNothing();
    void shortcutOpensItsWebAddressOnly_data();
    void shortcutOpensItsWebAddressOnly();

    void f1OpensTheHelpDocument();
    void f1WithoutHelpFileSaysSo();
    void f1InAModalWindowGivesAUsableViewer_data();
    void f1InAModalWindowGivesAUsableViewer();

    void aboutShowsNameVersionAndContacts();
    void aboutWebLabelOpensTheShortcutAddress();
    void aboutSysInfoAndOk();

private:
    // All three are rebuilt for each test function and each data row, so no request, prompt or
    // file carries over from one row to the next.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<RecordingLauncher> m_launcher;
};

void TestShellServices::init() {
    // The unavailable message is checked for the title "Corvalith", which comes from here.
    Dialogs::setProgramTitle(ProgramInfo::title());
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    // The document and About tests pass no folder to the code they call. It finds the files
    // through this global setting, so it has to point at the new folder before a test body runs.
    CurrentDataFolder::set(m_folder->path());
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_launcher = std::make_unique<RecordingLauncher>();
}

void TestShellServices::cleanup() {
    // The viewer is global state: f1OpensTheHelpDocument checks that none exists before the first
    // key press, so one left behind by an earlier test would fail it.
    if (HelpViewer* viewer = HelpViewer::current()) {
        delete viewer;
    }
    // Taken down in the reverse order of init. The folder goes last, because resetting it removes
    // the directory and the files in it.
    m_launcher.reset();
    m_dialogs.reset();
    m_folder.reset();
}

void TestShellServices::errorBoxIconTitleAndLines() {
    // The description passed below is empty, yet its line stays: the two CR LF pairs in a row
    // after "Error: 3024" are that empty line.
    const QString lines = QStringLiteral("Error: 3024\r\n\r\nApp: Corvalith\r\nModule: frmopt\r\n"
                                         "Procedure: Optsys click");
    m_dialogs->expectMessage(lines);
    ShowErrorBox(3024, QString(), QStringLiteral("frmopt"), QStringLiteral("Optsys click"));
    QCOMPARE(m_dialogs->prompts().size(), 1);
    const ScriptedDialogs::Prompt& box = m_dialogs->prompts().first();
    // The error box has its own title, not the program title that init sets.
    QCOMPARE(box.title, QStringLiteral("Error!"));
    QCOMPARE(box.icon, MessageIcon::Warning);
    QCOMPARE(box.buttons, MessageButtons::Ok);
}

void TestShellServices::errorBoxNeverThrows() {
    // A double whose message call fails, as a box might when there is no display. It lives only
    // inside this test and is destroyed before cleanup resets m_dialogs.
    class ThrowingDialogs : public ScriptedDialogs {
    public:
        MessageAnswer message(const QString&, MessageButtons, MessageIcon,
                              const QString&) override {
            throw std::runtime_error("no display");
        }
    } throwing;
    // No check follows, because an exception leaving ShowErrorBox would fail the test by itself.
    ShowErrorBox(5, QStringLiteral("Invalid procedure call"), QStringLiteral("frmyear"),
                 QStringLiteral("Calculate Savings 1"));
}

// Walks the candidate list in order: "absent" has no file, "plain" lacks the execute bit,
// "sysinfo" qualifies and is started. "later" qualifies too, so the single request shows that the
// search stops at the first match.
void TestShellServices::sysInfoStartsTheFirstInstalledProgram() {
    const QString notExecutable = m_folder->filePath(QStringLiteral("plain"));
    const QString tool = m_folder->filePath(QStringLiteral("sysinfo"));
    const QString later = m_folder->filePath(QStringLiteral("later"));
    writeFile(notExecutable, "#!/bin/sh\n");
    writeFile(tool, "#!/bin/sh\n", Executable);
    writeFile(later, "#!/bin/sh\n", Executable);
    StartSysInfo({m_folder->filePath(QStringLiteral("absent")), notExecutable, tool, later});
    QCOMPARE(m_launcher->requests().size(), 1);
    QCOMPARE(m_launcher->requests().first().kind, RecordingLauncher::Kind::Program);
    QCOMPARE(m_launcher->requests().first().target, tool);
}

void TestShellServices::sysInfoUnavailable_data() {
    QTest::addColumn<QString>("candidate");
    // Also decides the expected number of requests. The rows with true never get as far as a
    // start, so they expect 0; the row with false picks a program and fails to start it, so it
    // expects 1.
    QTest::addColumn<bool>("startSucceeds");
    QTest::newRow("none installed") << "absent" << true;
    // A name without a folder would be looked up on the search path: never taken.
    QTest::newRow("relative name") << "relative" << true;
    // The file "tool" exists and is executable, so this row passes the search and fails only at
    // the launcher. The user sees the same message as when nothing is installed.
    QTest::newRow("start fails") << "tool" << false;
}

void TestShellServices::sysInfoUnavailable() {
    QFETCH(QString, candidate);
    QFETCH(bool, startSucceeds);
    // Written for every row, though only "start fails" names it. No row creates a file called
    // "absent".
    writeFile(m_folder->filePath(QStringLiteral("tool")), "#!/bin/sh\n", Executable);
    // The relative row must reach StartSysInfo without a folder, so it skips filePath, which would
    // make it absolute.
    const QString path = candidate == QLatin1String("relative") ? QStringLiteral("sh")
                                                                : m_folder->filePath(candidate);
    // Has to be set before StartSysInfo, since the launcher answers during that call.
    m_launcher->setSucceeds(startSucceeds);
    m_dialogs->expectMessage(Unavailable);
    StartSysInfo({path});
    QCOMPARE(m_dialogs->prompts().first().title, QStringLiteral("Corvalith"));
    QCOMPARE(m_launcher->requests().size(), startSucceeds ? 0 : 1);
}

void TestShellServices::dataFileDocumentOpensTheFile() {
    const QString manual = m_folder->filePath(QStringLiteral("Corvalith_Manual.pdf"));
    writeFile(manual, "%PDF-1.4\n");
    // The name comes with a leading backslash. The target compared below is the plain path in the
    // data folder, so the backslash must be taken as a separator and not as part of the file name.
    ShowDataFileDocument(QStringLiteral("\\Corvalith_Manual.pdf"));
    QCOMPARE(m_launcher->requests().size(), 1);
    QCOMPARE(m_launcher->requests().first().kind, RecordingLauncher::Kind::Document);
    QCOMPARE(m_launcher->requests().first().target, manual);
}

// The folder is empty here. A missing document is passed over in silence: no launch and no
// message.
void TestShellServices::dataFileDocumentMissingDoesNothing() {
    ShowDataFileDocument(QStringLiteral("\\Corvalith_Manual.pdf"));
    QVERIFY(m_launcher->requests().isEmpty());
    QVERIFY(m_dialogs->prompts().isEmpty());
}

void TestShellServices::shortcutOpensItsWebAddressOnly_data() {
    QTest::addColumn<QByteArray>("shortcut");
    // The address that must reach the launcher. Rows that leave it empty expect no request at all.
    QTest::addColumn<QString>("opened");
    QTest::newRow("https") << QByteArray(
                                  "[InternetShortcut]\r\nURL=https://updates.mirelan.example/\r\n")
                           << "https://updates.mirelan.example/";
    QTest::newRow("http") << QByteArray("[InternetShortcut]\nURL=http://www.mirelan.example/\n")
                          << "http://www.mirelan.example/";
    // This row and the next point at things on the local machine. Only the http and https rows
    // lead to a launch, so a shortcut file cannot be used to start a program.
    QTest::newRow("local file") << QByteArray("[InternetShortcut]\nURL=file:///bin/sh\n") << "";
    QTest::newRow("program") << QByteArray("[InternetShortcut]\nURL=/usr/bin/xterm\n") << "";
}

void TestShellServices::shortcutOpensItsWebAddressOnly() {
    QFETCH(QByteArray, shortcut);
    QFETCH(QString, opened);
    writeFile(m_folder->filePath(QStringLiteral("Mirelan Software Updates.url")), shortcut);
    ShowDataFileDocument(QStringLiteral("\\Mirelan Software Updates.url"));
    if (opened.isEmpty()) {
        QVERIFY(m_launcher->requests().isEmpty());
    } else {
        QCOMPARE(m_launcher->requests().size(), 1);
        // The kind is Url and not Document: the address read from the shortcut is launched, not
        // the .url file itself.
        QCOMPARE(m_launcher->requests().first().kind, RecordingLauncher::Kind::Url);
        QCOMPARE(m_launcher->requests().first().target, opened);
    }
    // Holds for the refused rows as well: an address that is not opened is dropped without telling
    // the user.
    QVERIFY(m_dialogs->prompts().isEmpty());
}

void TestShellServices::f1OpensTheHelpDocument() {
    writeFile(m_folder->filePath(QStringLiteral("Velbrin.HLP")),
              "<html><body><h1>Guide</h1><p>The temperature-bin method.</p></body></html>");
    QWidget owner;
    QLineEdit anyWindow; // F1 works in every window, not only the owner
    InitHelp(&owner, m_folder->path());
    // InitHelp settles the path at once but opens nothing; the viewer is first made by the key
    // press.
    QCOMPARE(HelpFile::current(), m_folder->filePath(QStringLiteral("Velbrin.HLP")));
    QVERIFY(!HelpViewer::current());
    QTest::keyClick(&anyWindow, Qt::Key_F1);
    HelpViewer* viewer = HelpViewer::current();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QVERIFY(
        viewer->browser()->toPlainText().contains(QStringLiteral("The temperature-bin method.")));
    // The line edit had the key, so its empty text shows that F1 was not typed into it as well.
    QVERIFY(anyWindow.text().isEmpty());
    // Pressed again, the same viewer comes forward.
    QTest::keyClick(&anyWindow, Qt::Key_F1);
    QCOMPARE(HelpViewer::current(), viewer);
}

// No help file is written. F1 still opens a viewer, and the notice stands in its text instead of a
// message box.
void TestShellServices::f1WithoutHelpFileSaysSo() {
    QWidget owner;
    InitHelp(&owner, m_folder->path());
    QTest::keyClick(&owner, Qt::Key_F1);
    QVERIFY(HelpViewer::current());
    QVERIFY(HelpViewer::current()->browser()->toPlainText().contains(
        QStringLiteral("cannot be found")));
}

void TestShellServices::f1InAModalWindowGivesAUsableViewer_data() {
    // Both kinds of modal window are tried because they are built differently: one is the
    // program's own form, the other a plain QMessageBox.
    QTest::addColumn<bool>("messageBox");
    QTest::newRow("About window") << false;
    QTest::newRow("message box") << true;
}

void TestShellServices::f1InAModalWindowGivesAUsableViewer() {
    QFETCH(bool, messageBox);
    QByteArray guide = "<html><body>";
    // Two hundred paragraphs make the guide taller than the viewer. With a short text the scroll
    // bar would stay at 0 after the End key, and the check on scrolled could not tell a received
    // key from a dropped one.
    for (int n = 0; n < 200; ++n)
        guide += "<p>Paragraph " + QByteArray::number(n) + " of the guide.</p>";
    writeFile(m_folder->filePath(QStringLiteral("Velbrin.HLP")), guide + "</body></html>");
    QWidget owner;
    owner.show();
    InitHelp(&owner, m_folder->path());
    // The About window deletes itself on closing.
    QPointer<QDialog> modal;
    if (messageBox)
        modal = new QMessageBox(QMessageBox::Information, QStringLiteral("Saved!"),
                                QStringLiteral("Saved!"), QMessageBox::Ok, &owner);
    else
        modal = new frmAbout(&owner);

    // Stays -1 if the viewer never appeared. A value of 0 means it appeared but did not scroll,
    // and only a positive value shows that the key arrived.
    int scrolled = -1;
    // Must be queued before exec, which blocks until the modal window closes; the callback then
    // runs inside exec's own event loop. Passing modal as the context drops the callback if that
    // window is gone.
    QTimer::singleShot(0, modal, [&] {
        QTest::keyClick(modal, Qt::Key_F1);
        HelpViewer* viewer = HelpViewer::current();
        // This early way out must reject the modal window too, otherwise exec would never return
        // and the test would hang.
        if (!viewer || !QTest::qWaitForWindowExposed(viewer)) {
            modal->reject();
            return;
        }
        // Sent through the window system, as the user's key is: a blocked window drops it.
        QTest::keyClick(viewer->windowHandle(), Qt::Key_End);
        // Read while the modal window is still open, since the test is about input during that
        // time.
        scrolled = viewer->browser()->verticalScrollBar()->value();
        modal->reject();
    });
    modal->exec();
    HelpViewer* viewer = HelpViewer::current();
    QVERIFY(viewer);
    QVERIFY2(scrolled > 0, "the viewer took no key while the modal window was open");
    // It outlives the modal window, back with its owner.
    delete modal;
    QCOMPARE(HelpViewer::current(), viewer);
    QVERIFY(viewer->isVisible());
    // Qt blocks input to windows that are not children of the open modal one, so the viewer's
    // parent matters. Afterwards it must belong to the owner, or deleting the modal window would
    // have taken it along.
    QCOMPARE(viewer->parentWidget(), &owner);
}

void TestShellServices::aboutShowsNameVersionAndContacts() {
    // Written before the window is built, because the web label takes its text from this shortcut.
    writeFile(m_folder->filePath(QStringLiteral("Mirelan Software.url")),
              "[InternetShortcut]\r\nURL=https://www.mirelan.example/\r\n");
    frmAbout about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About Corvalith"));
    QCOMPARE(about.lblVersion()->text(), QStringLiteral("Version 17.2.0"));
    // findChild goes by object name, so the names used in these checks are fixed by the test and
    // cannot be changed in the form alone.
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("lblTitle"))->text(),
             QStringLiteral("Corvalith"));
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("Label4"))->text(),
             QStringLiteral("Mirelan Software"));
    QCOMPARE(about.Label2()->text(), QStringLiteral("www.mirelan.example"));
    // Only the fixed lead-in is compared here and for the support line, so the contact details can
    // change without touching the test.
    QVERIFY(about.findChild<QLabel*>(QStringLiteral("Label3"))
                ->text()
                .startsWith(QStringLiteral("Phone ")));
    QVERIFY(about.findChild<QLabel*>(QStringLiteral("lblDescription0"))
                ->text()
                .startsWith(QStringLiteral("For technical support: ")));
    QCOMPARE(about.cmdSysInfo()->text(), QStringLiteral("System Info..."));
}

void TestShellServices::aboutWebLabelOpensTheShortcutAddress() {
    // The address has a path, unlike the one in the test before. The launch must carry "/contact",
    // which shows that the click opens the full address and not a shortened label text.
    writeFile(m_folder->filePath(QStringLiteral("Mirelan Software.url")),
              "[InternetShortcut]\r\nURL=https://www.mirelan.example/contact\r\n");
    frmAbout about;
    about.show();
    QTest::mouseClick(about.Label2(), Qt::LeftButton);
    QCOMPARE(m_launcher->requests().size(), 1);
    QCOMPARE(m_launcher->requests().first().kind, RecordingLauncher::Kind::Url);
    QCOMPARE(m_launcher->requests().first().target,
             QStringLiteral("https://www.mirelan.example/contact"));
}

void TestShellServices::aboutSysInfoAndOk() {
    // Made with new because the window deletes itself on closing, which this test brings about
    // with OK. The tests that keep it on the stack never close it.
    auto* about = new frmAbout;
    QPointer<frmAbout> alive(about);
    about->show();
    // Depends on the machine running the test, so both outcomes are allowed for: a program found
    // gives one recorded request, none found gives the message and no request.
    const QString installed = KnownPrograms::firstInstalled(KnownPrograms::systemInformation());
    if (installed.isEmpty()) {
        m_dialogs->expectMessage(Unavailable);
    }
    QTest::mouseClick(about->cmdSysInfo(), Qt::LeftButton);
    QCOMPARE(m_launcher->requests().size(), installed.isEmpty() ? 0 : 1);
    QTest::mouseClick(about->cmdOK(), Qt::LeftButton);
    // The deletion happens later, from the event loop, so the check is repeated while events are
    // processed instead of being made once.
    QTRY_VERIFY(!alive); // closed and unloaded
}

QTEST_MAIN(TestShellServices)
#include "tst_shellservices.moc"
