// Saves under a file-size limit (ulimit -f), each in a child of this program's own application
// object: the save fails with a message that keeps the system's cause, the program is not ended
// by the limit's signal, and the file is as it was.
#include "core/Error.h"
#include "data/DataTestFiles.h"
#include "data/install/Installer.h"
#include "jobs/JobStore.h"
#include "jobs/JobStoreTesting.h"
#include "richtext/document/RichDocument.h"
#include "richtext/rtf/PlainTextCodec.h"
#include "richtext/rtf/RichTextFile.h"
#include "shell/GuardedApplication.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <sys/resource.h>

using namespace corvalith;

namespace {

using Save = std::function<void(const QString& folder)>;

// A proposal document of about 64 KiB.
void saveTemplate(const QString& folder) {
    RichDocument document;
    PlainTextCodec::read(QByteArray("Dear customer,\n").repeated(4096), document);
    RichTextFile::write(folder + QStringLiteral("/templates/limit.rtf"), document);
}

void saveJob(const QString& folder) {
    JobStore(folder).save(
        testing::taggedJob(QStringLiteral("J-LIMIT"), QStringLiteral("x").repeated(2000)));
}

} // namespace

Q_DECLARE_METATYPE(Save)

class TestFileSizeLimit : public QObject {
    Q_OBJECT
private slots:
    void saveFailsWithItsCause_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Save>("save");
        QTest::newRow("template") << QStringLiteral("templates/limit.rtf") << Save(saveTemplate);
        QTest::newRow("job") << QStringLiteral("custdata.mdb") << Save(saveJob);
    }
    void saveFailsWithItsCause() {
        QFETCH(QString, file);
        QFETCH(Save, save);
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("data"));
        QVERIFY(Installer::install(folder));
        const QString path = QDir(folder).filePath(file);
        if (!QFileInfo::exists(path)) {
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("{\\rtf1 an earlier version}");
        }
        const QByteArray before = test::fileBytes(path);
        const QString report = root.filePath(QStringLiteral("report.txt"));

        const int ended = test::inChild([&] {
            // Below the size of every file the save writes.
            const rlimit limit{8192, 8192};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                _exit(3);
            QByteArray message = "saved";
            try {
                save(folder);
            } catch (const Error& error) {
                message = error.description().toUtf8();
            }
            QFile out(report);
            if (!out.open(QIODevice::WriteOnly) || out.write(message) != message.size())
                _exit(4);
        });
        QCOMPARE(ended, 0); // not ended by SIGXFSZ
        const QString message = QString::fromUtf8(test::fileBytes(report));
        QVERIFY2(message.contains(QStringLiteral("File too large")), qPrintable(message));
        QVERIFY2(message.contains(QFileInfo(file).fileName()), qPrintable(message));

        QCOMPARE(test::fileBytes(path), before);
        if (file.endsWith(QLatin1String(".mdb"))) {
            // A journal the failed commit left is rolled back by the next open, to the same file.
            QVERIFY(!JobStore(folder).exists(QStringLiteral("J-LIMIT")));
            Database::open(path, Database::Mode::ReadWrite);
            QCOMPARE(test::fileBytes(path), before);
        } else {
            // No copy of the template is left beside it.
            const QStringList beside =
                QDir(QFileInfo(path).absolutePath())
                    .entryList({QFileInfo(file).fileName() + QLatin1Char('*')}, QDir::Files);
            QVERIFY2(beside == QStringList{QFileInfo(file).fileName()},
                     qPrintable(beside.join(QLatin1Char(' '))));
        }
    }
};

int main(int argc, char** argv) {
    GuardedApplication app(argc, argv);
    TestFileSizeLimit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filesizelimit.moc"
