/*
 * Runs editor commands by number through RichTextEditor::runCommand, answers their prompts from a
 * script, and compares the result with a textual dump of the document. Most of the work is one
 * table of cases: each arranges a fresh editor, may script answers, and checks the outcome.
 * eachCommand walks the table, and a case with a script runs a second time with its prompt
 * cancelled, after which the document must be as it was. Separate tests cover combined commands,
 * replacing a file, commands with nothing to act on, and refused input. The cases share one
 * temporary directory and the clipboard, so initTestCase has to run first.
 */
#include "platform/testing/ScriptedDialogs.h"
#include "richtext/document/DrawingObject.h"
#include "richtext/document/ParagraphNumbering.h"
#include "richtext/document/RichDocument.h"
#include "richtext/document/RichProperty.h"
#include "richtext/document/TextUnits.h"
#include "richtext/editor/EditorCommand.h"
#include "richtext/editor/PartEditorWindow.h"
#include "richtext/editor/RichTextEditor.h"
#include "richtext/rtf/RichTextFile.h"
#include "richtext/support/DocumentDump.h"
#include "richtext/support/RoundTripCases.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <functional>

using namespace corvalith;
namespace Command = corvalith::EditorCommand;

namespace {

// Points at the test object's directory once initTestCase has run. The free helpers and the case
// lambdas reach it through this pointer, so path() must not be called earlier, for instance from a
// global initialiser.
QTemporaryDir* folder = nullptr;

QString path(const QString& name) {
    return folder->filePath(name);
}

QString dump(const RichTextEditor& editor) {
    return DocumentDump::of(editor.document());
}

// One string per line of the dump of the main text alone; headers, notes and page settings are not
// in it. Checks can therefore compare leading lines exactly, with nested content shown by two
// spaces of indent.
QStringList body(const RichTextEditor& editor) {
    return DocumentDump::flow(*editor.document().body()).split(QLatin1Char('\n'));
}

// Leaves the anchor at start and the cursor at end; equal values give a bare cursor with no
// selection. Positions count characters plus one separator for each block, so after paragraphs()
// the second paragraph starts at 17: 16 letters and spaces, then the separator.
void select(RichTextEditor& editor, int start, int end) {
    QTextCursor cursor(editor.document().body());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
}

// "Alpha beta gamma", "Second paragraph", "Third paragraph"; "Alpha" selected.
void paragraphs(RichTextEditor& editor) {
    QTextCursor cursor(editor.document().body());
    cursor.insertText(QStringLiteral("Alpha beta gamma"));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("Second paragraph"));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("Third paragraph"));
    select(editor, 0, 5);
}

// Edits the format of the first paragraph only, because a fresh cursor stands at position 0. The
// editor's own cursor and selection are left alone, so "Alpha" stays selected for the command that
// follows.
void firstFormat(RichTextEditor& editor, const std::function<void(QTextBlockFormat&)>& change) {
    QTextCursor cursor(editor.document().body());
    // Starting from the present format matters: setBlockFormat replaces the whole format, so a
    // blank one would drop whatever properties the block already had.
    QTextBlockFormat format = cursor.blockFormat();
    change(format);
    cursor.setBlockFormat(format);
}

// "Before" and a 2 x 2 table of a, b, c, d; the cursor in "a".
void table(RichTextEditor& editor) {
    QTextCursor cursor(editor.document().body());
    cursor.insertText(QStringLiteral("Before"));
    cursor.insertBlock();
    // The cells start without borders, so a border found by a later check comes from the command
    // or from the case's own arrangement.
    QTextTableFormat format;
    format.setBorderCollapse(true);
    format.setBorder(0);
    format.setCellSpacing(0);
    // Widths are in pixels here and in twips in the dump, at 15 twips to a pixel: 200 becomes the
    // 3000 that the row and column cases expect.
    format.setColumnWidthConstraints(
        {QTextLength(QTextLength::FixedLength, 200), QTextLength(QTextLength::FixedLength, 200)});
    QTextTable* table = cursor.insertTable(2, 2, format);
    const char* texts[] = {"a", "b", "c", "d"};
    // Fills row by row: i = 2 gives row 1, column 0, which receives "c".
    for (int i = 0; i < 4; ++i)
        table->cellAt(i / 2, i % 2).firstCursorPosition().insertText(QLatin1String(texts[i]));
    editor.setTextCursor(table->cellAt(0, 0).firstCursorPosition());
}

// Finds the first table directly under the root frame; one nested in another frame or cell is not
// found. Returns null when there is none, and the cases use the result unchecked, so they must
// call table() first.
QTextTable* tableOf(const RichTextEditor& editor) {
    for (QTextFrame* frame : editor.document().body()->rootFrame()->childFrames())
        if (auto* found = qobject_cast<QTextTable*>(frame))
            return found;
    return nullptr;
}

// Writes the file anew at each call and returns its path. At 40 x 20 pixels and 15 twips to a
// pixel it has a natural size of 600 x 300 twips, which the embedded picture case looks for.
QString pictureFile() {
    const QString file = path(QStringLiteral("picture.png"));
    QFile out(file);
    if (out.open(QIODevice::WriteOnly))
        out.write(RoundTripCases::png(QSize(40, 20), Qt::darkCyan));
    return file;
}

