#include "platform/testing/ScriptedDialogs.h"
#include "richtext/document/DocumentPicture.h"
#include "richtext/document/DrawingObject.h"
#include "richtext/document/ParagraphNumbering.h"
#include "richtext/document/RichDocument.h"
#include "richtext/document/RichProperty.h"
#include "richtext/document/TextUnits.h"
#include "richtext/editor/EditorCanvas.h"
#include "richtext/editor/EditorCommand.h"
#include "richtext/editor/RichTextEditor.h"
#include "richtext/layout/FieldShading.h"
#include "richtext/layout/FlowWidths.h"
#include "richtext/layout/PagePainter.h"
#include "richtext/layout/Paginator.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

using namespace corvalith;

namespace {

const QString sentence = QStringLiteral(
    "Each bin of the weather station holds the hours of one five degree band, and the cost of "
    "every system follows from them.");

struct Word {
    int page;
    QRectF box;
    QString text;
};

// Words with their boxes as pdftotext -bbox gives them, pages from 0.
std::vector<Word> wordsOf(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"});
    process.waitForFinished(60000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    std::vector<Word> words;
    int page = -1;
    static const QRegularExpression token(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = token.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        if (match.captured(0) == QLatin1String("<page ")) {
            ++page;
            continue;
        }
        words.push_back(
            {page,
             QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                    QPointF(match.captured(3).toDouble(), match.captured(4).toDouble())),
             match.captured(5)});
    }
    return words;
}

const Word* find(const std::vector<Word>& words, const QString& text) {
    for (const Word& word : words)
        if (word.text == text)
            return &word;
    return nullptr;
}

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

void addParagraph(QTextCursor& cursor, const QString& text, const QTextBlockFormat& format = {}) {
    cursor.insertBlock(format, QTextCharFormat());
    cursor.insertText(text);
}

// The proposal: a first page with a header and footer of its own, a bullet list, a heading
// kept with the next paragraph that would otherwise end page 1, a footnote on page 2, and
// enough text for a third page, on Legal paper.
void buildProposal(RichTextEditor& editor, int fillers, bool keep, int more = 20) {
    editor.runCommand(EditorCommand::NewDocument);
    editor.setPaperSize(12240, 20160);
    RichDocument& document = editor.document();
    document.setFirstPageDiffers(true);
    QTextCursor(document.part(RichDocument::Part::FirstHeader))
        .insertText(QStringLiteral("FIRSTHEADER Proposal for the Smith home"));
    QTextCursor(document.part(RichDocument::Part::FirstFooter))
        .insertText(QStringLiteral("FIRSTFOOTER Sample Air Co."));
    QTextCursor(document.part(RichDocument::Part::Header))
        .insertText(QStringLiteral("RUNNINGHEADER Smith home"));
    QTextCursor(document.part(RichDocument::Part::Footer))
        .insertText(QStringLiteral("RUNNINGFOOTER continued"));

    QTextCursor cursor(document.body());
    cursor.insertText(QStringLiteral("Dear Customer,"));
    QTextBlockFormat bullet;
    bullet.setLeftMargin(24);
    ParagraphNumbering{ParagraphNumbering::Kind::Bullet, ParagraphNumbering::Round, 1, 1}.applyTo(
        bullet);
    for (const char* item : {"BULLETONE heat pump", "BULLETTWO furnace"})
        addParagraph(cursor, QLatin1String(item), bullet);
    for (int i = 0; i < fillers; ++i)
        addParagraph(cursor, QStringLiteral("Filler %1. ").arg(i) + sentence);
    QTextBlockFormat heading;
    if (keep)
        heading.setProperty(RichProperty::KeepWithNext, true);
    addParagraph(cursor, QStringLiteral("KEEPHEADING Savings"), heading);
    addParagraph(cursor, QStringLiteral("AFTERHEADING ") + sentence);
    addParagraph(cursor, QStringLiteral("MARKED line with a note"));
    const int note = document.addFootnote();
    QTextCursor(document.footnote(note))
        .insertText(QStringLiteral("FOOTNOTETEXT the hours come from the station's records."));
    QTextCharFormat mark;
    mark.setProperty(RichProperty::FootnoteId, note);
    mark.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    cursor.insertText(QStringLiteral("1"), mark);
    for (int i = 0; i < more; ++i)
        addParagraph(cursor, QStringLiteral("More %1. ").arg(i) + sentence);
    editor.documentEdited();
}

int pageOfText(const Paginator& pages, const QTextDocument& body, const QString& start) {
    for (QTextBlock block = body.begin(); block.isValid(); block = block.next())
        if (block.text().startsWith(start))
            return pages.pageAt(body.documentLayout()->blockBoundingRect(block).top());
    return -1;
}

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void proposalPrintsToPdf();
    void drawingsTablesAndBackgroundPrint();
    void fieldsShadedOnScreenOnly();
    void tableBordersShowOnBothSides();
    void screenshotsOfBothViews();

private:
    QString shot(const QString& name) const {
        return QStringLiteral(CORVALITH_SCREENSHOT_DIR) + QStringLiteral("/richtext-") + name;
    }
};

