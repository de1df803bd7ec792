// The read-only note box: it shows what it is given in place of what it showed, keeps what
// it showed when a file cannot be read, and takes no typing.
#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "richtext/document/RichDocument.h"
#include "richtext/editor/RichTextBox.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

using namespace corvalith;

class TestRichTextBox : public QObject {
    Q_OBJECT

private slots:
    void showsEachDocumentInPlaceOfTheLast() {
        QTemporaryDir dir;
        const QString path = dir.filePath("note.rtf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1\\ansi{\\b Title}\\par Caf\\'e9 \\u8364? 5\\par}");
        file.close();

        RichTextBox box;
        QCOMPARE(box.plainText(), QString());
        box.loadFile(path);
        box.loadFile(path);
        QCOMPARE(box.plainText(), QStringLiteral("Title\nCaf\u00e9 \u20ac 5"));
        QCOMPARE(box.view()->document(), box.document().body());

        auto document = std::make_unique<RichDocument>();
        QTextCursor(document->body()).insertText(QStringLiteral("Given"));
        const RichDocument* given = document.get();
        box.setDocument(std::move(document));
        QCOMPARE(&box.document(), given);
        QCOMPARE(box.view()->document(), given->body());
        box.setPlainText(QStringLiteral("One\nTwo"));
        QCOMPARE(box.plainText(), QStringLiteral("One\nTwo"));
        QCOMPARE(box.document().body()->blockCount(), 2);
    }

    void failedReadKeepsWhatWasShown() {
        RichTextBox box;
        box.setPlainText(QStringLiteral("Kept"));
        try {
            box.loadFile(QStringLiteral("/nonexistent/folder/note.rtf"));
            QFAIL("no error");
        } catch (const Error& error) {
            QCOMPARE(error.number(), ErrorNumber::FileNotFound);
        }
        QCOMPARE(box.plainText(), QStringLiteral("Kept"));
    }

    void takesNoTyping() {
        RichTextBox box;
        box.setPlainText(QStringLiteral("Note"));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::keyClicks(box.view()->viewport(), QStringLiteral("xyz"));
        QTest::keyClick(box.view()->viewport(), Qt::Key_Backspace);
        QCOMPARE(box.plainText(), QStringLiteral("Note"));
        QVERIFY(box.view()->isReadOnly());
    }
};

QTEST_MAIN(TestRichTextBox)
#include "tst_richtextbox.moc"