// Puts an object such as a picture or a shape at the very start of the document: one replacement
// character whose format carries the object's data. The editor's cursor ends just behind it, where
// the commands under test have to find it. A second call inserts in front of the first object.
void insertObject(RichTextEditor& editor, const QTextCharFormat& format) {
    QTextCursor cursor(editor.document().body());
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
    editor.setTextCursor(cursor);
}

using Arrange = std::function<void(RichTextEditor&)>;
using Script = std::function<void(ScriptedDialogs&, bool cancel)>;
using Check = std::function<void(RichTextEditor&, const QString& before, ScriptedDialogs&)>;

// One row of the table. arrange prepares a new editor before the snapshot is taken, script queues
// the answers, and check sees the editor afterwards along with that snapshot. An empty script also
// means that the case gets no cancelled run.
struct Case {
    const char* name;
    int number;
    Arrange arrange;
    Script script; // none: the command asks nothing
    Check check;
};

// Answers a form with one value per field, in field order; cancelling passes nullopt instead.
// Choices are given by zero-based index and measures in the form's own unit. For the tab case,
// {1.5, 2} means 1.5 inches and the third kind, giving tabR=2160 because 1.5 x 1440 = 2160. For
// spacing, 6 and 12 points become 120 and 240 twips at 20 to a point.
Script values(const QVariantList& answers) {
    return [answers](ScriptedDialogs& dialogs, bool cancel) {
        dialogs.expectValues(cancel ? std::nullopt : std::optional<QVariantList>(answers));
    };
}

Script color(const QColor& chosen) {
    return [chosen](ScriptedDialogs& dialogs, bool cancel) {
        dialogs.expectColor(cancel ? std::nullopt : std::optional<QColor>(chosen));
    };
}

// Takes a function rather than a path, so that the file is made when the script runs and the
// temporary directory exists. Building the table touches no files.
Script openFile(const std::function<QString()>& chosen) {
    return [chosen](ScriptedDialogs& dialogs, bool cancel) {
        // A cancelled run hands over an empty name and never calls chosen, so it creates no file
        // either.
        dialogs.expectOpenFile(cancel ? QString() : chosen());
    };
}

// A check that the first lines of the body are these.
Check firstLines(const QStringList& lines) {
    // The lines are captured by value because the check runs long after the argument is gone. A
    // failed QCOMPARE returns from this lambda only, which is enough since eachCommand does
    // nothing after the check.
    return [lines](RichTextEditor& editor, const QString&, ScriptedDialogs&) {
        // Only as many lines as expected are compared, so a case can name the changed paragraph
        // and ignore the rest. A body that is too short still fails, because the lists then differ
        // in length.
        QCOMPARE(body(editor).mid(0, lines.size()), lines);
    };
}

// Looks for a fragment anywhere in the main text; line breaks in the fragment count, so it can tie
// a frame to its content. In the drawing case, {1, 1, 0.5, 1.5, "note"} must show up as shape 1,
// 1440x720, line=30: inches times 1440, and the line width in points times 20.
Check bodyHas(const QString& text) {
    return [text](RichTextEditor& editor, const QString&, ScriptedDialogs&) {
        const QString shown = body(editor).join('\n');
        QVERIFY2(shown.contains(text), qPrintable(shown));
    };
}

// Searches the dump of the whole document rather than the body, which the background picture
// needs, as it belongs to the page and not to the text.
Check dumpHas(const QString& text) {
    return [text](RichTextEditor& editor, const QString&, ScriptedDialogs&) {
        QVERIFY2(dump(editor).contains(text), qPrintable(dump(editor)));
    };
}

// Quoted the way the dump prints a run of text. tail keeps its leading space, since it is what
// remains once "Alpha" is removed or becomes a run of its own.
const QString alpha = QStringLiteral("\"Alpha beta gamma\"");
const QString tail = QStringLiteral("\" beta gamma\"");

