// Company setup on the real window: loaded hidden by the first report, held with its unsaved
// edits until the title bar's close unloads it, Save storing exactly the nine texts, the texts
// the reports print, and setup.mdb missing, read-only or damaged.
#include "PrintedJobWindow.h"
#include "ReadOnlyFolder.h"
#include "data/DataFolderDatabases.h"
#include "data/Database.h"
#include "fixtures/FileDamage.h"
#include "fixtures/WhenModalWaits.h"
#include "platform/CommandBar.h"
#include "platform/report/ReportLabel.h"
#include "reports/archartE.h"
#include "shell/WindowRegistry.h"

#include <QFile>
#include <QtTest>

using namespace corvalith;

namespace {
// The coname in the row a fresh PrintedJobWindow's data folder starts with. Finding it again after
// an edit shows that the file was left alone or was read afresh.
const QString Stored = QStringLiteral("Sample Heating & Cooling");
const QString Updated = QStringLiteral("Database Updated");

// Prepares a new report on each call, so the result is the header text at that moment. The call
// has a side effect: it loads the setup window, hidden, if that is not loaded yet. Checks that the
// window is unloaded must therefore come before it.
QString companyName(PrintedJobWindow& w) {
    archartE report(w.inputs());
    report.prepare();
    return report.report().pageHeader().label(QStringLiteral("Label26")).caption();
}

// Collects the caption of every page header label, so comparing two lists shows a change in any of
// them, not just in the company name.
QStringList headerCaptions(PrintedJobWindow& w) {
    archartE report(w.inputs());
    report.prepare();
    QStringList captions;
    for (const QString& name : report.report().pageHeader().names())
        captions << report.report().pageHeader().label(name).caption();
    return captions;
}

// The rows of info as stored, each its nine texts in box order.
QList<QStringList> storedRows(PrintedJobWindow& w) {
    // The position here is the index of the matching txtcust box: 0 is coname, 6 is phone, 8 is
    // email. Reordering the names would break the comparisons with texts typed by index.
    const char* const columns[] = {"coname", "address", "contact", "city", "state",
                                   "zip",    "phone",   "fax",     "email"};
    // Reads the file directly instead of asking the window, so unsaved edits in the boxes do not
    // show up here.
    Database db = Database::open(w.world.dataFolder() + QStringLiteral("/setup.mdb"),
                                 Database::Mode::ReadOnly);
    QList<QStringList> rows;
    for (const Row& row : db.rows(QStringLiteral("SELECT * FROM \"info\" ORDER BY rowid"))) {
        QStringList texts;
        for (const char* column : columns)
            texts << row.text(QString::fromLatin1(column));
        rows << texts;
    }
    return rows;
}

// Opens Company Setup from the command bar and acts on it while it waits.
void openSetup(PrintedJobWindow& w, const std::function<void(frmset&)>& act) {
    // Armed before the click, because the click opens the window modally and waits. The act has to
    // end by hiding or closing the window, as every caller's does, or the wait would not end.
    testing::whenModalWaits<frmset>("frmset", act);
    w.c().ActiveBar1->clickTool(QStringLiteral("mnucosetup"));
}

QString setupPath(PrintedJobWindow& w) {
    return w.world.dataFolder() + QStringLiteral("/setup.mdb");
}
} // namespace

// Each test builds its own PrintedJobWindow. Tests that run after a save still expect the original
// row, so no data may carry over between them.
class CompanySetupTest : public QObject {
    Q_OBJECT
private slots:
    void reportBeforeSetupWasOpened();
    void editClosedWithoutSave();
    void titleBarCloseUnloads();
    void saveStoresTheNineTexts();
    void saveAddsTheRowWhenThereIsNone();
    void contactFaxAndEmailChangeNoHeader();
    void missingFile();
    void readOnlyFolder();
    void damagedFile();
    void screenshot();
};

void CompanySetupTest::reportBeforeSetupWasOpened() {
    PrintedJobWindow w;
    QVERIFY(w.load());
    w.calls.openReports = true;
    // Must precede companyName, whose report is what loads the window.
    QVERIFY(!w.windows().loadedCompanySetup());
    QCOMPARE(companyName(w), Stored);
    frmset* setup = w.windows().loadedCompanySetup();
    QVERIFY(setup);
    QVERIFY(!setup->isVisible());
    QCOMPARE(setup->windowTitle(), QStringLiteral("Corvalith - Company Setup"));
    // The registry has to hold the very same object, not a second instance with its own texts.
    QCOMPARE(WindowRegistry::instance().window(QStringLiteral("frmset")),
             static_cast<QWidget*>(setup));
}

