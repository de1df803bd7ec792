/*
 * Exercises the rich text editor from outside, through its calls, commands, key presses, clicks
 * and scripted dialogs, and judges most results by a text dump of the document. A typical test
 * writes a small file or builds a document, gives it to an editor, acts on it and compares the
 * dump with an expected string or with one taken earlier. The temporary directory and the system
 * clipboard are shared by the whole run, while editors and dialog scripts belong to one test.
 * Dialog answers have to be scripted before the action that asks for them.
 */
#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "platform/testing/ScriptedDialogs.h"
#include "richtext/document/DocumentMerge.h"
#include "richtext/document/RichDocument.h"
#include "richtext/editor/EditorCanvas.h"
#include "richtext/editor/EditorCommand.h"
#include "richtext/editor/RichTextEditor.h"
#include "richtext/layout/Paginator.h"
#include "richtext/rtf/RichTextFile.h"
#include "richtext/support/DocumentDump.h"
#include "richtext/support/RoundTripCases.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace corvalith;

namespace {

// A failed QVERIFY here marks the test as failed but returns only from this helper, so the caller
// runs on. The file closes when it goes out of scope, which puts the bytes on disk before an
// editor reads them.
void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Dumps the body alone: changes to headers, footers, footnotes or paper do not show here. Each
// paragraph gives one line, "P", then its settings, a colon and the quoted runs, a merge field's
// name following its run in braces.
QString bodyOf(const RichTextEditor& editor) {
    return DocumentDump::flow(*editor.document().body());
}

} // namespace

// Qt Test runs the private slots as tests and pairs a slot with its rows by the suffix _data, so
// the two names have to be changed together.
class TestEditorOperations : public QObject {
    Q_OBJECT
private slots:
    void init();
    void readsFilesAsItsOwnOrAsASource();
    void failedReadNamesTheFileAndKeepsTheDocument_data();
    void failedReadNamesTheFileAndKeepsTheDocument();
    void fieldStyleMakesFieldsThatMerge();
    void copiedDocumentEqualsItsSource_data();
    void copiedDocumentEqualsItsSource();
    void emptyDocumentTextEmptiesEveryFlow();
    void changedSinceReadSaveOrMerge();
    void screenUpdatingOffAndOn();
    void typingAndClicksGoToTheText();
    void copiesPasteWholeOtherTextPlain();
    void picturesFromFiles_data();
    void picturesFromFiles();
    void bulletsAndPaper();
    void numbersOutsideTheListDoNothing();

private:
    // One directory for all tests and rows, deleted with the object. Files of earlier tests stay
    // in it, so a name meant to be missing must not be written by another test.
    QTemporaryDir m_dir;
};

// Runs before each test and again before each data row; a failure here skips the test's own code.
void TestEditorOperations::init() {
    QVERIFY(m_dir.isValid());
}

void TestEditorOperations::readsFilesAsItsOwnOrAsASource() {
    const QString path = m_dir.filePath("letter.rtf");
    // The closing \par ends the only paragraph and adds no empty one, as the expected dump shows.
    put(path, "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Dear {\\field{\\*\\fldinst MERGEFIELD "
              "Name}{\\fldrslt Name}},\\par}");
    RichTextEditor editor;
    editor.readFile(path);
    QCOMPARE(bodyOf(editor), QStringLiteral("P: \"Dear \" \"Name\"{field=Name} \",\""));
    QCOMPARE(editor.filePath(), path);
    QVERIFY(!editor.isChanged());

    RichTextEditor view;
    view.readFile(path, RichTextEditor::ReadAs::Source);
    QCOMPARE(bodyOf(view), bodyOf(editor));
    // Reading as a source gives the same text but leaves the path empty, and that is what makes
    // Save ask for a name below.
    QCOMPARE(view.filePath(), QString());
    // Saving a template read as a source asks for a name.
    ScriptedDialogs dialogs;
    // The scripted answer is an empty name, as from a cancelled dialog, so nothing is written; the
    // test only counts that Save asked once.
    dialogs.expectSaveFile(QString());
    view.runCommand(EditorCommand::Save);
    QCOMPARE(dialogs.prompts().size(), 1);
}

