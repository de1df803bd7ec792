// Damaged, empty and half-written database files: every way in (open, compact, repair) names
// the file with the right number and leaves it byte for byte as it was; and the engine's result
// codes, not its texts, decide the numbers.
#include "DataTestFiles.h"
#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "data/DatabaseCompaction.h"
#include "data/DatabaseRepair.h"
#include "data/InstallKey.h"
#include "data/Sqlite.h"
#include "data/SqliteError.h"
#include "fixtures/FileDamage.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace corvalith;
using test::FileDamage;

// The damage tests build a sound file, spoil it on disk through the fixtures, and keep its bytes
// as the measure for everything that follows.
class TestDamage : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::optional<DatabaseKey> m_key;

    QString path(const QString& name) const { return m_dir->filePath(name); }
    // Gives the key for a protected file and no key for a plain one, so that one test body serves
    // both kinds.
    std::optional<DatabaseKey> keyOf(bool encrypted) const {
        return encrypted ? m_key : std::nullopt;
    }
    // The error of the action: number and description; 0 when it succeeds.
    static std::pair<int, QString> failure(const std::function<void()>& action) {
        // Only Error is turned into a pair. An exception of another type passes through and fails
        // the test, so a wrong kind of throw is not taken for a number.
        try {
            action();
        } catch (const Error& error) {
            return {error.number(), error.description()};
        }
        return {0, QString()};
    }

