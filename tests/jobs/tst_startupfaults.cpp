// A fresh data folder holding one saved job, with one file the main window's load reads missing,
// empty or read-only, or a wrong, bad or missing key in install.ini: the start names the file,
// and then the Open of the saved job and a Save either work or name the file. No library
// failure ever reaches the user as a bare number: a load step that fails in a library is told
// with the number of its kind, and the Open and the Save work after it; an Open step that fails
// in a library is told by its kind as a partial load, and the next Open works.
#include "data/InstallKey.h"
#include "fixtures/NoOverrideRights.h"
#include "fixtures/WindowTestFixture.h"
#include "form/CustomerBox.h"
#include "form/MainWindowControls.h"
#include "jobs/MainWindowJobs.h"
#include "mainwindow/MainWindowBody.h"
#include "mainwindow/RoomFactories.h"
#include "mainwindow/frmopt.h"
#include "platform/CommandBar.h"
#include "reports/MainWindowReports.h"
#include "shell/ErrorBoxText.h"

#include <QFile>
#include <QTest>
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

using namespace corvalith;

namespace {

enum class Fault { None, Missing, Empty, ReadOnly, WrongKey, BadKey, NoKey };

const QString SaveQuestion = QStringLiteral("Do you wish to save this Job?");
const QString SavedJob = QStringLiteral("J-1");
const QString FanTypeNote = QStringLiteral("Please select Indoor Fan Type");

// The files the load reads or brings up to date.
const QStringList LoadFiles{"custdata.mdb",  "default.mdb", "motor.mdb",
                            "aridata.mdb",   "data1.mdb",   "gasdata.mdb",
                            "equipdata.mdb", "utility.mdb", "wbin.mdb"};

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A library failure shown as a number: what the mended start must never show.
bool isLibraryFailure(const QString& text) {
    return text.startsWith(QLatin1String("Error: 0")) ||
           text.startsWith(QLatin1String("Error # 0 ")) ||
           text.contains(QLatin1String("Subscript out of range")) ||
           text.contains(QLatin1String("Internal error"));
}

// The program's job procedures, whose keeping of the shown job, the load's last step, fails
// once as a library call does.
class LibraryFailingJobs : public MainWindowJobs {
public:
    LibraryFailingJobs(const FormContext& context, std::function<void()> failure)
        : MainWindowJobs(context), m_failure(std::move(failure)) {}

    void keepShownJob() override {
        if (const std::function<void()> failure = std::exchange(m_failure, {}))
            failure();
        MainWindowJobs::keepShownJob();
    }

private:
    std::function<void()> m_failure;
};

// The comparisons on the main window, whose emptying of the job's figures, a step of the Open,
// fails once as a library call does when armed.
class LibraryFailingReports : public MainWindowReports {
public:
    using MainWindowReports::MainWindowReports;

    void clearJobFigures() override {
        if (const std::function<void()> failure = std::exchange(armed, {}))
            failure();
        MainWindowReports::clearJobFigures();
    }

    std::function<void()> armed;
};

// The saved job opened from the finder.
void openSavedJob(MainWindowControls& c, CommandBar& bar) {
    bar.clickTool(QStringLiteral("mnuopen"));
    for (int row = 1; row < c.vsffind->rows(); ++row) {
        if (c.vsffind->text(row, 0) == SavedJob)
            c.vsffind->setRowSelected(row, true);
    }
    c.vbtclose(0)->click();
}

} // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(std::function<void()>)

class TestStartupFaults : public QObject {
    Q_OBJECT

    QByteArray m_jobFile; // custdata.mdb holding the saved job

    // The texts of the prompts shown during the action, every one answered with least effect
    // but the save's question, answered Yes.
    static QStringList messagesOf(WindowTestFixture& world, const std::function<void()>& action,
                                  bool saving = false) {
        const qsizetype before = world.dialogs().prompts().size();
        if (saving)
            world.dialogs().expectMessage(SaveQuestion, MessageAnswer::Yes);
        action();
        QStringList texts;
        for (qsizetype i = before; i < world.dialogs().prompts().size(); ++i)
            texts.append(world.dialogs().prompts().at(i).text);
        return texts;
    }

