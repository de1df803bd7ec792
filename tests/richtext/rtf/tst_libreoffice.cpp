// Our RTF as another word processor reads it: LibreOffice converts our files to text, PDF and
// its own RTF (which we read back). LibreOffice runs headless with a profile of its own, and
// converts all files of one target format in one call, since each start costs seconds.
#include "fixtures/OfficeConversion.h"
#include "richtext/document/DocumentPicture.h"
#include "richtext/document/MergeField.h"
#include "richtext/document/ParagraphNumbering.h"
#include "richtext/document/RichDocument.h"
#include "richtext/document/RichProperty.h"
#include "richtext/document/TableCellPadding.h"
#include "richtext/document/TextUnits.h"
#include "richtext/layout/FlowWidths.h"
#include "richtext/rtf/RichTextFile.h"
#include "richtext/support/DocumentDump.h"
#include "richtext/support/RoundTripCases.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

using namespace corvalith;

namespace {

// Ten minutes in milliseconds (600000). It bounds each wait in run, and m_office is constructed
// with the same value.
constexpr int ProcessDeadline = 10 * 60 * 1000;
// The picture test expects this colour at pixel (30, 5), and a darker shade of it at (5, 5).
const QColor PictureColor(0, 120, 255);

// Sizes here are written in twips (1440 to an inch), since the dump prints them so: units(720) as
// a left margin reads back as "left=720".
qreal units(int twips) {
    return TextUnits::fromTwips(twips);
}

// Passed explicitly wherever ordinary text follows formatted text. Without a format, QTextCursor
// goes on with the one at its position, so bold or a field mark would spread into the next words.
QTextCharFormat plain() {
    return QTextCharFormat();
}

// Ends the current block and opens a new one at the cursor. The default block format is empty, so
// alignment and indents of the paragraph before are not carried over.
void paragraph(QTextCursor& cursor, const QString& text, const QTextBlockFormat& format = {}) {
    cursor.insertBlock(format, plain());
    cursor.insertText(text, plain());
}

// Text, formats, fields, a table with merged cells, a picture, lists, a Legal page.
void buildInterop(RichDocument& document) {
    // The four margins all differ, so two that changed places would show in the dump's "margins
    // 1800,1080,1000,1440".
    document.page() =
        PageSetup{PageSetup::LetterWidth, PageSetup::LegalHeight, 1800, 1080, 1000, 1440};
    QTextCursor cursor(document.body());
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // A new document already holds one empty block. Formatting that block, instead of inserting
    // another, keeps an empty paragraph from standing before the heading.
    cursor.setBlockFormat(centred);
    QTextCharFormat heading;
    heading.setFontWeight(QFont::Bold);
    heading.setFontPointSize(14);
    cursor.insertText(QStringLiteral("Centred heading"), heading);
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    cursor.insertBlock(right, plain());
    QTextCharFormat styled;
    styled.setFontFamilies({QStringLiteral("Courier New")});
    styled.setFontItalic(true);
    styled.setFontUnderline(true);
    // Red 200 is 0xc8, which the dump shows as "fg=#c80000".
    styled.setForeground(QColor(200, 0, 0));
    cursor.insertText(QStringLiteral("Right aligned"), styled);
    // Braces and the backslash are RTF syntax and must be escaped. The accented letters and the
    // euro sign exist in code page 1252, but the Greek and Chinese characters do not, so both ways
    // of writing a character are needed.
    paragraph(cursor,
              QStringLiteral("Escapes { } \\ | and \u00e9t\u00e9 \u20ac \u03a9 \u4e2d\u6587"));
    paragraph(cursor, QStringLiteral("Dear "));
    QTextCharFormat merged;
    // The field's name is given apart from its text, as after a merge: "Bob Smith" reads back with
    // field=Name.
    MergeField::mark(merged, QStringLiteral("Name"));
    cursor.insertText(QStringLiteral("Bob Smith"), merged);
    // The plain format ends the field here; otherwise " of " would belong to it.
    cursor.insertText(QStringLiteral(" of "), plain());
    QTextCharFormat templateField;
    // Marked without a name, so the text itself serves as the name: "City" reads back with
    // field=City.
    MergeField::mark(templateField);
    cursor.insertText(QStringLiteral("City"), templateField);
    cursor.insertText(QStringLiteral(","), plain());

    paragraph(cursor, QStringLiteral("Table:"));
    QTextTableFormat tableFormat;
    tableFormat.setBorderCollapse(true);
    tableFormat.setBorder(0);
    // Set once for the table, but read back by cell and side: "pad=108,108,108,108".
    tableFormat.setCellPadding(units(108));
    // Three columns of 2000 make 6000 twips, which fits in the 12240 - 1800 - 1080 = 9360 between
    // the margins.
    tableFormat.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, units(2000)),
                                           QTextLength(QTextLength::FixedLength, units(2000)),
                                           QTextLength(QTextLength::FixedLength, units(2000))});
    cursor.movePosition(QTextCursor::End);
    QTextTable* table = cursor.insertTable(2, 3, tableFormat);
    // The arguments are row, column, rows, columns. This joins the first two cells of row 0 and
    // the next call joins both rows of column 2, so four cells remain, one for each text below.
    table->mergeCells(0, 0, 1, 2);
    table->mergeCells(0, 2, 2, 1);
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("Across"));
    table->cellAt(0, 2).firstCursorPosition().insertText(QStringLiteral("Down"));
    table->cellAt(1, 0).firstCursorPosition().insertText(QStringLiteral("Cell A2"));
    table->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("Cell B2"));
    // insertTable left the cursor inside the table. The position after the table's last one is in
    // the block Qt keeps behind a table, so the text goes there without a new block.
    cursor.setPosition(table->lastPosition() + 1);
    cursor.insertText(QStringLiteral("Picture: "), plain());
    // The size in the document (1200 by 600) is separate from the 40 by 20 pixels, and each is
    // checked on its own after the round trip.
    const DocumentPicture picture{
        RoundTripCases::png(QSize(40, 20), PictureColor), "png", {}, 1200, 600};
    // In a QTextDocument a picture is one object replacement character whose format carries the
    // image, so it is found again through a fragment's format.
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), picture.toFormat());

    using Kind = ParagraphNumbering::Kind;
    // Both paragraphs get the same numbering values, with 4 among them, and come out as "IV." and
    // "V.": the count goes on from paragraph to paragraph and is not stored in each.
    for (int item = 0; item < 2; ++item) {
        QTextBlockFormat format;
        format.setLeftMargin(units(720));
        // A negative indent hangs the first line to the left of the rest: it starts at 720 - 360 =
        // 360 twips, leaving room for the marker.
        format.setTextIndent(units(-360));
        ParagraphNumbering{Kind::Numbering, ParagraphNumbering::UpperRoman, 4, 1}.applyTo(format);
        paragraph(cursor, QStringLiteral("Roman item %1").arg(item), format);
    }
    QTextBlockFormat bullet;
    bullet.setLeftMargin(units(720));
    bullet.setTextIndent(units(-360));
    ParagraphNumbering{Kind::Bullet, ParagraphNumbering::Diamond, 1, 2}.applyTo(bullet);
    paragraph(cursor, QStringLiteral("Diamond item"), bullet);
}