void TestEditorOperations::failedReadNamesTheFileAndKeepsTheDocument_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
    QTest::addColumn<int>("number");
    QTest::newRow("missing") << "missing.rtf" << QByteArray() << ErrorNumber::FileNotFound;
    // The length is given because the bytes hold zeros: 8 of signature and 3 zeros make 11.
    // Without it the array would end before the first zero.
    QTest::newRow("binary") << "picture.sse" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11)
                            << ErrorNumber::NotADocument;
}

void TestEditorOperations::failedReadNamesTheFileAndKeepsTheDocument() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, number);
    const QString path = m_dir.filePath(name);
    if (!bytes.isEmpty())
        put(path, bytes);
    // A document is read first so that the failing read has a text and a path it could lose.
    const QString own = m_dir.filePath("own.rtf");
    put(own, "{\\rtf1 Kept\\par}");
    RichTextEditor editor;
    editor.readFile(own);
    const QString before = DocumentDump::of(editor.document());
    try {
        editor.readFile(path);
        // Reached only if nothing was thrown; QFAIL then leaves the test.
        QFAIL("the read should fail");
    } catch (const Error& error) {
        QCOMPARE(error.number(), number);
        QVERIFY2(error.description().contains(path), qPrintable(error.description()));
    }
    // Compared after the catch, when the failed read has fully unwound: text and path must both
    // still be those of own.rtf.
    QCOMPARE(DocumentDump::of(editor.document()), before);
    QCOMPARE(editor.filePath(), own);
}

void TestEditorOperations::fieldStyleMakesFieldsThatMerge() {
    RichTextEditor editor;
    // As the template designer inserts a name: field style on, the name, off, a blank.
    for (const QString& name : {QStringLiteral("CityBin"), QStringLiteral("City")}) {
        // "City" is also the start of "CityBin", so the merge below shows that names are matched
        // whole: the first field must become "Tulsa", not "BoiseBin".
        editor.setFieldStyle(true);
        editor.insertText(name);
        editor.setFieldStyle(false);
        editor.insertText(QStringLiteral(" "));
    }
    editor.insertText(QStringLiteral("City"));
    QCOMPARE(bodyOf(editor),
             QStringLiteral("P: \"CityBin\"{field=CityBin} \" \" \"City\"{field=City}"
                            " \" City\""));
    // Returns the number of fields filled: 2, since the last "City" was inserted with the style
    // off and stays plain text. The filled runs keep their field names.
    QCOMPARE(editor.mergeFields({{"City", "Boise"}, {"CityBin", "Tulsa"}}), 2);
    QCOMPARE(bodyOf(editor),
             QStringLiteral("P: \"Tulsa\"{field=CityBin} \" \" \"Boise\"{field=City}"
                            " \" City\""));
    // Two names inserted with no blank between stay two fields.
    RichTextEditor joined;
    joined.setFieldStyle(true);
    joined.insertText(QStringLiteral("Name"));
    joined.insertText(QStringLiteral("Name"));
    // Were the two runs taken as one field, its name would be "NameName" and nothing would match;
    // 2 and "xx" show that each insertion kept its own field.
    QCOMPARE(joined.mergeFields({{"Name", "x"}}), 2);
    QCOMPARE(joined.document().body()->toPlainText(), QStringLiteral("xx"));
}

void TestEditorOperations::copiedDocumentEqualsItsSource_data() {
    QTest::addColumn<int>("index");
    // A row carries only the index of its case; the test looks the case up again and builds a
    // fresh document from it.
    for (size_t i = 0; i < RoundTripCases::all().size(); ++i)
        QTest::newRow(RoundTripCases::all()[i].name) << int(i);
}

