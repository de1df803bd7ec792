// Fonts of files made elsewhere: each font-table entry keeps its name whatever groups it holds,
// its alternate stands in where the first is not installed, and names come back as they were.
#include "richtext/document/RichDocument.h"
#include "richtext/editor/EditorCommand.h"
#include "richtext/editor/RichTextEditor.h"
#include "richtext/rtf/RichTextFile.h"
#include "richtext/rtf/RtfReader.h"
#include "richtext/rtf/RtfWriter.h"

#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace corvalith;

namespace {

using Runs = QList<QPair<QString, QStringList>>;

// Each run of text with the font names of its format.
Runs runsOf(const QTextDocument& flow) {
    Runs runs;
    for (QTextBlock block = flow.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            runs.append({fragment.text(), fragment.charFormat().fontFamilies().toStringList()});
        }
    }
    return runs;
}

const QString WordFile = QStringLiteral(CORVALITH_RICHTEXT_FIXTURES "/word-fonts.rtf");

// The runs of word-fonts.rtf: \panose, \fontemb and \fname groups in the entries, an alternate
// after two names, a tab in the last.
const Runs WordRuns{
    {"Serif words ", {"Times New Roman", "Liberation Serif"}},
    {"sans words ", {"Arial"}},
    {"mono words ", {"Courier New"}},
    {"missing face", {"Unheard Of\tFace", "Liberation Mono"}},
};

} // namespace

class TestRtfFonts : public QObject {
    Q_OBJECT
private slots:
    void wordShapedEntriesNameEveryRun();
    void theAlternateStandsInForAFontNotInstalled();
    void savedFromTheEditorTheyReadBack();
    void namesRoundTrip_data();
    void namesRoundTrip();
};

void TestRtfFonts::wordShapedEntriesNameEveryRun() {
    const auto document = RichTextFile::read(WordFile);
    QCOMPARE(runsOf(*document->body()), WordRuns);

    // Entries one after another, with an alternate, outside groups.
    RichDocument loose;
    RtfReader(loose).read("{\\rtf1\\deff0{\\fonttbl\\f0\\froman Liberation Serif{\\*\\falt Times};"
                          "\\f1 Liberation Sans;}\\f1 sans\\par}");
    QCOMPARE(runsOf(*loose.body()), (Runs{{"sans", {"Liberation Sans"}}}));
}

void TestRtfFonts::theAlternateStandsInForAFontNotInstalled() {
    const auto document = RichTextFile::read(WordFile);
    const QTextBlock block = document->body()->begin();
    QTextCharFormat missing;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().text() == QLatin1String("missing face"))
            missing = it.fragment().charFormat();
    }
    QVERIFY(missing.isValid());
    QCOMPARE(QFontInfo(missing.font()).family(), QStringLiteral("Liberation Mono"));
}

void TestRtfFonts::savedFromTheEditorTheyReadBack() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("template.rtf"));
    QVERIFY(QFile::copy(WordFile, path));
    RichTextEditor editor;
    editor.readFile(path);
    QTextCursor end(editor.document().body());
    end.movePosition(QTextCursor::End);
    editor.setTextCursor(end);
    editor.insertText(QStringLiteral(" typed"));
    QVERIFY(editor.runCommand(int(EditorCommand::Save)));

    const auto saved = RichTextFile::read(path);
    Runs expected = WordRuns;
    expected.back().first += QStringLiteral(" typed");
    QCOMPARE(runsOf(*saved->body()), expected);
}

void TestRtfFonts::namesRoundTrip_data() {
    QTest::addColumn<QStringList>("families");
    QTest::newRow("tab") << QStringList{"Tab\tFace"};
    QTest::newRow("separator and escapes") << QStringList{"Semi;colon {x} \\ back"};
    QTest::newRow("beyond the code page") << QStringList{"\u00c9l\u00e9gante \u5b8b\u4f53"};
    QTest::newRow("control character") << QStringList{"Bell\u0007Face"};
    QTest::newRow("with an alternate") << QStringList{"Liberation Serif", "Times;New\tRoman"};
}

void TestRtfFonts::namesRoundTrip() {
    QFETCH(QStringList, families);
    RichDocument document;
    QTextCharFormat format;
    format.setFontFamilies(families);
    QTextCursor(document.body()).insertText(QStringLiteral("text"), format);

    RichDocument read;
    RtfReader(read).read(RtfWriter::write(document));
    QCOMPARE(runsOf(*read.body()), (Runs{{"text", families}}));
}

QTEST_MAIN(TestRtfFonts)
#include "tst_rtffonts.moc"