void TestPrinting::initTestCase() {
    for (const char* program : {"pdfinfo", "pdftotext", "pdftoppm"})
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty())
            QSKIP("poppler-utils are not installed (scripts/install-deps installs them)");
}

void TestPrinting::proposalPrintsToPdf() {
    RichTextEditor editor;
    // The fewest fillers with which the heading, not kept, ends page 1 and its paragraph
    // begins page 2.
    int fillers = 0;
    for (; fillers < 80; ++fillers) {
        buildProposal(editor, fillers, false);
        const Paginator& pages = editor.pages();
        const QTextDocument& body = *editor.document().body();
        if (pageOfText(pages, body, "KEEPHEADING") == 0 &&
            pageOfText(pages, body, "AFTERHEADING") == 1)
            break;
    }
    QVERIFY(fillers < 80);
    // Enough text after the note to begin a third page.
    int more = 1;
    for (; more < 200; ++more) {
        buildProposal(editor, fillers, true, more);
        if (editor.pages().pages().size() == 3)
            break;
    }
    QCOMPARE(editor.pages().pages().size(), size_t(3));

    const QString pdf = shot("proposal.pdf");
    QFile::remove(pdf);
    editor.printer().setOutputFormat(QPrinter::PdfFormat);
    editor.printer().setOutputFileName(pdf);
    ScriptedDialogs dialogs;
    dialogs.expectPrinter(true);
    editor.runCommand(EditorCommand::Print);
    QVERIFY(QFile::exists(pdf));

    const QString info = run("pdfinfo", {pdf});
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+3\\n")), qPrintable(info));
    // Legal, 8.5 x 14 inches (pdfinfo names only letter and the ISO sizes).
    QVERIFY2(info.contains(QRegularExpression("Page size:\\s+612 x 1008 pts")), qPrintable(info));

    const std::vector<Word> words = wordsOf(pdf);
    auto pageOf = [&](const QString& text) {
        const Word* word = find(words, text);
        return word ? word->page : -1;
    };
    // The first page's own header and footer; the running ones on the others.
    QCOMPARE(pageOf("FIRSTHEADER"), 0);
    QCOMPARE(pageOf("FIRSTFOOTER"), 0);
    int running = 0;
    for (const Word& word : words) {
        if (word.text == "RUNNINGHEADER" || word.text == "RUNNINGFOOTER") {
            QVERIFY(word.page > 0);
            ++running;
        }
    }
    QCOMPARE(running, 4);
    // The heading kept with its paragraph moved to page 2, at the top of its body.
    QCOMPARE(pageOf("KEEPHEADING"), 1);
    QCOMPARE(pageOf("AFTERHEADING"), 1);
    const Word* heading = find(words, "KEEPHEADING");
    for (const Word& word : words)
        if (word.page == 1 && word.text.startsWith("More"))
            QVERIFY(word.box.top() > heading->box.bottom());
    const Word* header = find(words, "RUNNINGHEADER");
    QVERIFY(heading->box.top() > header->box.bottom());
    // The footnote at the foot of its mark's page: below every line of the body there, above
    // the footer.
    const Word* marked = find(words, "MARKED");
    const Word* note = find(words, "FOOTNOTETEXT");
    QVERIFY(marked && note);
    QCOMPARE(note->page, marked->page);
    const Word* footer = nullptr;
    for (const Word& word : words) {
        if (word.page != note->page)
            continue;
        if (word.text == "RUNNINGFOOTER")
            footer = &word;
        else if (word.box.center().y() < note->box.top()) // the body's lines
            QVERIFY(word.box.bottom() <= note->box.top());
    }
    QVERIFY(footer && footer->box.top() > note->box.bottom());
    QVERIFY(note->box.top() > 1008 * 0.75);
    // Bullet markers are drawn, on the line of their item.
    const Word* item = find(words, "BULLETONE");
    bool markerFound = false;
    for (const Word& word : words)
        markerFound |= word.text == QStringLiteral("\u2022") && word.page == 0 &&
                       qAbs(word.box.center().y() - item->box.center().y()) < 4 &&
                       word.box.right() < item->box.left();
    QVERIFY(markerFound);

    // Pictures of the pages, to look at.
    QProcess::execute("pdftoppm", {"-r", "40", "-png", pdf, shot("proposal-page")});
    QVERIFY(QFile::exists(shot("proposal-page-1.png")));
    QVERIFY(QFile::exists(shot("proposal-page-3.png")));
    qInfo("pages: %s-{1,2,3}.png", qPrintable(shot("proposal-page")));
}