void CompanySetupTest::editClosedWithoutSave() {
    PrintedJobWindow w;
    QVERIFY(w.load());
    w.calls.openReports = true;
    openSetup(w, [](frmset& setup) {
        QCOMPARE(setup.txtcust(0)->text(), Stored);
        setup.txtcust(0)->setText(QStringLiteral("Edited Co"));
        // Button 1 hides the window but keeps it loaded, unlike close() in titleBarCloseUnloads.
        setup.vbtsetup(1)->click();
    });
    QVERIFY(!w.windows().loadedCompanySetup()->isVisible());
    // The report takes the name from the box, although the stored row still holds the old one, as
    // the end of this test confirms.
    QCOMPARE(companyName(w), QStringLiteral("Edited Co"));
    QString reopened;
    openSetup(w, [&reopened](frmset& setup) {
        reopened = setup.txtcust(0)->text();
        setup.vbtsetup(1)->click();
    });
    QCOMPARE(reopened, QStringLiteral("Edited Co"));
    // Leaving with unsaved edits asks the user nothing.
    QVERIFY(w.dialogs().prompts().isEmpty());
    // A restart loads the stored row.
    DataFolderDatabases databases(w.world.dataFolder());
    // A second window with its own database access to the same folder stands in for a new session;
    // it shares no box texts with the first.
    frmset restarted(databases, nullptr);
    QCOMPARE(restarted.txtcust(0)->text(), Stored);
    QCOMPARE(storedRows(w).first().first(), Stored);
}

void CompanySetupTest::titleBarCloseUnloads() {
    PrintedJobWindow w;
    QVERIFY(w.load());
    w.calls.openReports = true;
    openSetup(w, [](frmset& setup) {
        setup.txtcust(0)->setText(QStringLiteral("Dropped Co"));
        setup.close();
    });
    // Retries while events are processed, so an unload that finishes only after openSetup returns
    // is still accepted.
    QTRY_VERIFY(!w.windows().loadedCompanySetup());
    QCOMPARE(companyName(w), Stored);
}

void CompanySetupTest::saveStoresTheNineTexts() {
    PrintedJobWindow w;
    QVERIFY(w.load());
    w.calls.openReports = true;
    // Chosen to catch damage on the way to the table: both kinds of quotes, which would break SQL
    // text put together by hand, an empty zip, and 1000 characters, which a length limit would
    // cut.
    const QStringList texts{
        "O'Brien \"Best\" Heating", "1 Main St.", "Kim 'KC' Cole",          "St. Louis", "MO", "",
        "(314) 555-0199",           "n/a",        QString(1000, QChar('e'))};
    w.dialogs().expectMessage(Updated);
    openSetup(w, [&texts](frmset& setup) {
        for (int index = 0; index < 9; ++index)
            setup.txtcust(index)->setText(texts[index]);
        setup.vbtsetup(0)->click();
        setup.vbtsetup(1)->click();
    });
    QVERIFY_ANSWERED(w.dialogs());
    QCOMPARE(w.dialogs().prompts().last().buttons, MessageButtons::Ok);
    QCOMPARE(w.dialogs().prompts().last().title, Dialogs::programTitle());
    // Comparing the whole list also proves that the save rewrote the existing row, since an added
    // one would make two.
    QCOMPARE(storedRows(w), (QList<QStringList>{texts}));
    QCOMPARE(companyName(w), texts[0]);
}

void CompanySetupTest::saveAddsTheRowWhenThereIsNone() {
    PrintedJobWindow w;
    QVERIFY(w.load());
    {
        Database db = Database::open(setupPath(w), Database::Mode::ReadWrite);
        db.deleteRows(QStringLiteral("info"));
    }
    // The first use of the window comes after the delete, so it loads from an empty table.
    frmset& setup = w.company();
    QCOMPARE(setup.txtcust(0)->text(), QString());
    setup.txtcust(0)->setText(QStringLiteral("New Co"));
    w.dialogs().expectMessage(Updated);
    setup.vbtsetup(0)->click();
    const QList<QStringList> rows = storedRows(w);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first(), (QStringList{"New Co", "", "", "", "", "", "", "", ""}));
    // A second save writes that row again.
    w.dialogs().expectMessage(Updated);
    setup.vbtsetup(0)->click();
    QCOMPARE(storedRows(w).size(), 1);
}

