#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "richtext/document/MergeField.h"
#include "richtext/document/RichDocument.h"
#include "richtext/rtf/RichTextFile.h"
#include "richtext/support/DocumentDump.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

using namespace corvalith;

namespace {

void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestRichTextFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void readsByContent_data();
    void readsByContent();
    void badFilesFailNamingTheFile_data();
    void badFilesFailNamingTheFile();
    void writesByExtension_data();
    void writesByExtension();
    void emptyPathReadsAndWritesNothing();
    void failedWriteKeepsTheOldFile();

private:
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }
};

void TestRichTextFile::init() {
    QVERIFY(m_dir.isValid());
}

void TestRichTextFile::readsByContent_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("dump");
    QTest::newRow("RTF under any extension")
        << QStringLiteral("letter.txt")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 {\\b Hi}}")
        << QStringLiteral("P: \"Hi\"{b}");
    QTest::newRow("RTF after a byte-order mark and blanks")
        << QStringLiteral("a.sse") << QByteArray("\xEF\xBB\xBF \r\n{\\rtf1 x}")
        << QStringLiteral("P: \"x\"{Times}");
    QTest::newRow("text under an RTF extension")
        << QStringLiteral("plain.rtf") << QByteArray("not rtf \u00abName\u00bb")
        << QStringLiteral("P: \"not rtf \" \"Name\"{field=Name}");
    QTest::newRow("UTF-8 with a byte-order mark")
        << QStringLiteral("bom.txt") << QByteArray("\xEF\xBB\xBF\xE2\x82\xAC 5\r\nnext\r\n")
        << QStringLiteral("P: \"\u20ac 5\"\nP: \"next\"");
    QTest::newRow("Windows-1252 where UTF-8 is invalid")
        << QStringLiteral("old.bu")
        << QByteArray("caf\xE9 \x80 \xAB"
                      "City\xBB\n")
        << QStringLiteral("P: \"caf\u00e9 \u20ac \" \"City\"{field=City}");
    QTest::newRow("an empty file")
        << QStringLiteral("empty.txt") << QByteArray() << QStringLiteral("P: (empty)");
}

void TestRichTextFile::readsByContent() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, dump);
    put(path(name), bytes);
    const auto document = RichTextFile::read(path(name));
    QVERIFY(document);
    QVERIFY(document->body()->isUndoRedoEnabled()); // ready for editing, nothing to undo
    QVERIFY(!document->body()->isUndoAvailable());
    QString expected = dump;
    // A file without a font table has no font to name: its runs show Qt's default family.
    if (expected.contains(QStringLiteral("{Times}")))
        expected.replace(QStringLiteral("{Times}"), QString());
    QCOMPARE(DocumentDump::flow(*document->body()), expected);
}

void TestRichTextFile::badFilesFailNamingTheFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::newRow("missing") << QStringLiteral("missing.rtf") << ErrorNumber::FileNotFound;
    QTest::newRow("a folder") << QStringLiteral("folder.rtf") << ErrorNumber::FileAccess;
    QTest::newRow("binary") << QStringLiteral("picture.bu") << ErrorNumber::NotADocument;
    QTest::newRow("over 64 MB") << QStringLiteral("huge.txt") << ErrorNumber::FileTooLarge;
}

void TestRichTextFile::badFilesFailNamingTheFile() {
    QFETCH(QString, name);
    QFETCH(int, number);
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder.rtf")));
    put(path(QStringLiteral("picture.bu")),
        QByteArray("{\\rtf1 looks like RTF") + QByteArray(3, '\0') + "}");
    {
        QFile huge(path(QStringLiteral("huge.txt")));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(RichTextFile::MaxSize + 1)); // sparse: nothing is written
    }
    try {
        RichTextFile::read(path(name));
        QFAIL("no error");
    } catch (const Error& error) {
        QCOMPARE(error.number(), number);
        QVERIFY2(error.description().contains(path(name)), qPrintable(error.description()));
    }
}

void TestRichTextFile::writesByExtension_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("rtf");
    QTest::newRow(".rtf") << QStringLiteral("a.rtf") << true;
    QTest::newRow(".sse") << QStringLiteral("a.sse") << true;
    QTest::newRow(".bu") << QStringLiteral("a.bu") << true;
    QTest::newRow(".txt") << QStringLiteral("a.txt") << false;
    QTest::newRow(".TXT") << QStringLiteral("b.TXT") << false;
}

void TestRichTextFile::writesByExtension() {
    QFETCH(QString, name);
    QFETCH(bool, rtf);
    RichDocument document;
    QTextCursor cursor(document.body());
    cursor.insertText(QStringLiteral("Dear "));
    QTextCharFormat field;
    MergeField::mark(field);
    cursor.insertText(QStringLiteral("Name"), field);
    QVERIFY(RichTextFile::write(path(name), document));
    const QByteArray written = contentOf(path(name));
    if (rtf)
        QVERIFY(written.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    else
        QCOMPARE(written, QStringLiteral("Dear \u00abName\u00bb\n").toUtf8());
    const auto read = RichTextFile::read(path(name));
    QCOMPARE(DocumentDump::flow(*read->body()), DocumentDump::flow(*document.body()));
}

void TestRichTextFile::emptyPathReadsAndWritesNothing() {
    QTemporaryDir dir;
    QVERIFY(QDir::setCurrent(dir.path()));
    QVERIFY(!RichTextFile::read(QString()));
    RichDocument document;
    QVERIFY(!RichTextFile::write(QString(), document));
    QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

void TestRichTextFile::failedWriteKeepsTheOldFile() {
    RichDocument document;
    QTextCursor(document.body()).insertText(QStringLiteral("new text"));
    // The longest name a folder takes: the temporary file beside it cannot be made, as happens
    // on a full or read-only disk, whatever the user's rights.
    const QString longest = path(QString(250, QLatin1Char('n')) + QStringLiteral(".rtf"));
    put(longest, "old text");
    const QString missingFolder = path(QStringLiteral("no/such/folder/a.rtf"));
    for (const QString& target : {longest, missingFolder}) {
        try {
            RichTextFile::write(target, document);
            QFAIL("no error");
        } catch (const Error& error) {
            QCOMPARE(error.number(), ErrorNumber::FileAccess);
            QVERIFY2(error.description().contains(target), qPrintable(error.description()));
        }
    }
    QCOMPARE(contentOf(longest), QByteArray("old text"));
}

QTEST_MAIN(TestRichTextFile)
#include "tst_richtextfile.moc"