// Headers, footers, a different first page and a footnote, over two pages.
void buildParts(RichDocument& document) {
    // Makes page 1 use the FirstHeader and FirstFooter parts, while page 2 shows the running ones.
    document.setFirstPageDiffers(true);
    // Each part is a QTextDocument of its own. The texts begin with words that tell them apart,
    // "Running" and "First-page", because the PDF test looks up single words.
    QTextCursor(document.part(RichDocument::Part::Header))
        .insertText(QStringLiteral("Running header"));
    QTextCursor(document.part(RichDocument::Part::Footer))
        .insertText(QStringLiteral("Running footer"));
    QTextCursor(document.part(RichDocument::Part::FirstHeader))
        .insertText(QStringLiteral("First-page header"));
    QTextCursor(document.part(RichDocument::Part::FirstFooter))
        .insertText(QStringLiteral("First-page footer"));
    QTextCursor cursor(document.body());
    cursor.insertText(QStringLiteral("Body text with a note"));
    const int id = document.addFootnote();
    QTextCharFormat mark;
    mark.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    // The id ties the mark in the body to the document that footnote(id) returns. The "1" is
    // ordinary superscript text and makes no link by itself.
    mark.setProperty(RichProperty::FootnoteId, id);
    cursor.insertText(QStringLiteral("1"), mark);
    QTextCursor(document.footnote(id)).insertText(QStringLiteral("Footnoted remark"));
    QTextBlockFormat newPage;
    // The break belongs to the block that starts the new page, so it reads back as "P pagebreak:"
    // on "Second page".
    newPage.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    paragraph(cursor, QStringLiteral("Second page"), newPage);
}