// The table is built once, at the first call, and then stays put. The data function stores plain
// indexes into it and the test function looks them up again, so both must see the same order.
const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        // File
        {"new document",
         Command::NewDocument,
         [](RichTextEditor& e) {
             paragraphs(e);
             // Gives the document a page, in twips, and below it a file path, that differ from the
             // starting state; otherwise the check could not tell whether the command had reset
             // them.
             e.setPaperSize(12240, 20160);
             e.setFilePath(path("old.rtf"));
         },
         {},
         [](RichTextEditor& e, const QString&, ScriptedDialogs&) {
             QCOMPARE(body(e), QStringList{"P: (empty)"});
             QCOMPARE(e.document().page(), PageSetup());
             QCOMPARE(e.filePath(), QString());
         }},
        {"save to its own file",
         Command::Save,
         [](RichTextEditor& e) {
             paragraphs(e);
             // Having a path already is what lets Save run without a prompt, so this case has no
             // script. File names must stay distinct between saving cases, because an existing
             // target makes Save As ask before replacing it.
             e.setFilePath(path("own.sse"));
         },
         {},
         [](RichTextEditor& e, const QString&, ScriptedDialogs&) {
             // Reads the file back instead of trusting its presence, so both the writer and the
             // chosen format are exercised.
             QCOMPARE(RichTextFile::read(path("own.sse"))->body()->toPlainText(),
                      e.document().body()->toPlainText());
             QVERIFY(!e.isChanged());
         }},
        {"save without a file saves as", Command::Save, paragraphs,
         [](ScriptedDialogs& d, bool cancel) {
             d.expectSaveFile(cancel ? QString() : path("asked.rtf"));
         },
         [](RichTextEditor& e, const QString&, ScriptedDialogs&) {
             QVERIFY(QFile::exists(path("asked.rtf")));
             QCOMPARE(e.filePath(), path("asked.rtf"));
         }},
        {"save as takes .rtf by default", Command::SaveAs, paragraphs,
         [](ScriptedDialogs& d, bool cancel) {
             // The name has no extension; the check expects .rtf to have been added both to the
             // file on disk and to the editor's path.
             d.expectSaveFile(cancel ? QString() : path("named"));
         },
         [](RichTextEditor& e, const QString&, ScriptedDialogs& d) {
             QCOMPARE(e.filePath(), path("named.rtf"));
             QVERIFY(QFile(path("named.rtf")).size() > 0);
             QCOMPARE(d.prompts().first().kind, ScriptedDialogs::Kind::SaveFile);
         }},
        {"print after the printer prompt", Command::Print,
         [](RichTextEditor& e) {
             paragraphs(e);
             e.printer().setOutputFormat(QPrinter::PdfFormat);
             e.printer().setOutputFileName(path("printed.pdf"));
             // The directory is shared by all rows, so a leftover PDF is removed; what the check
             // opens must come from this print.
             QFile::remove(path("printed.pdf"));
         },
         [](ScriptedDialogs& d, bool cancel) { d.expectPrinter(!cancel); },
         [](RichTextEditor&, const QString&, ScriptedDialogs&) {
             QFile pdf(path("printed.pdf"));
             QVERIFY(pdf.open(QIODevice::ReadOnly));
             // A PDF file begins with these five bytes, which shows that real output was written
             // without depending on the rest of its content.
             QVERIFY(pdf.read(5) == "%PDF-");
         }},
        {"printer set-up keeps the printer", Command::PrinterSetup,
         [](RichTextEditor& e) {
             paragraphs(e);
             // In twips, 12240 / 1440 = 8.5 and 20160 / 1440 = 14 inches, which is the Legal size
             // the check expects the printer to report.
             e.setPaperSize(12240, 20160);
         },
         [](ScriptedDialogs& d, bool cancel) { d.expectPrinter(!cancel); },
         [](RichTextEditor& e, const QString&, ScriptedDialogs&) {
             QCOMPARE(e.printer().pageLayout().pageSize().id(), QPageSize::Legal);
         }},
        {"margins", Command::Margins, paragraphs, values({0.5, 0.75, 1, 1.25}),
         [](RichTextEditor& e, const QString&, ScriptedDialogs&) {
             const PageSetup& page = e.document().page();
             // The answers in inches times 1440: 0.5 gives 720 and 1.25 gives 1800. The extra
             // parentheses keep the commas in the braces from being taken as separate macro
             // arguments.
             QCOMPARE((QList<int>{page.left, page.right, page.top, page.bottom}),
                      (QList<int>{720, 1080, 1440, 1800}));
         }},
        // Edit
        {"cut",
         Command::Cut,
         paragraphs,
         {},
         [](RichTextEditor& e, const QString&, ScriptedDialogs&) {
             QCOMPARE(body(e).first(), "P: " + tail);
             QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Alpha"));
         }},
        {"copy",
         Command::Copy,
         paragraphs,
         {},
         [](RichTextEditor& e, const QString& before, ScriptedDialogs&) {
             // Copying must leave the document exactly as it was, so the whole dump is compared
             // and not just the first paragraph.
             QCOMPARE(dump(e), before);
             QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Alpha"));
         }},
        {"paste",
         Command::Paste,
         [](RichTextEditor& e) {
             paragraphs(e);
             // Drops the selection made by paragraphs(), so the text is inserted at the start;
             // with "Alpha" still selected it would be replaced. The clipboard is set here too, so
             // the case does not depend on what cut or copy left there.
             select(e, 0, 0);
             QApplication::clipboard()->setText(QStringLiteral("Pasted "));
         },
         {},
         firstLines({"P: \"Pasted Alpha beta gamma\""})},
        {"undo",
         Command::Undo,
         [](RichTextEditor& e) {
             paragraphs(e);
             QTextCursor cursor = e.textCursor();
             // The cursor still holds the selection, so this replaces "Alpha" with "Omega". Qt
             // records removal and insertion as one step, and a single undo therefore brings
             // "Alpha" back.
             cursor.insertText(QStringLiteral("Omega"));
         },
         {},
         firstLines({"P: \"Alpha beta gamma\""})},
        {"redo",
         Command::Redo,
         [](RichTextEditor& e) {
             paragraphs(e);
             QTextCursor cursor = e.textCursor();
             cursor.insertText(QStringLiteral("Omega"));
             // Redo needs something undone first. The undo goes straight to the text widget, so
             // the case tests only the redo command.
             e.textEdit()->undo();
         },
         {},
         firstLines({"P: \"Omega beta gamma\""})},
        {"font", Command::Font, paragraphs,
         [](ScriptedDialogs& d, bool cancel) {
             QFont font(QStringLiteral("Liberation Serif"), 20);
             font.setBold(true);
             d.expectFont(cancel ? std::nullopt : std::optional<QFont>(font));
         },
         firstLines({"P: \"Alpha\"{Liberation Serif 20pt b} " + tail})},
        {"font colour", Command::FontColor, paragraphs, color(Qt::red),
         firstLines({"P: \"Alpha\"{fg=#ff0000} " + tail})},
        {"bold", Command::Bold, paragraphs, {}, firstLines({"P: \"Alpha\"{b} " + tail})},
        {"italic", Command::Italic, paragraphs, {}, firstLines({"P: \"Alpha\"{i} " + tail})},
        {"underline", Command::Underline, paragraphs, {}, firstLines({"P: \"Alpha\"{u} " + tail})},
        {"page break",
         Command::PageBreak,
         paragraphs,
         {},
         firstLines({"P: (empty)", "P pagebreak: " + tail})},
        {"tab set", Command::SetTab, paragraphs, values({1.5, 2}),
         firstLines({"P tabR=2160: " + alpha})},
        {"tab clear, one chosen from the paragraph's", Command::ClearTab,
         [](RichTextEditor& e) {
             paragraphs(e);
             // Two stops of different kinds, at half an inch and an inch and a half, so the check
             // can tell which was removed and how the form lists them.
             firstFormat(e, [](QTextBlockFormat& f) {
                 f.setTabPositions(
                     {QTextOption::Tab(TextUnits::fromTwips(720), QTextOption::LeftTab),
                      QTextOption::Tab(TextUnits::fromTwips(2160), QTextOption::RightTab)});
             });
         },
         values({1}),
         [](RichTextEditor& e, const QString&, ScriptedDialogs& d) {
             // Answer 1 is the second choice, so the right tab at 2160 goes and the left tab at
             // 720 stays.
             QCOMPARE(body(e).first(), "P tabL=720: " + alpha);
             QCOMPARE(d.valuesForms().first().fields.first().choices,
                      (QStringList{"0.5 in Left", "1.5 in Right"}));
         }},
        {"tab clear all",
         Command::ClearAllTabs,
         [](RichTextEditor& e) {
             paragraphs(e);
             firstFormat(e, [](QTextBlockFormat& f) {
                 // Given in pixels: 48 is half an inch at 96 to the inch.
                 f.setTabPositions({QTextOption::Tab(48, QTextOption::LeftTab)});
             });
         },
         {},
         firstLines({"P: " + alpha})},
        // Alignment and indents
        {"centre", Command::Center, paragraphs, {}, firstLines({"P centre: " + alpha})},
        {"right", Command::Right, paragraphs, {}, firstLines({"P right: " + alpha})},
        {"left, the editor's own number",
         Command::AlignLeft,
         [](RichTextEditor& e) {
             paragraphs(e);
             // Starts from centred text so that the command has something to undo; the dump prints
             // no word for left alignment, hence the bare "P: ".
             firstFormat(e, [](QTextBlockFormat& f) { f.setAlignment(Qt::AlignHCenter); });
         },
         {},
         firstLines({"P: " + alpha})},
        {"left indent in",
         Command::IndentLeft,
         paragraphs,
         {},
         firstLines({"P left=720: " + alpha})},
        {"right indent in",
         Command::IndentRight,
         paragraphs,
         {},
         firstLines({"P right=720: " + alpha})},
        {"hanging indent removed",
         Command::RemoveHangingIndent,
         [](RichTextEditor& e) {
             paragraphs(e);
             firstFormat(e, [](QTextBlockFormat& f) {
                 // 48 and -24 pixels are 720 and -360 twips: the first line hangs out by a quarter
                 // inch. The command must clear that offset and keep the left margin at 720.
                 f.setLeftMargin(48);
                 f.setTextIndent(-24);
             });
         },
         {},
         firstLines({"P left=720: " + alpha})},
        // Paragraph
        {"frame around the selection", Command::FrameSelection,
         [](RichTextEditor& e) {
             paragraphs(e);
             // Both ends lie inside a paragraph: 2 is within "Alpha" and 20 is three letters into
             // "Second". The expected frame holds both paragraphs whole, so the command has to
             // widen the selection to paragraph edges.
             select(e, 2, 20);
         },
         values({2, 1, 1}),
         firstLines({"frame w=2880 left border=15", "  P: " + alpha, "  P: \"Second paragraph\"",
                     "P: \"Third paragraph\""})},
        {"edit the frame", Command::EditFrame,
         [](RichTextEditor& e) {
             QTextCursor cursor(e.document().body());
             cursor.insertText(QStringLiteral("Before"));
             QTextFrameFormat format;
             // 96 pixels is one inch, or 1440 twips. The answers {3, 2, 0} must turn this into
             // w=4320 on the right with no border.
             format.setWidth(QTextLength(QTextLength::FixedLength, 96));
             cursor.insertFrame(format)->firstCursorPosition().insertText(QStringLiteral("Framed"));
             // insertFrame moves this cursor into the new frame, and that is how the command knows
             // which frame to edit.
             e.setTextCursor(cursor);
         },
         values({3, 2, 0}), bodyHas("frame w=4320 right\n  P: \"Framed\"")},
        {"plain paragraph",
         Command::PlainParagraph,
         [](RichTextEditor& e) {
             paragraphs(e);
             // Mixes properties of Qt's own with one of the document model's, so a reset that
             // handled only the first sort would leave "keepnext" behind in the dump.
             firstFormat(e, [](QTextBlockFormat& f) {
                 f.setAlignment(Qt::AlignRight);
                 f.setLeftMargin(48);
                 f.setProperty(RichProperty::KeepWithNext, true);
             });
         },
         {},
         firstLines({"P: " + alpha})},
        {"paragraph colour", Command::ParagraphColor, paragraphs, color(Qt::yellow),
         firstLines({"P colour=#ffff00: " + alpha})},
        {"keep", Command::KeepTogether, paragraphs, {}, firstLines({"P keep: " + alpha})},
        {"keep with next",
         Command::KeepWithNext,
         paragraphs,
         {},
         firstLines({"P keepnext: " + alpha})},
        {"spacing", Command::ParagraphSpacing, paragraphs, values({6, 12, 2}),
         firstLines({"P before=120 after=240 lines=200%: " + alpha})},
        {"paragraph style", Command::ParagraphStyle, paragraphs, values({1}),
         firstLines({"P style=Heading 1: \"Alpha beta gamma\"{16pt b}"})},
        {"numbering on",
         Command::Numbering,
         paragraphs,
         {},
         firstLines({"P left=360 list=number/0/1 marker=1.: " + alpha, "P: \"Second paragraph\""})},
        {"numbering by level", Command::OutlineNumbering,
         [](RichTextEditor& e) {
             paragraphs(e);
             QTextCursor cursor(e.document().body());
             // Numbers the first paragraph at level 0 and the second at level 1, stepping on after
             // each. The cursor ends in the third paragraph, which is left for the command.
             for (const int level : {0, 1}) {
                 QTextBlockFormat format = cursor.blockFormat();
                 ParagraphNumbering{ParagraphNumbering::Kind::Numbering, 0, 1, 5, true, level}
                     .applyTo(format);
                 cursor.setBlockFormat(format);
                 cursor.movePosition(QTextCursor::NextBlock);
             }
             e.setTextCursor(cursor);
         },
         values({2}),
         [](RichTextEditor& e, const QString&, ScriptedDialogs&) {
             QStringList markers;
             // Cuts each line down to its marker: the part after "marker=" up to the next colon.
             // "P ... marker=1.1: ..." yields "1.1", and a line without a marker yields an empty
             // entry that fails the comparison.
             for (const QString& line : body(e))
                 markers << line.section(QStringLiteral("marker="), 1).section(':', 0, 0);
             // Answer 2 puts the third paragraph one level below the second, and its marker
             // continues the numbers above it: 1.1.1. The parents' markers must not change.
             QCOMPARE(markers, (QStringList{"1.", "1.1", "1.1.1"}));
         }},
        {"box", Command::BoxParagraphs, paragraphs, {}, firstLines({"P box: " + alpha})},
        // Draw
        {"insert a drawing object", Command::InsertDrawing, paragraphs,
         values({1, 1, 0.5, 1.5, QStringLiteral("note")}),
         bodyHas("[shape 1 1440x720 line=30:#000000 fill=none \"note\"]x1")},
        {"edit the drawing object", Command::EditDrawing,
         [](RichTextEditor& e) { insertObject(e, DrawingObject().toFormat()); },
         values({2, 2, 1, 0, QString()}),
         firstLines({"P: [shape 2 2880x1440 line=0:#000000 fill=none \"\"]x1"})},
        {"background picture", Command::BackgroundPicture, paragraphs, openFile(pictureFile),
         dumpHas("background png 12240x15840")},
        {"embedded picture", Command::InsertPicture, paragraphs, openFile(pictureFile),
         bodyHas(" 600x300]x1")},
        {"picture size", Command::PictureSize,
         [](RichTextEditor& e) {
             DocumentPicture picture;
             picture.data = RoundTripCases::png(QSize(4, 4), Qt::red);
             picture.format = "png";
             // Sizes are in twips: 4 pixels x 15 = 60. The answers, 2 by 1 inches, must replace
             // this with 2880x1440.
             picture.width = picture.height = 60;
             insertObject(e, picture.toFormat());
         },
         values({2, 1}), bodyHas(" 2880x1440]x1")},
        {"snap sizes to an eighth of an inch",
         Command::SnapToGrid,
         [](RichTextEditor& e) {
             DocumentPicture picture;
             // Names a file that is not created here, so the object carries only a link and a
             // size, without picture data.
             picture.link = path("nowhere.png");
             picture.width = 1000;
             picture.height = 700;
             insertObject(e, picture.toFormat());
             DrawingObject shape;
             // An eighth of an inch is 180 twips. 1500 / 180 is about 8.3, which snaps to 8 x 180
             // = 1440, and 100 snaps to one full step, 180, rather than to nothing.
             shape.width = 1500;
             shape.height = 100;
             // Goes in at position 0, ahead of the picture, which is why the expected text has the
             // shape first. The cursor then stands between the two.
             insertObject(e, shape.toFormat());
         },
         {},
         bodyHas("[shape 0 1440x180 line=15:#000000 fill=none \"\"]x1 [picture link=")},
        // Tables
        {"insert a table", Command::InsertTable,
         [](RichTextEditor& e) {
             paragraphs(e);
             // A bare cursor after "Alpha", so the table goes into the middle of a paragraph and
             // no text is replaced. The two columns share 9360 twips equally, 4680 each.
             select(e, 5, 5);
         },
         values({3, 2}), bodyHas("table 3x2 widths=4680,4680")},
        {"insert a row",
         Command::InsertRow,
         table,
         {},
         bodyHas("table 3x2 widths=3000,3000\n  row 0\n    cell 0,0")},
        {"insert a column",
         Command::InsertColumn,
         table,
         {},
         bodyHas("table 2x3 widths=1500,1500,3000")},
        {"split a merged cell",
         Command::SplitCell,
         [](RichTextEditor& e) {
             table(e);
             // One row by two columns: the dump now shows a span at cell 0,0 and no cell 0,1, and
             // the check expects both to be reversed.
             tableOf(e)->mergeCells(0, 0, 1, 2);
         },
         {},
         [](RichTextEditor& e, const QString&, ScriptedDialogs&) {
             const QString shown = body(e).join('\n');
             QVERIFY2(!shown.contains("span="), qPrintable(shown));
             QVERIFY(shown.contains("cell 0,1"));
         }},
        {"merge two cells",
         Command::MergeCells,
         [](RichTextEditor& e) {
             table(e);
             QTextCursor cursor = tableOf(e)->cellAt(0, 0).firstCursorPosition();
             // Keeping the anchor in cell 0,0 while moving to cell 0,1 makes Qt treat this as a
             // selection of cells, which the merge needs to know what to join.
             cursor.setPosition(tableOf(e)->cellAt(0, 1).firstCursorPosition().position(),
                                QTextCursor::KeepAnchor);
             e.setTextCursor(cursor);
         },
         {},
         bodyHas("cell 0,0 span=1x2")},
        {"border width", Command::BorderWidth, table, values({2}),
         bodyHas("cell 0,0 top=40:#000000 left=40:#000000")},
        {"border colour", Command::BorderColor,
         [](RichTextEditor& e) {
             table(e);
             e.runCommand(Command::TableGrid); // no prompt; borders come from the next step
             QTextTableCell cell = tableOf(e)->cellAt(0, 0);
             QTextTableCellFormat format = cell.format().toTableCellFormat();
             // One pixel prints as 15 twips, hence top=15 in the expected text. The format is a
             // copy, so it has to be set back on the cell to take effect.
             format.setBorder(1);
             cell.setFormat(format);
         },
         color(Qt::red), bodyHas("cell 0,0 top=15:#ff0000")},
        {"cell colour", Command::CellColor, table, color(Qt::yellow),
         bodyHas("cell 0,0 colour=#ffff00")},
        {"cell shading", Command::CellShading, table, values({25}), bodyHas("cell 0,0 shading=25")},
        {"cell vertical alignment", Command::CellVerticalAlignment, table, values({1}),
         bodyHas("cell 0,0 middle")},
        {"keep row on page", Command::KeepRow, table, {}, bodyHas("row 0 keep\n")},
        {"row height", Command::RowHeight, table, values({1, 0.5}), bodyHas("row 0 atleast=720\n")},
        {"row position", Command::RowPosition, table, values({1, 0.25}),
         bodyHas("row 0 centre indent=360\n")},
        {"table grid, on screen only",
         Command::TableGrid,
         table,
         {},
         [](RichTextEditor& e, const QString& before, ScriptedDialogs&) {
             QVERIFY(e.tableGridShown());
             // The grid is a matter of display and must never reach the document, or it would be
             // saved and printed as real borders.
             QCOMPARE(dump(e), before);
         }},
        // View
        {"page view",
         Command::PageView,
         paragraphs,
         {},
         [](RichTextEditor& e, const QString& before, ScriptedDialogs&) {
             QVERIFY(e.pageView());
             // Switching the view must not alter the content, so the dump is compared as a whole.
             QCOMPARE(dump(e), before);
         }},
        {"ruler",
         Command::Ruler,
         paragraphs,
         {},
         [](RichTextEditor& e, const QString&, ScriptedDialogs&) { QVERIFY(e.rulerShown()); }},
        {"zoom", Command::Zoom, paragraphs, values({150}),
         [](RichTextEditor& e, const QString&, ScriptedDialogs&) { QCOMPARE(e.zoom(), 150); }},
        // Headers, footers and footnotes
        {"first page header",
         Command::FirstPageHeader,
         paragraphs,
         {},
         [](RichTextEditor& e, const QString&, ScriptedDialogs&) {
             QVERIFY(e.document().firstPageDiffers());
             QVERIFY(e.partEditor()->isVisible());
             QCOMPARE(e.partEditor()->tabs()->currentIndex(),
                      int(PartEditorWindow::FirstHeaderTab));
             // Typing into the part window and then reading the document proves that the two are
             // connected, not merely that the right tab is in front.
             QTest::keyClicks(e.partEditor()->currentEditor(), "Cover");
             QCOMPARE(e.document().part(RichDocument::Part::FirstHeader)->toPlainText(),
                      QStringLiteral("Cover"));
         }},
        {"first page footer",
         Command::FirstPageFooter,
         paragraphs,
         {},
         [](RichTextEditor& e, const QString&, ScriptedDialogs&) {
             QVERIFY(e.document().firstPageDiffers());
             QCOMPARE(e.partEditor()->tabs()->currentIndex(),
                      int(PartEditorWindow::FirstFooterTab));
         }},
        {"edit headers and footers",
         Command::EditHeadersFooters,
         paragraphs,
         {},
         [](RichTextEditor& e, const QString&, ScriptedDialogs&) {
             QCOMPARE(e.partEditor()->tabs()->count(), 4);
             QTest::keyClicks(e.partEditor()->currentEditor(), "Running head");
             QCOMPARE(e.document().part(RichDocument::Part::Header)->toPlainText(),
                      QStringLiteral("Running head"));
             // Opening the general window must not turn on a separate first page, although it
             // shows tabs for one; the first page commands do that.
             QVERIFY(!e.document().firstPageDiffers());
         }},
        {"insert a footnote", Command::InsertFootnote, paragraphs,
         values({QStringLiteral("A note")}),
         [](RichTextEditor& e, const QString&, ScriptedDialogs&) {
             QCOMPARE(e.document().footnoteCount(), 1);
             QCOMPARE(e.document().footnote(0)->toPlainText(), QStringLiteral("A note"));
             // The mark goes in after the selected "Alpha" and does not replace it. It is a
             // superscript run that carries the note's index, 0, while the text shown is counted
             // from 1.
             QCOMPARE(body(e).first(), "P: \"Alpha\" \"1\"{super note=0} " + tail);
         }},
        {"edit the footnote",
         Command::EditFootnote,
         [](RichTextEditor& e) {
             paragraphs(e);
             const int id = e.document().addFootnote();
             QTextCursor(e.document().footnote(id)).insertText(QStringLiteral("the note"));
             QTextCursor cursor(e.document().body());
             QTextCharFormat mark;
             // This property is what ties the mark to its note; the digit is only text. The cursor
             // is left right behind the mark, where the command has to find it.
             mark.setProperty(RichProperty::FootnoteId, id);
             cursor.insertText(QStringLiteral("1"), mark);
             e.setTextCursor(cursor);
         },
         {},
         [](RichTextEditor& e, const QString&, ScriptedDialogs&) {
             // A footnote opens alone in one tab, unlike headers and footers, which get four.
             QCOMPARE(e.partEditor()->tabs()->count(), 1);
             QCOMPARE(e.partEditor()->currentEditor()->toPlainText(), QStringLiteral("the note"));
         }},
    };
    return all;
}

} // namespace