void CompanySetupTest::contactFaxAndEmailChangeNoHeader() {
    PrintedJobWindow w;
    QVERIFY(w.load());
    const QStringList before = headerCaptions(w);
    // Contact, fax and email.
    for (int index : {2, 7, 8})
        w.company().txtcust(index)->setText(QStringLiteral("changed %1").arg(index));
    QCOMPARE(headerCaptions(w), before);
    // Phone is the counter-check: its edit does reach the header, so the equality above is not
    // just a report that ignores edits.
    w.company().txtcust(6)->setText(QStringLiteral("(614) 555-0999"));
    QVERIFY(headerCaptions(w).contains(QStringLiteral("(614) 555-0999")));
}

void CompanySetupTest::missingFile() {
    PrintedJobWindow w;
    QVERIFY(w.load());
    // Removed before w.company() loads the window, which is when the file is read and the message
    // appears.
    QVERIFY(QFile::remove(setupPath(w)));
    w.dialogs().expectMessage(QString());
    frmset& setup = w.company();
    QVERIFY_ANSWERED(w.dialogs());
    QString told = w.dialogs().messageTexts().last();
    QVERIFY2(told.contains(QLatin1String("setup.mdb")), qPrintable(told));
    for (int index = 0; index < 9; ++index)
        QCOMPARE(setup.txtcust(index)->text(), QString());
    // Save keeps the boxes as typed and says nothing of an update.
    setup.txtcust(0)->setText(QStringLiteral("Typed Co"));
    w.dialogs().expectMessage(QString());
    setup.vbtsetup(0)->click();
    told = w.dialogs().messageTexts().last();
    QVERIFY2(told.contains(QLatin1String("setup.mdb")) && told != Updated, qPrintable(told));
    QCOMPARE(setup.txtcust(0)->text(), QStringLiteral("Typed Co"));
    // A failed save must not leave a newly created database behind.
    QVERIFY(!QFile::exists(setupPath(w)));
}

void CompanySetupTest::readOnlyFolder() {
    PrintedJobWindow w;
    QVERIFY(w.load());
    // Loaded while the folder is still writable, so the message expected below comes from the save
    // alone.
    frmset& setup = w.company();
    setup.txtcust(0)->setText(QStringLiteral("Typed Co"));
    {
        ReadOnlyFolder folder(w.world.dataFolder());
        // Some accounts, such as root, ignore permission bits, and then the save could not fail as
        // needed.
        if (folder.writable())
            QSKIP("the folder stays writable for this user");
        // A read-only folder does not by itself stop writes to a file already in it, so the file
        // is locked too.
        QFile::setPermissions(setupPath(w), QFileDevice::ReadOwner);
        w.dialogs().expectMessage(QString());
        setup.vbtsetup(0)->click();
        QFile::setPermissions(setupPath(w), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QVERIFY_ANSWERED(w.dialogs());
    const QString told = w.dialogs().messageTexts().last();
    QVERIFY2(told.contains(QLatin1String("setup.mdb")) && told != Updated, qPrintable(told));
    QCOMPARE(storedRows(w).first().first(), Stored);
    QCOMPARE(setup.txtcust(0)->text(), QStringLiteral("Typed Co"));
}

void CompanySetupTest::damagedFile() {
    PrintedJobWindow w;
    QVERIFY(w.load());
    // Damaged before the first load, so the window meets the bad header while filling its boxes.
    test::damageFile(setupPath(w), test::FileDamage::HeaderGarbage);
    w.dialogs().expectMessage(QString());
    frmset& setup = w.company();
    QVERIFY_ANSWERED(w.dialogs());
    const QString told = w.dialogs().messageTexts().last();
    QVERIFY2(told.contains(QLatin1String("setup.mdb")), qPrintable(told));
    QCOMPARE(setup.txtcust(0)->text(), QString());
    // The window stays usable: reports print the empty block.
    QCOMPARE(companyName(w), QString());
}

void CompanySetupTest::screenshot() {
    PrintedJobWindow w;
    QVERIFY(w.load());
    w.calls.openReports = true;
    QImage picture;
    openSetup(w, [&picture](frmset& setup) {
        // Taken while the window is open; the image is a copy that stays valid after it closes.
        picture = setup.grab().toImage();
        setup.vbtsetup(1)->click();
    });
    QVERIFY(!picture.isNull());
    // Without this variable the test only checks that a picture could be taken, and writes no
    // file.
    const QString keep = qEnvironmentVariable("CORVALITH_SCREENSHOTS");
    if (!keep.isEmpty())
        QVERIFY(picture.save(keep + QStringLiteral("/frmset.png")));
}

QTEST_MAIN(CompanySetupTest)
#include "tst_companysetup.moc"