// The height is in twips, 20 to a point: Legal's 20160 gives the 1008 points that pdfinfo reports.
// breakPage decides whether one page or two are expected.
void buildPage(RichDocument& document, int height, bool breakPage) {
    document.page().height = height;
    QTextCursor cursor(document.body());
    cursor.insertText(QStringLiteral("Page one"));
    if (breakPage) {
        QTextBlockFormat newPage;
        newPage.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        paragraph(cursor, QStringLiteral("Page two"), newPage);
    }
}

// A word of `pdftotext -bbox`, on its page.
struct PdfWord {
    // Counted from 1; 0 would mean a word found before any page element.
    int page = 0;
    // Repeated in each word, so that a position can be judged as a share of its page without
    // looking the page up.
    double pageHeight = 0;
    // In points from the top of the page, so small values are near the top.
    double yMin = 0;
    QString text;
};

// Returns standard output and errors together. Failure shows as a prefix to the text, not as a
// separate result, so a caller's search fails and prints the reason. A program that cannot be
// started also comes back as "(did not finish)".
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(ProcessDeadline)) {
        process.kill();
        // Waits until the killed process has really ended, before its last output is read and the
        // QProcess is destroyed.
        process.waitForFinished();
        return QStringLiteral("(did not finish) ") + QString::fromUtf8(process.readAll());
    }
    const QString output = QString::fromUtf8(process.readAll());
    // The exit status is tested first, since the exit code means nothing after a crash.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
               ? output
               : QStringLiteral("(failed %1) ").arg(process.exitCode()) + output;
}

// A file that cannot be opened gives the same result as an empty one; callers treat both as a
// failed conversion.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs initTestCase first and skips the other slots if it fails. All conversions happen
// there; the tests then read the results in m_dir, in one folder for each target format. The
// private helpers are not slots, so they are not run as tests.
class TestLibreOffice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void textShowsWhatWeWrote();
    void pdfShowsPagesHeadersNotesAndMarkers();
    void itsRtfReadsBackAsWeWroteIt();
    void itsFontsAndTableWidthsAreKept();
    void itsTableCellsArePaddedAsItPadsThem();

private:
    QString in(const QString& name) const { return m_dir.filePath(QStringLiteral("in/") + name); }
    // The folder bears the name of the format, as convert sets it: out("pdf", "letter.pdf") is
    // pdf/letter.pdf under m_dir.
    QString out(const QString& format, const QString& name) const {
        return m_dir.filePath(format + QLatin1Char('/') + name);
    }
    void convert(const QString& filter, const QString& format, const QStringList& names);
    std::vector<PdfWord> pdfWords(const QString& name);
    QStringList readBack(const QString& name);

    // Deleted with the test object, along with all inputs and results.
    QTemporaryDir m_dir;
    // One profile for the three conversions: a start with a new profile costs most.
    OfficeConversion m_office{QStandardPaths::findExecutable(QStringLiteral("soffice")),
                              ProcessDeadline};
};