// Qt Test calls initTestCase before the other slots, and a slot ending in _data before its
// partner, to fill the rows it runs over. Apart from the directory the object holds no state: each
// test makes its own editor.
class TestEditorCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyListedNumberHasACase();
    void eachCommand_data();
    void eachCommand();
    void leftIndentToolMovesTheWholeParagraph();
    void saveAsAsksBeforeReplacing();
    void nothingToActOnDoesNothing_data();
    void nothingToActOnDoesNothing();
    void formsRefuseNumbersOutsideTheirLimits();
    void backgroundThatIsNoPicture();

private:
    // Owned here, so the files outlive the single tests and are deleted with the object. Rows can
    // see files left by earlier rows, which is why a case that depends on a missing file uses its
    // own name or removes it.
    QTemporaryDir m_dir;
};

void TestEditorCommands::initTestCase() {
    QVERIFY(m_dir.isValid());
    // Set only after the directory is known to be valid; a failure above stops the run before any
    // test can use the pointer.
    folder = &m_dir;
}

// Guards the table against gaps: a number added to Command::Listed fails here until it has a case.
// The reverse is not checked, so a case may use a number that is not listed.
void TestEditorCommands::everyListedNumberHasACase() {
    QSet<int> covered;
    for (const Case& each : cases())
        covered.insert(each.number);
    for (const int number : Command::Listed)
        QVERIFY2(covered.contains(number), qPrintable(QString::number(number)));
    // Compares distinct numbers, so a duplicate in the list lowers the count and fails. The total
    // must be changed along with the list.
    QCOMPARE(QSet<int>(Command::Listed.begin(), Command::Listed.end()).size(), 64);
}

