/*
 * Checks how InstallKey reads, refuses and creates the key file of a data folder, using one
 * temporary folder that the tests share. Each run starts with no key file: init() deletes it, and
 * writeIni() then lays down the bytes a case needs. The reading tests feed hand-written contents
 * to read(), while the creating tests call create() and compare what it returns with what read()
 * and the raw file give back.
 */
#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "data/InstallKey.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace corvalith;

namespace {
// 64 hex digits, the second half in upper case, so that a read also shows the key coming back in
// lower case.
const QByteArray Digits = "00112233445566778899aabbccddeeff00112233445566778899AABBCCDDEEFF";
}

class TestInstallKey : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // The file closes when this returns, so the bytes are on disk before the test calls read().
    void writeIni(const QByteArray& content) {
        QFile file(InstallKey::filePath(m_dir.path()));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

private slots:
    void init() { QFile::remove(InstallKey::filePath(m_dir.path())); }

    void refusesMissingOrMalformedFile_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << false << QByteArray();
        QTest::newRow("empty") << true << QByteArray();
        QTest::newRow("no section") << true << "Key=" + Digits + "\n";
        // The key itself is well formed here; the row is refused for its section alone.
        QTest::newRow("other section") << true << "[Path]\nKey=" + Digits + "\n";
        QTest::newRow("no key") << true << QByteArray("[Database]\nPassword=abc\n");
        QTest::newRow("short") << true << "[Database]\nKey=" + Digits.left(63) + "\n";
        QTest::newRow("long") << true << "[Database]\nKey=" + Digits + "0\n";
        // 63 digits plus "g" keep the length at 64, so only the bad character can cause the
        // refusal.
        QTest::newRow("not hex") << true << "[Database]\nKey=" + Digits.left(63) + "g\n";
        QTest::newRow("empty key") << true << QByteArray("[Database]\nKey=\n");
    }
    void refusesMissingOrMalformedFile() {
        QFETCH(bool, present);
        QFETCH(QByteArray, content);
        if (present)
            writeIni(content);
        try {
            InstallKey::read(m_dir.path());
            QFAIL("a key was read");
        } catch (const Error& error) {
            QCOMPARE(error.number(), ErrorNumber::NotValidPassword);
            QVERIFY2(error.description().contains(
                         QDir::toNativeSeparators(InstallKey::filePath(m_dir.path()))),
                     qPrintable(error.description()));
            // The message must name the file but not leak the key: even its first 16 digits may
            // not appear, in either case.
            QVERIFY(!error.description().contains(QString::fromLatin1(Digits.left(16)),
                                                  Qt::CaseInsensitive));
        }
    }

    void readsKey_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("plain") << "[Database]\nKey=" + Digits + "\n";
        // The Key=1 under [Path] is a decoy: taking it would give one digit instead of 64.
        QTest::newRow("crlf, blanks, other sections")
            << "; written by the installer\r\n[Path]\r\nKey=1\r\n\r\n[ database ]\r\n  key = " +
                   Digits + "  \r\n";
    }
    void readsKey() {
        QFETCH(QByteArray, content);
        writeIni(content);
        QCOMPARE(InstallKey::read(m_dir.path()).hexDigits(), Digits.toLower());
    }

    void createWritesPrivateFreshKey() {
        writeIni("[Database]\nKey=" + Digits + "\n"); // an old file is replaced
        const DatabaseKey first = InstallKey::create(m_dir.path());
        const QString path = InstallKey::filePath(m_dir.path());
        // An exact match, so any group or other permission bit fails, even though the file
        // replaced already existed.
        QCOMPARE(QFile::permissions(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ReadUser | QFileDevice::WriteUser);
        QCOMPARE(InstallKey::read(m_dir.path()), first);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), "[Database]\nKey=" + first.hexDigits() + "\n");
        // Compared in lower case, since the mixed-case Digits would differ from hexDigits() even
        // if the old key had been kept.
        QVERIFY(first.hexDigits() != Digits.toLower());

        const DatabaseKey second = InstallKey::create(m_dir.path());
        QVERIFY(!(second == first));
        QCOMPARE(InstallKey::read(m_dir.path()), second);
    }

    void createFailsWithMessage() {
        // The parent folders don't exist either, and create() must throw rather than make them.
        const QString missingFolder = m_dir.filePath(QStringLiteral("no/such/folder"));
        try {
            InstallKey::create(missingFolder);
            QFAIL("a key was written into a missing folder");
        } catch (const Error& error) {
            QVERIFY(error.description().contains(QStringLiteral("install.ini")));
        }
    }
};

QTEST_GUILESS_MAIN(TestInstallKey)
#include "tst_installkey.moc"