void TestLibreOffice::initTestCase() {
    QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
    QVERIFY(m_dir.isValid());
    // The folder must exist before the first document is written into it.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("in")));

    const struct {
        const char* name;
        std::function<void(RichDocument&)> build;
    } documents[] = {
        {"interop.rtf", buildInterop},
        {"parts.rtf", buildParts},
        {"letter.rtf", [](RichDocument& d) { buildPage(d, PageSetup::LetterHeight, false); }},
        {"legal.rtf", [](RichDocument& d) { buildPage(d, PageSetup::LegalHeight, true); }},
    };
    // Each build function starts from a fresh document, so no page setup or part carries over to
    // the next file.
    for (const auto& document : documents) {
        RichDocument built;
        document.build(built);
        QVERIFY(RichTextFile::write(in(QLatin1String(document.name)), built));
    }
    // The field style alone, as a template designer leaves it.
    QFile styleOnly(in(QStringLiteral("style-field.rtf")));
    QVERIFY(styleOnly.open(QIODevice::WriteOnly));
    // Both fields use character style 15, but only the first run also has \b itself. The read-back
    // expects bold on "Customer" alone, and takes each field's name from its text.
    styleOnly.write("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                    "{\\stylesheet{\\s0 Normal;}{\\*\\cs15 \\additive \\b Merge Field;}}"
                    "\\pard\\plain\\f0\\fs24 Customer: {\\cs15\\b Customer} of {\\cs15 Sales "
                    "Consultant}.\\par}");
    // Closing flushes the buffered text to disk. The QFile lives until the end of this function,
    // so without this LibreOffice could read an incomplete file below.
    styleOnly.close();
    // Documents of LibreOffice's own: three fonts and a table of two widths; a table whose
    // cells are padded by side.
    for (const char* name : {"three-fonts.fodt", "padded-table.fodt"})
        QVERIFY(QFile::copy(QStringLiteral(CORVALITH_RICHTEXT_FIXTURES "/") + QLatin1String(name),
                            in(QLatin1String(name))));

    // A failing check inside convert leaves only convert, so the later conversions still run; the
    // recorded failure then makes Qt Test skip the tests.
    convert(QStringLiteral("txt:Text"), QStringLiteral("txt"), {QStringLiteral("interop.rtf")});
    convert(QStringLiteral("pdf"), QStringLiteral("pdf"),
            {QStringLiteral("interop.rtf"), QStringLiteral("parts.rtf"),
             QStringLiteral("letter.rtf"), QStringLiteral("legal.rtf")});
    convert(QStringLiteral("rtf"), QStringLiteral("rtf"),
            {QStringLiteral("interop.rtf"), QStringLiteral("parts.rtf"),
             QStringLiteral("style-field.rtf"), QStringLiteral("three-fonts.fodt"),
             QStringLiteral("padded-table.fodt")});
}

// Passes all names to one LibreOffice call and puts the results where out() looks for them.
void TestLibreOffice::convert(const QString& filter, const QString& format,
                              const QStringList& names) {
    QStringList inputs;
    for (const QString& name : names)
        inputs << in(name);
    QVERIFY2(m_office.convert(filter, inputs, m_dir.filePath(format)),
             qPrintable(m_office.report()));
}

void TestLibreOffice::textShowsWhatWeWrote() {
    const QByteArray bytes = contentOf(out(QStringLiteral("txt"), QStringLiteral("interop.txt")));
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF")); // LibreOffice's text begins with a byte-order mark
    const QString text = QString::fromUtf8(bytes.mid(3));
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Whole lines are compared, so a stray brace, field code or marker beside the text fails the
    // test. Each table cell stands on a line of its own, and the fields show as plain words.
    for (const QString& expected :
         {QStringLiteral("Centred heading"), QStringLiteral("Right aligned"),
          QStringLiteral("Escapes { } \\ | and \u00e9t\u00e9 \u20ac \u03a9 \u4e2d\u6587"),
          QStringLiteral("Dear Bob Smith of City,"), QStringLiteral("Across"),
          QStringLiteral("Down"), QStringLiteral("Cell A2"), QStringLiteral("Cell B2")})
        QVERIFY2(lines.contains(expected),
                 qPrintable(expected + QStringLiteral(" not in:\n") + text));
}