void TestEditorCommands::eachCommand_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("cancel");
    // The row carries only the index, because a Case holds functions that Qt's data table has no
    // need to store. Number and name go into the tag, so a failure points to its case.
    for (size_t i = 0; i < cases().size(); ++i) {
        const Case& each = cases()[i];
        QTest::addRow("%d %s", each.number, each.name) << int(i) << false;
        // An empty script is false here: with no prompt there is nothing to cancel.
        if (each.script)
            QTest::addRow("%d %s, cancelled", each.number, each.name) << int(i) << true;
    }
}

void TestEditorCommands::eachCommand() {
    QFETCH(int, index);
    QFETCH(bool, cancel);
    const Case& each = cases()[size_t(index)];
    RichTextEditor editor;
    editor.resize(600, 400);
    each.arrange(editor);
    // Taken after arrange and before the command, so a later difference is the command's doing.
    // Arranging usually marks the document as changed already, which is why the flag is recorded
    // too and not assumed to be false.
    const QString before = dump(editor);
    const bool changedBefore = editor.isChanged();
    // Created after arrange, so commands that a case runs while arranging are not part of the
    // script. The answers must be queued before the command runs, since its prompts are answered
    // during the call.
    ScriptedDialogs dialogs;
    if (each.script)
        each.script(dialogs, cancel);
    QVERIFY(editor.runCommand(each.number));
    // Fails if an answer is left over, so a command that skips its prompt is noticed even when the
    // document looks right.
    QVERIFY_ANSWERED(dialogs);
    // The case's own check describes the completed command, so a cancelled run skips it and must
    // match the snapshot in both content and changed flag.
    if (cancel) {
        QCOMPARE(dump(editor), before);
        QCOMPARE(editor.isChanged(), changedBefore);
        return;
    }
    each.check(editor, before, dialogs);
}