    // Either the action worked, or what it said names the file (one of the names); never a
    // library failure.
    static void verifyWorkedOrNamed(const QStringList& texts, bool worked, const QStringList& names,
                                    const char* what) {
        const auto named = [&names](const QString& text) {
            return std::any_of(names.begin(), names.end(),
                               [&text](const QString& name) { return text.contains(name); });
        };
        const QString shown =
            QStringLiteral("%1: %2").arg(QLatin1String(what), texts.join(QStringLiteral(" | ")));
        for (const QString& text : texts)
            QVERIFY2(!isLibraryFailure(text), qPrintable(shown));
        if (worked)
            return;
        QVERIFY2(!texts.isEmpty(), qPrintable(shown));
        for (const QString& text : texts) {
            if (text.startsWith(QLatin1String("Error")))
                QVERIFY2(named(text), qPrintable(shown));
        }
        QVERIFY2(named(texts.join(QString())), qPrintable(shown));
    }

private slots:
    void initTestCase() {
        WindowTestFixture world;
        world.loadedMainWindow();
        QVERIFY(world.loadSucceeded());
        world.mainWindow().controls().txtcust(CustomerBox::JobNumber)->setText(SavedJob);
        world.dialogs().expectMessage(SaveQuestion, MessageAnswer::Yes);
        world.dialogs().expectMessage(QStringLiteral("Record Added"));
        world.mainWindow().findChild<CommandBar*>()->clickTool(QStringLiteral("mnusave"));
        QVERIFY_ANSWERED(world.dialogs());
        m_jobFile = bytesOf(world.dataFile(QStringLiteral("custdata.mdb")));
        QVERIFY(!m_jobFile.isEmpty());
    }