void TestEditorOperations::copiedDocumentEqualsItsSource() {
    QFETCH(int, index);
    RichTextEditor designer;
    auto built = std::make_unique<RichDocument>();
    RoundTripCases::all()[size_t(index)].build(*built);
    // Ownership passes to the editor and built is null from here on, so the source is dumped from
    // the editor's document.
    designer.replaceDocument(std::move(built), QString());
    const QString source = DocumentDump::of(designer.document());

    RichTextEditor view;
    view.setDocument(designer.document());
    // Compared as lists of lines, so a failure names the first line that differs instead of
    // printing two whole dumps.
    QCOMPARE(DocumentDump::of(view.document()).split('\n'), source.split('\n'));
    // The copy is a document of its own: changing it leaves the source as it was.
    QTextCursor cursor(view.document().body());
    cursor.insertText(QStringLiteral("changed "));
    // Body, page setup and footer are each changed, since a copy could share any one of them with
    // its source while the others are separate.
    view.document().page().left = 2880;
    QTextCursor(view.document().part(RichDocument::Part::Footer)).insertText("x");
    QCOMPARE(DocumentDump::of(designer.document()), source);
    const auto copy = designer.documentCopy();
    QCOMPARE(DocumentDump::of(*copy), source);
}

void TestEditorOperations::emptyDocumentTextEmptiesEveryFlow() {
    RichTextEditor editor;
    auto built = std::make_unique<RichDocument>();
    RoundTripCases::all()[0].build(*built);
    // The case named "pages" is built into the same document on top of the first case. If no case
    // had that name, the loop would add nothing and give no sign of it.
    for (const auto& each : RoundTripCases::all())
        if (QByteArray(each.name) == "pages")
            each.build(*built);
    // Gives the footnote count something to fall from; otherwise the check for 0 could pass
    // without any clearing.
    QTextCursor(built->footnote(built->addFootnote())).insertText("note");
    // A copy, taken before the move below empties built.
    const PageSetup page = built->page();
    editor.replaceDocument(std::move(built), QString());
    editor.setDocumentText(QString());
    for (const QTextDocument* flow : editor.document().flows())
        QVERIFY(flow->isEmpty());
    QCOMPARE(editor.document().footnoteCount(), 0);
    QVERIFY(!editor.document().firstPageDiffers());
    // Emptying the text keeps the paper and counts as a change, unlike the NewDocument command,
    // which brings back the default page and leaves the document unchanged.
    QCOMPARE(editor.document().page(), page);
    QVERIFY(editor.isChanged());
}

void TestEditorOperations::changedSinceReadSaveOrMerge() {
    const QString path = m_dir.filePath("changes.rtf");
    put(path, "{\\rtf1 {\\field{\\*\\fldinst MERGEFIELD Name}{\\fldrslt Name}}\\par}");
    RichTextEditor editor;
    editor.readFile(path);
    QVERIFY(!editor.isChanged());
    editor.insertText(QStringLiteral("Dear "));
    QVERIFY(editor.isChanged());
    editor.runCommand(EditorCommand::Save);
    QVERIFY(!editor.isChanged());
    // Reads the file back from disk, as the cleared flag alone would not prove that the text was
    // written.
    QVERIFY(RichTextFile::read(path)->body()->toPlainText().startsWith("Dear "));
    editor.setPaperSize(12240, 20160);
    QVERIFY(editor.isChanged());
    // A merge clears the changed flag, even though the new paper size has not been saved.
    editor.mergeFields({{"Name", "Ann"}});
    QVERIFY(!editor.isChanged());
    // Edits the header through a bare cursor, past the editor's own methods; this too must count
    // as a change.
    QTextCursor(editor.document().part(RichDocument::Part::Header)).insertText("head");
    QVERIFY(editor.isChanged());
    editor.runCommand(EditorCommand::NewDocument);
    QVERIFY(!editor.isChanged());
    QCOMPARE(editor.filePath(), QString());
    QCOMPARE(editor.document().page(), PageSetup());
}

void TestEditorOperations::screenUpdatingOffAndOn() {
    RichTextEditor editor;
    editor.show();
    QVERIFY(editor.screenUpdating());
    editor.setScreenUpdating(false);
    // Asked of the viewport because a scroll area paints its contents there, not on the canvas
    // widget itself.
    QVERIFY(!editor.canvas()->viewport()->updatesEnabled());
    editor.setScreenUpdating(true);
    QVERIFY(editor.canvas()->viewport()->updatesEnabled());
}