void TestEditorCommands::leftIndentToolMovesTheWholeParagraph() {
    RichTextEditor editor;
    paragraphs(editor);
    firstFormat(editor, [](QTextBlockFormat& f) {
        f.setLeftMargin(48);
        f.setTextIndent(-24);
    });
    editor.runCommand(Command::RemoveHangingIndent);
    editor.runCommand(Command::IndentLeft);
    // Removing the hang leaves 720 and no first line offset; indenting adds another 720, giving
    // 1440. Had the offset survived or come back, the dump would show it beside the margin.
    QCOMPARE(body(editor).first(), "P left=1440: " + alpha);
}

void TestEditorCommands::saveAsAsksBeforeReplacing() {
    const QString existing = path("exists.rtf");
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\\rtf1 old\\par}");
    // Closed before the editor runs, so the old content is on disk and not still in a buffer when
    // it is read back.
    file.close();
    RichTextEditor editor;
    paragraphs(editor);
    {
        ScriptedDialogs dialogs;
        // The name is given without an extension, yet the question must quote exists.rtf. That
        // shows the extension is added before the test for an existing file; the other order would
        // overwrite it unasked.
        dialogs.expectSaveFile(path("exists"))
            .expectMessage(
                QStringLiteral("The file \"%1\" already exists. Replace it?").arg(existing),
                MessageAnswer::No);
        editor.runCommand(Command::SaveAs);
    }
    // After No the file must keep its old text, and the editor must not adopt the path either, or
    // the next plain Save would write over the file.
    QCOMPARE(RichTextFile::read(existing)->body()->toPlainText(), QStringLiteral("old"));
    QCOMPARE(editor.filePath(), QString());
    // The inner block has ended the first script by now, so the two never exist side by side, each
    // ready to answer prompts.
    ScriptedDialogs dialogs;
    dialogs.expectSaveFile(path("exists")).expectMessage(QString(), MessageAnswer::Yes);
    editor.runCommand(Command::SaveAs);
    QVERIFY(RichTextFile::read(existing)->body()->toPlainText().startsWith("Alpha"));
    QCOMPARE(editor.filePath(), existing);
}