    void startOpenAndSave_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Fault>("fault");
        QTest::newRow("no fault") << QString() << Fault::None;
        for (const QString& name : LoadFiles) {
            for (const auto& [fault, label] :
                 {std::pair{Fault::Missing, "missing"}, std::pair{Fault::Empty, "empty"},
                  std::pair{Fault::ReadOnly, "read-only"}})
                QTest::addRow("%s %s", qPrintable(name), label) << name << fault;
        }
        for (const auto& [fault, label] :
             {std::pair{Fault::WrongKey, "wrong key"}, std::pair{Fault::BadKey, "bad key"},
              std::pair{Fault::NoKey, "no key"}})
            QTest::addRow("install.ini %s", label) << QStringLiteral("install.ini") << fault;
    }
    void startOpenAndSave() {
        QFETCH(QString, file);
        QFETCH(Fault, fault);
        WindowTestFixture world;
        world.dialogs().setFailTest(false);
        // The Open goes on whatever the start left: a start that kept no shown job would stop
        // it at its save question, answered as a cancel, with none of its messages checked.
        world.dialogs().answerWhenAsked(MainWindowJobs::SaveQuestion, MessageAnswer::No);
        const QString jobFile = world.dataFile(QStringLiteral("custdata.mdb"));
        writeFile(jobFile, m_jobFile);
        const QString path = world.dataFile(file);
        std::optional<test::NoOverrideRights> readOnly;
        switch (fault) {
        case Fault::None:
            break;
        case Fault::Missing:
            QVERIFY(QFile::remove(path));
            break;
        case Fault::Empty:
            QVERIFY(QFile::resize(path, 0));
            break;
        case Fault::ReadOnly:
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
            readOnly.emplace();
            break;
        case Fault::WrongKey:
            writeFile(path, "[Database]\nKey=" + QByteArray(64, '7') + "\n");
            break;
        case Fault::BadKey:
            writeFile(path, "[Database]\nKey=not a key\n");
            break;
        case Fault::NoKey:
            writeFile(path, "[Database]\n");
            break;
        }
        const QByteArray before = bytesOf(path);
        // A wrong key cannot be told from a file made with another: the file that does not open
        // with it is named.
        const QStringList names =
            fault == Fault::WrongKey
                ? QStringList{file, QStringLiteral("data1.mdb"), QStringLiteral("aridata.mdb"),
                              QStringLiteral("gasdata.mdb"), QStringLiteral("equipdata.mdb")}
                : QStringList{file};

        const QStringList started = messagesOf(world, [&] { world.loadedMainWindow(); });
        // A file the load only reads may be read-only without harm.
        const bool mustFail = fault != Fault::None && fault != Fault::ReadOnly;
        QCOMPARE(!world.loadSucceeded(), mustFail || !started.isEmpty());
        verifyWorkedOrNamed(started, world.loadSucceeded(), names, "start");
        if (QTest::currentTestFailed())
            return;

        frmopt& window = world.mainWindow();
        MainWindowControls& c = world.body().controls();
        CommandBar* bar = window.findChild<CommandBar*>();
        QVERIFY(bar);
        const QStringList opened = messagesOf(world, [&] { openSavedJob(c, *bar); });
        // The saved job has no blower: the Calculate that ends the Open asks for one.
        const bool openWorked = c.txtcust(CustomerBox::JobNumber)->text() == SavedJob &&
                                (opened.isEmpty() || opened == QStringList{FanTypeNote});
        verifyWorkedOrNamed(opened, openWorked, names, "open");
        if (fault == Fault::None)
            QVERIFY(openWorked);

        window.controls().txtcust(CustomerBox::JobNumber)->setText(QStringLiteral("J-2"));
        const QStringList saved = messagesOf(
            world, [&] { bar->clickTool(QStringLiteral("mnusave")); }, true);
        QVERIFY2(!saved.isEmpty() && saved.first() == SaveQuestion,
                 qPrintable(saved.join(QStringLiteral(" | "))));
        const QStringList afterQuestion = saved.mid(1);
        const bool saveWorked = afterQuestion == QStringList{QStringLiteral("Record Added")};
        verifyWorkedOrNamed(afterQuestion, saveWorked, names, "save");
        if (fault == Fault::None)
            QVERIFY(saveWorked);

        readOnly.reset();
        if (fault != Fault::None)
            QVERIFY2(bytesOf(path) == before, "the faulty file was changed");
    }

    void libraryFailureInALoadStep_data() {
        QTest::addColumn<std::function<void()>>("failure");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        QTest::newRow("out of range")
            << std::function<void()>([] { throw std::out_of_range("the shown job"); }) << 9
            << QStringLiteral("Subscript out of range (the shown job)");
        QTest::newRow("runtime error")
            << std::function<void()>([] { throw std::runtime_error("the shown job"); }) << 51
            << QStringLiteral("Internal error (the shown job)");
    }
    // The start tells the failure once, by its kind; the shown job was not kept, so the Open
    // asks to save it first, then opens; the Save writes.
    void libraryFailureInALoadStep() {
        QFETCH(std::function<void()>, failure);
        QFETCH(int, number);
        QFETCH(QString, description);
        WindowTestFixture world;
        writeFile(world.dataFile(QStringLiteral("custdata.mdb")), m_jobFile);
        world.adjustRooms = [failure](RoomFactories& rooms) {
            rooms.jobs = [failure](FormContext& context) {
                return std::make_unique<LibraryFailingJobs>(context, failure);
            };
        };
        world.dialogs().expectMessage(errorNumberText(number, description));
        world.loadedMainWindow();
        QVERIFY(!world.loadSucceeded());
        QVERIFY_ANSWERED(world.dialogs());

        MainWindowControls& c = world.body().controls();
        CommandBar* bar = world.mainWindow().findChild<CommandBar*>();
        QVERIFY(bar);
        world.dialogs()
            .expectMessage(MainWindowJobs::SaveQuestion, MessageAnswer::No)
            .expectMessage(FanTypeNote);
        openSavedJob(c, *bar);
        QVERIFY_ANSWERED(world.dialogs());
        QCOMPARE(c.txtcust(CustomerBox::JobNumber)->text(), SavedJob);
        QVERIFY(c.fropen->isHidden());

        world.mainWindow()
            .controls()
            .txtcust(CustomerBox::JobNumber)
            ->setText(QStringLiteral("J-2"));
        world.dialogs()
            .expectMessage(SaveQuestion, MessageAnswer::Yes)
            .expectMessage(QStringLiteral("Record Added"));
        bar->clickTool(QStringLiteral("mnusave"));
        QVERIFY_ANSWERED(world.dialogs());
    }

    // The Open tells the failure by its kind and that the job is only partly loaded; opened
    // again, the job is shown whole.
    void libraryFailureInAnOpenStep() {
        QFETCH(std::function<void()>, failure);
        QFETCH(int, number);
        QFETCH(QString, description);
        WindowTestFixture world;
        writeFile(world.dataFile(QStringLiteral("custdata.mdb")), m_jobFile);
        LibraryFailingReports* reports = nullptr;
        world.adjustRooms = [&reports](RoomFactories& rooms) {
            rooms.reports = [&reports](FormContext& context) {
                auto room = std::make_unique<LibraryFailingReports>(context);
                reports = room.get();
                return room;
            };
        };
        world.loadedMainWindow();
        QVERIFY(world.loadSucceeded());
        QVERIFY(reports);
        world.dialogs().answerWhenAsked(MainWindowJobs::SaveQuestion, MessageAnswer::No);

        MainWindowControls& c = world.body().controls();
        CommandBar* bar = world.mainWindow().findChild<CommandBar*>();
        QVERIFY(bar);
        reports->armed = failure;
        world.dialogs()
            .expectMessage(
                errorBoxText(number, description, QStringLiteral("frmopt"), QStringLiteral("Open")))
            .expectMessage(QStringLiteral("Job# %1 is only partly loaded: please open it again.")
                               .arg(SavedJob));
        openSavedJob(c, *bar);
        QVERIFY_ANSWERED(world.dialogs());
        QVERIFY(!reports->armed);

        world.dialogs().expectMessage(FanTypeNote);
        openSavedJob(c, *bar);
        QVERIFY_ANSWERED(world.dialogs());
        QCOMPARE(c.txtcust(CustomerBox::JobNumber)->text(), SavedJob);
        QVERIFY(c.fropen->isHidden());
    }
    void libraryFailureInAnOpenStep_data() { libraryFailureInALoadStep_data(); }
};

QTEST_MAIN(TestStartupFaults)
#include "tst_startupfaults.moc"