// Lets pdftotext write an HTML file beside the PDF and picks pages and words out of it in file
// order. A page element comes before its words, so the last page seen is the page of each word.
std::vector<PdfWord> TestLibreOffice::pdfWords(const QString& name) {
    const QString html = out(QStringLiteral("pdf"), name + QStringLiteral(".html"));
    const QString output = run(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-bbox"), out(QStringLiteral("pdf"), name + QStringLiteral(".pdf")), html});
    const QString xml = QString::fromUtf8(contentOf(html));
    // Only a warning: the list is then empty, and the caller's checks for its words fail.
    if (xml.isEmpty())
        qWarning("%s", qPrintable(output));
    // Groups 1 and 2 are a page's width and height; groups 3 and 4 are a word's top and its text.
    // A match fills one pair or the other.
    static const QRegularExpression element(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|<word xMin=\"[0-9.]+\" "
                       "yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    std::vector<PdfWord> words;
    int page = 0;
    double height = 0;
    for (auto it = element.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Group 2 has a length only when the page alternative matched.
        if (match.capturedLength(2) > 0) {
            ++page;
            height = match.captured(2).toDouble();
        } else {
            QString text = match.captured(4);
            text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            words.push_back(PdfWord{page, height, match.captured(3).toDouble(), text});
        }
    }
    return words;
}

void TestLibreOffice::pdfShowsPagesHeadersNotesAndMarkers() {
    const QString letter =
        run(QStringLiteral("pdfinfo"), {out(QStringLiteral("pdf"), QStringLiteral("letter.pdf"))});
    // Letter is 8.5 by 11 inches, at 72 points an inch 612 by 792. The pattern allows several
    // spaces, as pdfinfo aligns its values in a column.
    QVERIFY2(letter.contains(QRegularExpression(QStringLiteral("Page size: +612 x 792 pts"))),
             qPrintable(letter));
    // The word boundary keeps "1" from matching the start of a count such as 10.
    QVERIFY2(letter.contains(QRegularExpression(QStringLiteral("Pages: +1\\b"))),
             qPrintable(letter));
    const QString legal =
        run(QStringLiteral("pdfinfo"), {out(QStringLiteral("pdf"), QStringLiteral("legal.pdf"))});
    QVERIFY2(legal.contains(QRegularExpression(QStringLiteral("Page size: +612 x 1008 pts"))),
             qPrintable(legal));
    QVERIFY2(legal.contains(QRegularExpression(QStringLiteral("Pages: +2\\b"))), qPrintable(legal));

    const std::vector<PdfWord> parts = pdfWords(QStringLiteral("parts"));
    // A word as it stands, or run together with a note's mark before it ("1Footnoted").
    auto find = [](const std::vector<PdfWord>& words, const QString& text, int page) {
        // Returns the first match, as a pointer into the caller's vector, so it is valid only as
        // long as that vector is.
        for (const PdfWord& word : words) {
            if (word.page == page &&
                (word.text == text || (word.text.endsWith(text) && word.text.front().isDigit())))
                return &word;
        }
        // The cast gives this return the same type as &word, which a lambda with a deduced return
        // type requires.
        return static_cast<const PdfWord*>(nullptr);
    };
    const PdfWord* firstHeader = find(parts, QStringLiteral("First-page"), 1);
    QVERIFY(firstHeader);
    QVERIFY(firstHeader->yMin < 72); // in the top margin
    // Page 1 may have no "Running" at all, or have it in the lower half, but not at the top, where
    // the first-page header stands instead.
    QVERIFY(!find(parts, QStringLiteral("Running"), 1) ||
            find(parts, QStringLiteral("Running"), 1)->yMin > firstHeader->pageHeight / 2);
    QVERIFY(!find(parts, QStringLiteral("First-page"), 2));
    // The running header and footer both begin with this word. The check of yMin below holds only
    // if the match is the header.
    const PdfWord* running = find(parts, QStringLiteral("Running"), 2);
    QVERIFY(running);
    QVERIFY(running->yMin < 72);
    const PdfWord* body = find(parts, QStringLiteral("Body"), 1);
    const PdfWord* note = find(parts, QStringLiteral("Footnoted"), 1);
    QVERIFY(body && note);
    // The body is one line at the top; its note stands at the foot of the same page.
    QVERIFY2(note->yMin > note->pageHeight * 0.75,
             qPrintable(QStringLiteral("%1 of %2").arg(note->yMin).arg(note->pageHeight)));
    QVERIFY(body->yMin < note->pageHeight * 0.25);

    const std::vector<PdfWord> interop = pdfWords(QStringLiteral("interop"));
    // The markers are in none of the texts we wrote: LibreOffice makes them from the list
    // settings. "IV." cannot pass for "V." in the next check, as a longer word counts only if it
    // begins with a digit.
    QVERIFY(find(interop, QStringLiteral("IV."), 1));
    QVERIFY(find(interop, QStringLiteral("V."), 1));
    QVERIFY(find(interop, QStringLiteral("\u2666"), 1));
}

// A file that cannot be read gives an empty list, so the caller's search for its lines fails.
QStringList TestLibreOffice::readBack(const QString& name) {
    const auto document = RichTextFile::read(out(QStringLiteral("rtf"), name));
    return document ? DocumentDump::of(*document).split(QLatin1Char('\n')) : QStringList();
}

void TestLibreOffice::itsRtfReadsBackAsWeWroteIt() {
    const QStringList interop = readBack(QStringLiteral("interop.rtf"));
    const QString all = interop.join(QLatin1Char('\n'));
    // Whole lines of the dump, with their leading spaces; their order is not checked. Spans are
    // rows by columns: 1x2 is "Across" and 2x1 is "Down".
    const QStringList expected{
        QStringLiteral("page 12240x20160 margins 1800,1080,1000,1440"),
        QStringLiteral("P centre: \"Centred heading\"{14pt b}"),
        QStringLiteral("P right: \"Right aligned\"{Courier New i u fg=#c80000}"),
        QStringLiteral("P: \"Escapes { } \\ | and \u00e9t\u00e9 \u20ac \u03a9 \u4e2d\u6587\""),
        QStringLiteral(
            "P: \"Dear \" \"Bob Smith\"{field=Name} \" of \" \"City\"{field=City} \",\""),
        QStringLiteral("table 2x3 widths=2000,2000,2000"),
        QStringLiteral("    cell 0,0 span=1x2 pad=108,108,108,108"),
        QStringLiteral("      P: \"Across\""),
        QStringLiteral("    cell 0,2 span=2x1 pad=108,108,108,108"),
        QStringLiteral("      P: \"Down\""),
        QStringLiteral("      P: \"Cell B2\""),
        QStringLiteral("P left=720 first=-360 list=number/3/4 marker=IV.: \"Roman item 0\""),
        QStringLiteral("P left=720 first=-360 list=number/3/4 marker=V.: \"Roman item 1\""),
        QStringLiteral("P left=720 first=-360 list=bullet/1/1 marker=\u2666: \"Diamond item\""),
    };
    for (const QString& line : expected)
        QVERIFY2(interop.contains(line), qPrintable(line + QStringLiteral(" not in:\n") + all));

    // The picture: its size, and its pixels whatever LibreOffice made of its bytes.
    const auto document =
        RichTextFile::read(out(QStringLiteral("rtf"), QStringLiteral("interop.rtf")));
    std::optional<DocumentPicture> picture;
    // The document's block list includes the blocks inside table cells, so the picture is found
    // wherever it stands. The first one found is kept.
    for (QTextBlock block = document->body()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (!picture)
                picture = DocumentPicture::of(it.fragment().charFormat());
        }
    }
    QVERIFY2(picture, qPrintable(all));
    QCOMPARE(QSize(picture->width, picture->height), QSize(1200, 600));
    const QImage image = picture->image();
    QCOMPARE(image.size(), QSize(40, 20));
    QCOMPARE(image.pixel(30, 5), PictureColor.rgb());
    // The left part is a darker shade: darker(300) divides the brightness by three, so the
    // strongest channel falls from 255 to 85. Testing both sides would show a mirrored or evenly
    // filled picture.
    QCOMPARE(image.pixel(5, 5), PictureColor.darker(300).rgb());

    const QStringList parts = readBack(QStringLiteral("parts.rtf"));
    for (const QString& line :
         {QStringLiteral("first page differs"), QStringLiteral("[header]"),
          QStringLiteral("P: \"Running header\""), QStringLiteral("P: \"Running footer\""),
          QStringLiteral("P: \"First-page header\""), QStringLiteral("P: \"First-page footer\""),
          QStringLiteral("[footnote 0]"), QStringLiteral("P: \"Footnoted remark\""),
          // LibreOffice gives the mark its own font.
          QStringLiteral("P: \"Body text with a note\" \"1\"{Liberation Serif super note=0}"),
          QStringLiteral("P pagebreak: \"Second page\"")})
        QVERIFY2(parts.contains(line),
                 qPrintable(line + QStringLiteral(" not in:\n") + parts.join(QLatin1Char('\n'))));

    // The names come back although the source had nothing but the character style to mark its
    // fields.
    const QStringList styleOnly = readBack(QStringLiteral("style-field.rtf"));
    QVERIFY2(styleOnly.contains(
                 QStringLiteral("P: \"Customer: \" \"Customer\"{b field=Customer} \" of \" \"Sales "
                                "Consultant\"{field=Sales Consultant} \".\"")),
             qPrintable(styleOnly.join(QLatin1Char('\n'))));
}

void TestLibreOffice::itsFontsAndTableWidthsAreKept() {
    const QString converted = out(QStringLiteral("rtf"), QStringLiteral("three-fonts.rtf"));
    const QString saved = m_dir.filePath(QStringLiteral("three-fonts-saved.rtf"));
    const auto document = RichTextFile::read(converted);
    // The second file shows that our writer keeps what our reader found; the same checks run on
    // both.
    QVERIFY(RichTextFile::write(saved, *document));
    const QString serif = QStringLiteral("Liberation Serif");
    const QString sans = QStringLiteral("Liberation Sans");
    const QString mono = QStringLiteral("DejaVu Sans Mono");
    // One entry for each run of equal format, in document order, table cells included. An extra
    // format change within a text would split its run and fail the comparison.
    const QList<QPair<QString, QString>> expected{
        {"Serif words ", serif}, {"sans words", sans},     {" and ", serif}, {"mono words", mono},
        {"Model", serif},        {"A description", serif}, {"Last", mono}};
    for (const QString& path : {converted, saved}) {
        const auto read = RichTextFile::read(path);
        QList<QPair<QString, QString>> runs;
        for (QTextBlock block = read->body()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                // Thirteen characters are just enough for "A description", so longer texts need
                // not be listed in full. A run without a font family gives an empty name.
                runs.append({fragment.text().left(13),
                             fragment.charFormat().fontFamilies().toStringList().value(0)});
            }
        }
        QCOMPARE(runs, expected);
        const QString dump = DocumentDump::of(*read);
        // 2880 and 5760 twips are 2 and 4 inches.
        QVERIFY2(dump.contains(QStringLiteral("table 1x2 widths=2880,5760")), qPrintable(dump));
    }
}