// These commands need a table, an object, a frame, a footnote mark or a tab stop, and the plain
// paragraphs of the test have none of them. A new command with such a need belongs in this list.
void TestEditorCommands::nothingToActOnDoesNothing_data() {
    QTest::addColumn<int>("number");
    for (const int number :
         {Command::InsertRow, Command::InsertColumn, Command::SplitCell, Command::MergeCells,
          Command::BorderWidth, Command::BorderColor, Command::CellColor, Command::CellShading,
          Command::CellVerticalAlignment, Command::KeepRow, Command::RowHeight,
          Command::RowPosition, Command::EditDrawing, Command::PictureSize, Command::EditFrame,
          Command::EditFootnote, Command::ClearTab})
        QTest::addRow("%d", number) << number;
}

void TestEditorCommands::nothingToActOnDoesNothing() {
    QFETCH(int, number);
    RichTextEditor editor;
    paragraphs(editor);
    const QString before = dump(editor);
    ScriptedDialogs dialogs; // a prompt would fail the test
    // Having nothing to act on is not an error: the command still counts as handled and returns
    // true.
    QVERIFY(editor.runCommand(number));
    QCOMPARE(dump(editor), before);
    QVERIFY(dialogs.prompts().isEmpty());
    // Edit Footnote must not open its window without a note; the pointer is still null because no
    // command here created one.
    QVERIFY(!editor.partEditor());
}