void TestPrinting::drawingsTablesAndBackgroundPrint() {
    RichTextEditor editor;
    RichDocument& document = editor.document();
    QImage tint(8, 8, QImage::Format_RGB32);
    tint.fill(QColor(250, 240, 200));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    tint.save(&buffer, "PNG");
    document.setBackground(DocumentPicture{png, "png", {}, 12240, 15840});
    QTextCursor cursor(document.body());
    cursor.insertText(QStringLiteral("Before the box "));
    DrawingObject box;
    box.kind = DrawingObject::Kind::TextBox;
    box.width = 2880;
    box.height = 720;
    box.text = QStringLiteral("BOXTEXT inside");
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), box.toFormat());
    cursor.insertBlock();
    QTextTableFormat format;
    format.setBorderCollapse(true);
    format.setColumnWidthConstraints(
        {QTextLength(QTextLength::FixedLength, 200), QTextLength(QTextLength::FixedLength, 200)});
    QTextTable* table = cursor.insertTable(1, 2, format);
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("CELLONE"));
    table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("CELLTWO"));
    editor.documentEdited();

    const QString pdf = shot("drawings.pdf");
    QFile::remove(pdf);
    editor.printer().setOutputFormat(QPrinter::PdfFormat);
    editor.printer().setOutputFileName(pdf);
    ScriptedDialogs dialogs;
    dialogs.expectPrinter(true);
    editor.runCommand(EditorCommand::Print);
    const std::vector<Word> words = wordsOf(pdf);
    const Word* boxText = find(words, "BOXTEXT");
    const Word* before = find(words, "Before");
    QVERIFY(boxText && before);
    // The box's text in the document's size, not blown up by the printer's resolution.
    QVERIFY2(boxText->box.height() < before->box.height() * 1.5,
             qPrintable(QString::number(boxText->box.height())));
    const Word* one = find(words, "CELLONE");
    const Word* two = find(words, "CELLTWO");
    QVERIFY(one && two);
    QCOMPARE(one->box.top(), two->box.top());
    QVERIFY(two->box.left() > one->box.right());
    // The background covers the sheet.
    QProcess::execute("pdftoppm", {"-r", "20", "-png", "-singlefile", pdf, shot("drawings")});
    const QImage page(shot("drawings.png"));
    QVERIFY(!page.isNull());
    const QColor corner = page.pixelColor(2, 2);
    QVERIFY2(qAbs(corner.red() - 250) < 4 && qAbs(corner.blue() - 200) < 4,
             qPrintable(corner.name()));
}