void TestLibreOffice::itsTableCellsArePaddedAsItPadsThem() {
    const QString converted = out(QStringLiteral("rtf"), QStringLiteral("padded-table.rtf"));
    const QString saved = m_dir.filePath(QStringLiteral("padded-table-saved.rtf"));
    const auto document = RichTextFile::read(converted);
    QVERIFY(document);
    QVERIFY(RichTextFile::write(saved, *document));
    // The fixture's inches in twips: 1.5, 3 and 2 wide; padded 0.04 left, 0.01 above, 0.02
    // right and 0.03 below.
    const int widths[] = {2160, 4320, 2880};
    // Left, top, right, bottom, in twips rounded from inches: 0.04 * 1440 = 57.6 gives 58, 0.01
    // gives 14, 0.02 gives 29 and 0.03 gives 43. The list read from each cell below has the same
    // order.
    const QList<int> padding{58, 14, 29, 43};
    for (const QString& path : {converted, saved}) {
        const auto read = RichTextFile::read(path);
        QVERIFY(read);
        // Must come before the layout is forced on the next line, as the line widths are measured
        // from that layout.
        FlowWidths::apply(*read);
        read->body()->documentLayout()->documentSize(); // lays the cells out
        QTextTable* table = nullptr;
        for (QTextFrame* child : read->body()->rootFrame()->childFrames())
            table = table ? table : qobject_cast<QTextTable*>(child);
        QVERIFY2(table, qPrintable(path));
        // Also keeps the index into widths within its three entries in the loops below.
        QCOMPARE(table->columns(), 3);
        for (int r = 0; r < table->rows(); ++r) {
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                const QMarginsF pad =
                    TableCellPadding::of(table->format(), cell.format().toTableCellFormat());
                const QList<int> twips{
                    TextUnits::toTwips(pad.left()), TextUnits::toTwips(pad.top()),
                    TextUnits::toTwips(pad.right()), TextUnits::toTwips(pad.bottom())};
                QCOMPARE(twips, padding);
                // Each text fits on one line, as in LibreOffice, in what the padding and the
                // borders (half of each inside the cell) leave of the column.
                const QTextBlock block = cell.firstCursorPosition().block();
                QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
                // The width of a QTextLine is the space the layout gave it, not the length of its
                // text, so it measures the cell's inner width.
                const int text = TextUnits::toTwips(block.layout()->lineAt(0).width());
                // For the first column 2160 - 58 - 29 = 2073 twips.
                const int room = widths[c] - padding[0] - padding[2];
                // The line may be up to 20 twips (one point) narrower than that, for the borders
                // and rounding, but not wider: 2053 to 2073 in the first column.
                QVERIFY2(text <= room && text >= room - 20,
                         qPrintable(
                             QStringLiteral("%1: %2 of %3").arg(block.text()).arg(text).arg(room)));
            }
        }
    }
}

// Creates the application object that fonts and text layout need, then runs the slots. The moc
// file is included after it because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestLibreOffice)
#include "tst_libreoffice.moc"