private slots:
    // Runs before each data row as well as each test. Replacing the pointer deletes the former
    // directory, so the listing of files at the end of a row sees that row's files alone.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_key = InstallKey::create(m_dir->path());
    }

    void damagedFileIsNamedAndLeftAlone_data() {
        QTest::addColumn<bool>("encrypted");
        QTest::addColumn<FileDamage>("damage");
        QTest::addColumn<int>("number");
        for (bool encrypted : {false, true}) {
            for (FileDamage damage : {FileDamage::Empty, FileDamage::Short, FileDamage::HalfLength,
                                      FileDamage::MiddlePageGarbage, FileDamage::HeaderGarbage}) {
                // A first page that will not decrypt cannot be told from another key's.
                const int number = encrypted && damage == FileDamage::HeaderGarbage
                                       ? ErrorNumber::NotValidPassword
                                       : ErrorNumber::NotADatabase;
                QTest::addRow("%s, %s", encrypted ? "protected" : "plain", test::damageName(damage))
                    << encrypted << damage << number;
            }
        }
    }
    void damagedFileIsNamedAndLeftAlone() {
        QFETCH(bool, encrypted);
        QFETCH(FileDamage, damage);
        QFETCH(int, number);
        const QString name = encrypted ? QStringLiteral("data1.mdb") : QStringLiteral("wbin.mdb");
        const QString file = path(name);
        const auto key = keyOf(encrypted);
        test::makeDatabase(file, key, test::equipmentTable(300));
        test::damageFile(file, damage);
        // Garbage that fell on a page the check does not mind would leave the file sound, and the
        // errors expected below would be wrong. The verdict is asked for before the bytes are
        // recorded.
        if (damage == FileDamage::MiddlePageGarbage) {
            const QString verdict = test::clientIntegrityCheck(file, key);
            QVERIFY2(verdict != QLatin1String("ok"), "the garbage must be damage");
        }
        const QByteArray damaged = test::fileBytes(file);

        const QString native = QDir::toNativeSeparators(file);
        // Compacting and repairing work with a second file whose name the user does not know; the
        // message must speak of the file that was asked for.
        const QString copyName = QFileInfo(DatabaseCompaction::copyPath(file)).fileName();
        // The four run one after the other on the same file. The byte comparison after each one
        // also makes sure that the next starts from the same damage.
        const std::pair<const char*, std::function<void()>> actions[] = {
            {"read-only open", [&] { Database::open(file, Database::Mode::ReadOnly, key); }},
            {"read-write open", [&] { Database::open(file, Database::Mode::ReadWrite, key); }},
            {"compact", [&] { DatabaseCompaction::compact(file, key); }},
            {"repair", [&] { DatabaseRepair::repair(file, key); }},
        };
        for (const auto& [what, action] : actions) {
            const auto [got, description] = failure(action);
            // Carries the name of the action and the error text, because a bare comparison would
            // not tell which of the four went wrong.
            QVERIFY2(got == number, qPrintable(QStringLiteral("%1: %2 %3")
                                                   .arg(QLatin1String(what))
                                                   .arg(got)
                                                   .arg(description)));
            QVERIFY2(description.contains(native), qPrintable(description));
            QVERIFY2(!description.contains(copyName), qPrintable(description));
            QCOMPARE(test::fileBytes(file), damaged);
        }
        QStringList left = QDir(m_dir->path()).entryList(QDir::Files);
        // The install key's file belongs to the directory and not to the action under test, so it
        // is taken out before the comparison.
        left.removeOne(QStringLiteral("install.ini"));
        QCOMPARE(left, QStringList{name}); // no copy, no journal
    }

    // Damage the first use did not see: a statement that meets it says so, and compacting,
    // which checks again every time, refuses the file.
    void damageAfterTheFirstUse_data() {
        QTest::addColumn<bool>("encrypted");
        QTest::newRow("plain") << false;
        QTest::newRow("protected") << true;
    }
    void damageAfterTheFirstUse() {
        QFETCH(bool, encrypted);
        const QString file = path(QStringLiteral("utility.mdb"));
        const auto key = keyOf(encrypted);
        test::makeDatabase(file, key, test::equipmentTable(300));
        Database::open(file, Database::Mode::ReadOnly, key); // checked: sound
        test::damageFile(file, FileDamage::MiddlePageGarbage);
        const QByteArray damaged = test::fileBytes(file);
        // Stands outside failure() on purpose of the case: this open must succeed although the
        // file is already damaged, or the statement below is never reached.
        Database db = Database::open(file, Database::Mode::ReadOnly, key);

        // Sorting needs all the rows before the first can be given, so the statement has to read
        // through the table and meets the bad page.
        const auto [read, readText] =
            failure([&] { db.rows(QStringLiteral("SELECT * FROM ari ORDER BY model")); });
        QCOMPARE(read, ErrorNumber::NotADatabase);
        QVERIFY2(readText.contains(QStringLiteral("utility.mdb")), qPrintable(readText));

        const auto [compacted, compactText] =
            failure([&] { DatabaseCompaction::compact(file, key); });
        QCOMPARE(compacted, ErrorNumber::NotADatabase);
        // The refusal has to point the user to the repair, besides giving the number.
        QVERIFY2(compactText.contains(QStringLiteral("Repair")), qPrintable(compactText));
        QCOMPARE(test::fileBytes(file), damaged);
        QVERIFY(!QFileInfo::exists(DatabaseCompaction::copyPath(file)));
    }

    // The counterpart of the refusals: a check that turned every file away would pass the tests
    // above but not this one. Compacting and repairing in turn must keep all 300 rows.
    void soundFileStillOpensAndCompacts() {
        const QString file = path(QStringLiteral("rebate.mdb"));
        test::makeDatabase(file, std::nullopt, test::equipmentTable(300));
        DatabaseCompaction::compact(file, std::nullopt);
        DatabaseRepair::repair(file, std::nullopt);
        Database db = Database::open(file, Database::Mode::ReadWrite);
        QCOMPARE(db.firstRow(QStringLiteral("SELECT count(*) FROM ari")).text(0),
                 QStringLiteral("300"));
    }

    // The number follows the engine's code; a text that looks like another failure changes
    // nothing.
    void numbersComeFromResultCodes_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("number");
        using namespace ErrorNumber;
        QTest::newRow("corrupt") << SQLITE_CORRUPT << "anything" << NotADatabase;
        QTest::newRow("not a database") << SQLITE_NOTADB << "" << NotADatabase;
        // The same words as real corruption, but under the general code: the number must stay
        // General.
        QTest::newRow("malformed as text only")
            << SQLITE_ERROR << "database disk image is malformed" << General;
        QTest::newRow("generic error text")
            << SQLITE_ERROR << "SQL logic error or missing database" << General;
        QTest::newRow("unique") << SQLITE_CONSTRAINT_UNIQUE << "" << DuplicateValue;
        QTest::newRow("primary key") << SQLITE_CONSTRAINT_PRIMARYKEY << "" << DuplicateValue;
        // Only the unique and primary key codes mean a duplicate. Another constraint stays
        // General, even with the text of a unique one.
        QTest::newRow("not null, text says unique")
            << SQLITE_CONSTRAINT_NOTNULL << "UNIQUE constraint failed" << General;
        // The journal left by an interrupted change must be rolled back before reading, which a
        // read-only connection cannot do. The text speaks of a write, but the failure counts as
        // one of opening.
        QTest::newRow("hot journal on a read-only open")
            << SQLITE_READONLY_ROLLBACK << "attempt to write a readonly database" << CannotOpen;
        QTest::newRow("busy") << SQLITE_BUSY << "database is locked" << CannotOpen;
        QTest::newRow("disk full, text says corrupt")
            << SQLITE_FULL << "database disk image is malformed" << General;
        // SQLite has no code of its own for this, so it arrives as SQLITE_ERROR like the two
        // general rows above. Here the text is what makes the difference, and the number depends
        // on its wording.
        QTest::newRow("duplicate column")
            << SQLITE_ERROR << "duplicate column name: x" << FieldExists;
    }
    void numbersComeFromResultCodes() {
        QFETCH(int, code);
        QFETCH(QString, message);
        QFETCH(int, number);
        // Asks the mapping directly with made-up pairs of code and text, so no database has to be
        // brought into these states.
        QCOMPARE(SqliteError::numberFor(code, message), number);
    }
};

QTEST_GUILESS_MAIN(TestDamage)
#include "tst_damage.moc"