void TestEditorOperations::typingAndClicksGoToTheText() {
    RichTextEditor editor;
    editor.resize(700, 400);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.canvas()->setFocus();
    QTest::keyClicks(editor.canvas(), "Hello world");
    QTest::keyClick(editor.canvas(), Qt::Key_Return);
    QTest::keyClicks(editor.canvas(), "second\tline");
    QCOMPARE(editor.document().body()->toPlainText(), QStringLiteral("Hello world\nsecond\tline"));
    QTest::keyClick(editor.canvas(), Qt::Key_Z, Qt::ControlModifier);
    // The full text has 11 + 1 + 11 = 23 characters, so undo must take back at least one. How many
    // is left open, but the first line has to survive for the clicks below.
    QVERIFY(editor.document().body()->toPlainText().length() < 23);
    // A click at the start of the first line puts the cursor there, in both views.
    for (const bool page : {false, true}) {
        editor.setPageView(page);
        // Points are given in the text's coordinates and converted, since the same text lies
        // elsewhere in the viewport once pages are shown.
        const QPointF start = editor.canvas()->toViewport(QPointF(1, 2));
        QTest::mouseClick(editor.canvas()->viewport(), Qt::LeftButton, {}, start.toPoint());
        QCOMPARE(editor.textCursor().position(), 0);
        const QPointF far = editor.canvas()->toViewport(QPointF(400, 2));
        // Lands well right of the text, so the selection runs from 0 to the end of the line
        // without taking in the paragraph break. In the second round the plain click first drops
        // the selection left by this one.
        QTest::mouseClick(editor.canvas()->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          far.toPoint());
        QCOMPARE(editor.textCursor().selectedText(), QStringLiteral("Hello world"));
    }
}

void TestEditorOperations::copiesPasteWholeOtherTextPlain() {
    RichTextEditor editor;
    editor.setFieldStyle(true);
    editor.insertText(QStringLiteral("Name"));
    editor.setFieldStyle(false);
    QTextCursor all = editor.textCursor();
    all.select(QTextCursor::Document);
    editor.setTextCursor(all);
    editor.runCommand(EditorCommand::Copy);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Name"));
    // A second editor, so the field can only have come through the clipboard.
    RichTextEditor other;
    other.runCommand(EditorCommand::Paste);
    QCOMPARE(bodyOf(other), QStringLiteral("P: \"Name\"{field=Name}"));
    // From another program: plain text, whatever it offers besides.
    auto* data = new QMimeData;
    data->setText(QStringLiteral("Plain"));
    data->setHtml(QStringLiteral("<b>Plain</b>"));
    // The clipboard takes ownership of data, which must not be deleted here.
    QApplication::clipboard()->setMimeData(data);
    other.runCommand(EditorCommand::Paste);
    // The cursor stands right behind a field, yet the pasted text must not become part of it.
    QCOMPARE(bodyOf(other), QStringLiteral("P: \"Name\"{field=Name} \"Plain\""));
}

void TestEditorOperations::picturesFromFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("embedded");
    QTest::addColumn<QString>("dump"); // empty: nothing inserted
    const QByteArray png = RoundTripCases::png(QSize(30, 20), Qt::red);
    // HASH stands for the bytes' checksum, PATH for the file.
    QTest::newRow("embedded PNG") << "a.png" << png << true << "[picture png:HASH 450x300]x1";
    // Sizes in the dump are 15 times the pixels: 30x20 gives 450x300, and 8x8 gives 120x120.
    QTest::newRow("linked PNG") << "b.png" << png << false << "[picture link=PATH 450x300]x1";
    QTest::newRow("embedded JPEG") << "c.jpg" << RoundTripCases::jpeg(QSize(8, 8), Qt::blue) << true
                                   << "[picture jpeg:HASH 120x120]x1";
    QImage gif(10, 4, QImage::Format_RGB32);
    gif.fill(Qt::green);
    QByteArray bmp;
    {
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        // The image is written in BMP format whatever the variable is called; its 10x4 pixels give
        // the 150x60 of the row below.
        gif.save(&buffer, "BMP");
    }
    QTest::newRow("embedded BMP, kept as PNG")
        << "d.bmp" << bmp << true << "[picture png:HASH 150x60]x1";
    QTest::newRow("no picture") << "e.png" << QByteArray("just text") << true << QString();
    // An empty name means that no file is written and the dialog returns no path; this must insert
    // nothing and show no message.
    QTest::newRow("cancelled") << QString() << QByteArray() << true << QString();
}