void TestPrinting::fieldsShadedOnScreenOnly() {
    RichTextEditor editor;
    editor.setFieldStyle(true);
    editor.insertText(QStringLiteral("CustomerName"));
    editor.setFieldStyle(false);
    const Paginator& pages = editor.pages();
    const PagePainter painter(editor.document(), pages);
    auto draw = [&](bool screen) {
        QImage image(pages.sheetSize().toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter device(&image);
        PagePainter::Screen extras;
        painter.paint(device, 0, screen ? &extras : nullptr);
        return image;
    };
    // A point inside the field's line, left of its first letter's stem: shaded or white.
    const QTextBlock block = editor.document().body()->begin();
    const QTextLine line = block.layout()->lineAt(0);
    const QPoint inside(int(pages.pages()[0].body.left() + 1),
                        int(pages.pages()[0].body.top() + line.y() + line.height() - 2));
    QCOMPARE(draw(true).pixelColor(inside), FieldShading::color());
    QCOMPARE(draw(false).pixelColor(inside), QColor(Qt::white));
}

void TestPrinting::tableBordersShowOnBothSides() {
    // As the designer inserts a table: its columns fill the text width, every cell bordered. The
    // outer borders lie half outside the columns, so the right one passes the text's right edge.
    RichDocument document;
    QTextCursor cursor(document.body());
    cursor.insertText(QStringLiteral("Above the table"));
    cursor.insertBlock();
    QTextTableFormat format;
    format.setBorderCollapse(true);
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setCellPadding(TextUnits::fromTwips(108));
    const QTextLength half(QTextLength::FixedLength, FlowWidths::textWidth(document) / 2);
    format.setColumnWidthConstraints({half, half});
    QTextTable* table = cursor.insertTable(1, 2, format);
    QTextTableCellFormat bordered;
    bordered.setBorder(TextUnits::fromTwips(15));
    bordered.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    bordered.setBorderBrush(Qt::black);
    for (int c = 0; c < 2; ++c) {
        table->cellAt(0, c).setFormat(bordered);
        table->cellAt(0, c).firstCursorPosition().insertText(QStringLiteral("Cell"));
    }
    const Paginator pages(document);
    const PagePainter painter(document, pages);
    QImage image(pages.sheetSize().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter device(&image);
        painter.paint(device, 0);
    }
    const Paginator::Page& page = pages.pages().front();
    const QTextBlock cell = table->cellAt(0, 1).firstCursorPosition().block();
    const int y = int(page.body.top() - page.top +
                      document.body()->documentLayout()->blockBoundingRect(cell).center().y());
    auto borderAt = [&](qreal x) {
        for (int dx = -2; dx <= 2; ++dx) {
            if (qGray(image.pixel(int(x) + dx, y)) < 128)
                return true;
        }
        return false;
    };
    QVERIFY(borderAt(page.body.left()));
    QVERIFY(borderAt(page.body.right()));
}

void TestPrinting::screenshotsOfBothViews() {
    RichTextEditor editor;
    editor.resize(900, 700);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    buildProposal(editor, 3, true);
    QTextCursor cursor(editor.document().body());
    cursor.movePosition(QTextCursor::End);
    editor.setTextCursor(cursor);
    editor.setFieldStyle(true);
    editor.insertText(QStringLiteral("Name"));
    editor.setFieldStyle(false);
    editor.setTextCursor(QTextCursor(editor.document().body()));
    editor.setRulerShown(true);
    QCoreApplication::processEvents();

    const QImage normal = editor.grab().toImage();
    QVERIFY(normal.save(shot("normal-view.png")));
    editor.runCommand(EditorCommand::PageView);
    editor.setZoom(60);
    QCoreApplication::processEvents();
    const QImage page = editor.grab().toImage();
    QVERIFY(page.save(shot("page-view.png")));
    qInfo("screenshots: %s, %s", qPrintable(shot("normal-view.png")),
          qPrintable(shot("page-view.png")));
    // The page view shows sheets on grey, the normal view text on white.
    const QPoint corner(5, page.height() - 5);
    QCOMPARE(page.pixelColor(corner), QColor(0x9A, 0x9E, 0xA6));
    QCOMPARE(normal.pixelColor(corner), QColor(Qt::white));
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