void TestEditorCommands::formsRefuseNumbersOutsideTheirLimits() {
    RichTextEditor editor;
    paragraphs(editor);
    const QString before = dump(editor);
    ScriptedDialogs dialogs;
    // Answers are used up in order, one per command below: Zoom gets 1000, the two tables get 0
    // and 2.5 rows, and Margins gets -1. Reordering the calls would send values to the wrong form.
    dialogs.expectValues(QVariantList{1000})
        .expectValues(QVariantList{0, 2})
        .expectValues(QVariantList{2.5, 2})
        .expectValues(QVariantList{-1, 0, 0, 0});
    editor.runCommand(Command::Zoom);
    editor.runCommand(Command::InsertTable);
    editor.runCommand(Command::InsertTable);
    editor.runCommand(Command::Margins);
    // 100 is the starting zoom, so the refused 1000 was neither applied nor cut down to the limit
    // of 400.
    QCOMPARE(editor.zoom(), 100);
    QCOMPARE(dump(editor), before);
    // The value 2.5 lies within 1 to 100 and is refused for another reason, so the whole number
    // rule is separate from the range rule. Each message names the field at fault, in the order
    // the forms appeared.
    QCOMPARE(dialogs.refusals(),
             (QStringList{"Zoom (%) must be between 25 and 400.", "Rows must be between 1 and 100.",
                          "Rows must be a whole number.", "Left (in) must be between 0 and 7.5."}));
}

void TestEditorCommands::backgroundThatIsNoPicture() {
    const QString text = path("notes.gif");
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The extension and the first three letters both suggest a GIF, but a real one goes on with a
    // version mark. The command must therefore judge by the content and not by the name.
    file.write("GIF? no, plain words");
    file.close();
    RichTextEditor editor;
    ScriptedDialogs dialogs;
    dialogs.expectOpenFile(text).expectMessage(
        QStringLiteral("The file \"%1\" is not a picture (PNG, JPEG, BMP or GIF).").arg(text));
    editor.runCommand(Command::BackgroundPicture);
    QVERIFY(!editor.document().background());
    // No text was inserted in this test, so the editor starts unchanged and a refused file must
    // leave it so.
    QVERIFY(!editor.isChanged());
}

// Supplies main() with a QApplication, which the widgets and the clipboard need. The class is
// declared in a source file, so its generated moc code has to be included below.
QTEST_MAIN(TestEditorCommands)
#include "tst_editorcommands.moc"