void TestEditorOperations::picturesFromFiles() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, embedded);
    QFETCH(QString, dump);
    const QString path = name.isEmpty() ? QString() : m_dir.filePath(name);
    if (!path.isEmpty())
        put(path, bytes);
    RichTextEditor editor;
    ScriptedDialogs dialogs;
    dialogs.expectOpenFile(path);
    // Only a file that was chosen and could not be used brings a message; a cancelled choice does
    // not.
    if (dump.isEmpty() && !path.isEmpty())
        dialogs.expectMessage(QStringLiteral("The file \"%1\" is not a picture (PNG, JPEG, BMP or "
                                             "GIF).")
                                  .arg(path));
    const bool inserted = editor.insertPictureFile(embedded ? RichTextEditor::Picture::Embedded
                                                            : RichTextEditor::Picture::Linked);
    QCOMPARE(inserted, !dump.isEmpty());
    if (dump.isEmpty()) {
        QCOMPARE(bodyOf(editor), QStringLiteral("P: (empty)"));
        return;
    }
    const QString shown = bodyOf(editor);
    // The order matters: PATH is filled in before escaping, so that dots and slashes in it match
    // literally, and HASH after it, so that its brackets and braces still work as a pattern.
    const QString pattern = QRegularExpression::escape(QString(dump).replace("PATH", path))
                                .replace("HASH", "[0-9a-f]{8}");
    QVERIFY2(QRegularExpression("^P: " + pattern + "$").match(shown).hasMatch(), qPrintable(shown));
}

void TestEditorOperations::bulletsAndPaper() {
    RichTextEditor editor;
    QTextCursor cursor = editor.textCursor();
    cursor.insertText("one");
    cursor.insertBlock();
    cursor.insertText("two");
    cursor.insertBlock();
    cursor.insertText("three");
    cursor.setPosition(0);
    // The selection ends at the very start of "two", which is enough for that paragraph to be
    // numbered as well, while "three" is not touched.
    cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
    editor.setBullets(true, false, 4, 3); // upper roman from 4
    QCOMPARE(bodyOf(editor), QStringLiteral("P left=360 list=number/3/4 marker=IV.: \"one\"\n"
                                            "P left=360 list=number/3/4 marker=V.: \"two\"\n"
                                            "P: \"three\""));
    // Swaps one list for another: the indent stays at 360 and is not added a second time.
    editor.setBullets(true, true, 1, 6); // check symbols
    QCOMPARE(bodyOf(editor).split('\n').first(),
             QStringLiteral("P left=360 list=bullet/6/1 marker=\u2713: \"one\""));
    // Turning bullets off takes back the indent that turning them on added.
    editor.setBullets(false, true, 1, 0);
    QCOMPARE(bodyOf(editor).split('\n').first(), QStringLiteral("P: \"one\""));
    editor.setPaperSize(12240, 20160);
    QCOMPARE(editor.document().page().height, PageSetup::LegalHeight);
    // The sheet is measured in units 15 times as large as those of the paper size: 20160 / 15 =
    // 1344.
    QCOMPARE(editor.pages().sheetSize().height(), 20160 / 15.0);
}

void TestEditorOperations::numbersOutsideTheListDoNothing() {
    RichTextEditor editor;
    editor.insertText("text");
    const QString before = DocumentDump::of(editor.document());
    ScriptedDialogs dialogs; // any prompt would fail the test
    // Includes both limits of a signed 16-bit number and 65536, which would turn into 0 if it were
    // cut to 16 bits.
    for (const int number : {0, 1, 625, 627, 631, 799, 801, 32767, -1, -32768, 65536}) {
        QVERIFY(!editor.runCommand(number));
        QCOMPARE(DocumentDump::of(editor.document()), before);
    }
    // The same editor still accepts a valid command, so the refusals above were due to the numbers
    // and not to its state.
    QVERIFY(editor.runCommand(EditorCommand::AlignLeft));
}

// Creates the application object that widgets and the clipboard need, then runs the tests. The
// include below it supplies the meta-object code for a Q_OBJECT class declared in a .cpp file.
QTEST_MAIN(TestEditorOperations)
#include "tst_editoroperations.moc"
