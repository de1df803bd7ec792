#include "richtext/support/RoundTripCases.h"

#include "richtext/document/DocumentPicture.h"
#include "richtext/document/DrawingObject.h"
#include "richtext/document/MergeField.h"
#include "richtext/document/ParagraphNumbering.h"
#include "richtext/document/RichDocument.h"
#include "richtext/document/RichProperty.h"
#include "richtext/document/TableRowFormat.h"
#include "richtext/document/TextUnits.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace corvalith {

namespace {

qreal units(int twips) {
    return TextUnits::fromTwips(twips);
}

QTextCharFormat font(const QString& family, double size) {
    QTextCharFormat format;
    format.setFontFamilies({family});
    format.setFontPointSize(size);
    return format;
}

QTextCharFormat field(const QString& name = {}) {
    QTextCharFormat format;
    MergeField::mark(format, name);
    return format;
}

void paragraph(QTextCursor& cursor, const QTextBlockFormat& format, const QString& text,
               bool first = false) {
    if (first)
        cursor.setBlockFormat(format);
    else
        cursor.insertBlock(format);
    cursor.insertText(text);
}

QTextBlockFormat numbered(ParagraphNumbering::Kind kind, int style, int start, int listId) {
    QTextBlockFormat format;
    format.setLeftMargin(units(720));
    format.setTextIndent(units(-360));
    ParagraphNumbering{kind, style, start, listId}.applyTo(format);
    return format;
}

QByteArray encoded(QSize size, QColor color, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    for (int i = 0; i < std::min(size.width(), size.height()); ++i)
        image.setPixelColor(i, i, color.darker(300));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 95);
    return bytes;
}

void text(RichDocument& document) {
    QTextCursor cursor(document.body());
    cursor.insertText(QStringLiteral("Braces { and } and back\\slash | and a tab\there"));
    cursor.insertBlock();
    cursor.insertText(
        QStringLiteral("Code page: \u00e9t\u00e9 \u20ac 5 \u2013 \u201cquoted\u201d"));
    cursor.insertBlock();
    cursor.insertText(
        QStringLiteral("Beyond it: \u03a9 \u2248 \u4e2d\u6587 \U0001F600 \u0001 end"));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("Line") + QChar::LineSeparator +
                      QStringLiteral("break, no\u00a0break, soft\u00adhyphen, \u2011"));
    cursor.insertBlock();
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("after an empty paragraph"));
}

void characters(RichDocument& document) {
    QTextCursor cursor(document.body());
    QTextCharFormat format = font(QStringLiteral("Times New Roman"), 10.5);
    cursor.insertText(QStringLiteral("Times 10.5 "), format);
    format = QTextCharFormat();
    format.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("bold "), format);
    format = QTextCharFormat();
    format.setFontItalic(true);
    cursor.insertText(QStringLiteral("italic "), format);
    format = QTextCharFormat();
    format.setFontUnderline(true);
    cursor.insertText(QStringLiteral("underline "), format);
    format = QTextCharFormat();
    format.setFontStrikeOut(true);
    cursor.insertText(QStringLiteral("strike "), format);
    format = QTextCharFormat();
    format.setForeground(QColor(200, 0, 0));
    cursor.insertText(QStringLiteral("red "), format);
    format = QTextCharFormat();
    format.setBackground(QColor(255, 255, 0));
    cursor.insertText(QStringLiteral("highlight "), format);
    format = QTextCharFormat();
    format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    cursor.insertText(QStringLiteral("super"), format);
    format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    cursor.insertText(QStringLiteral("sub"), format);
    format = font(QStringLiteral("Courier New"), 20);
    format.setFontWeight(QFont::Bold);
    format.setFontItalic(true);
    format.setForeground(QColor(0, 0, 255));
    cursor.insertText(QStringLiteral(" all at once"), format);
}

void paragraphs(RichDocument& document) {
    QTextCursor cursor(document.body());
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignHCenter);
    paragraph(cursor, format, QStringLiteral("centred"), true);
    format = QTextBlockFormat();
    format.setAlignment(Qt::AlignRight);
    paragraph(cursor, format, QStringLiteral("right"));
    format = QTextBlockFormat();
    format.setAlignment(Qt::AlignJustify);
    format.setLeftMargin(units(720));
    format.setRightMargin(units(360));
    format.setTextIndent(units(-360));
    format.setTopMargin(units(240));
    format.setBottomMargin(units(120));
    paragraph(cursor, format, QStringLiteral("justified, indented, spaced"));
    format = QTextBlockFormat();
    format.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    paragraph(cursor, format, QStringLiteral("one and a half lines"));
    format.setLineHeight(units(300), QTextBlockFormat::FixedHeight);
    paragraph(cursor, format, QStringLiteral("exactly 300"));
    format.setLineHeight(units(400), QTextBlockFormat::MinimumHeight);
    paragraph(cursor, format, QStringLiteral("at least 400"));
    format = QTextBlockFormat();
    format.setProperty(RichProperty::KeepTogether, true);
    format.setProperty(RichProperty::KeepWithNext, true);
    paragraph(cursor, format, QStringLiteral("kept together and with the next"));
    format = QTextBlockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    format.setTabPositions({QTextOption::Tab(units(1440), QTextOption::LeftTab),
                            QTextOption::Tab(units(2880), QTextOption::CenterTab),
                            QTextOption::Tab(units(4320), QTextOption::RightTab),
                            QTextOption::Tab(units(5760), QTextOption::DelimiterTab, u'.')});
    paragraph(cursor, format, QStringLiteral("new page\tleft\tcentre\tright\t12.50"));
    format = QTextBlockFormat();
    format.setProperty(RichProperty::BoxBorder, true);
    format.setBackground(QColor(220, 230, 255));
    format.setProperty(RichProperty::StyleName, QStringLiteral("Heading 1"));
    paragraph(cursor, format, QStringLiteral("boxed, coloured, styled"));
}

void fields(RichDocument& document) {
    QTextCursor cursor(document.body());
    cursor.insertText(QStringLiteral("Dear "));
    cursor.insertText(QStringLiteral("Name"), field());
    cursor.insertText(QStringLiteral(" "), QTextCharFormat());
    cursor.insertText(QStringLiteral("Springfield"), field(QStringLiteral("City")));
    cursor.insertText(QStringLiteral(" "), QTextCharFormat());
    QTextCharFormat bold = field(QStringLiteral("Sales Consultant"));
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("Sales Consultant"), bold);
    cursor.insertText(QStringLiteral(" "), QTextCharFormat());
    cursor.insertText(QStringLiteral("odd"), field(QStringLiteral("Say \"hi\" C:\\x")));
    cursor.insertText(QStringLiteral(" "), QTextCharFormat());
    cursor.insertText(QStringLiteral("\u00e9l\u00e8ve \u2713"),
                      field(QStringLiteral("\u00c9l\u00e8ve")));
    cursor.insertText(QStringLiteral(" end"), QTextCharFormat());
}

void lists(RichDocument& document) {
    QTextCursor cursor(document.body());
    using Kind = ParagraphNumbering::Kind;
    paragraph(cursor, QTextBlockFormat(), QStringLiteral("Symbols:"), true);
    for (int symbol = 0; symbol < ParagraphNumbering::SymbolCount; ++symbol)
        paragraph(cursor, numbered(Kind::Bullet, symbol, 1, 1 + symbol),
                  QStringLiteral("symbol %1").arg(symbol));
    for (int style = 0; style < ParagraphNumbering::StyleCount; ++style) {
        paragraph(cursor, QTextBlockFormat(), QStringLiteral("Style %1 from 4:").arg(style));
        for (int item = 0; item < 2; ++item)
            paragraph(cursor, numbered(Kind::Numbering, style, 4, 10 + style),
                      QStringLiteral("item %1").arg(item));
    }
    paragraph(cursor, numbered(Kind::Numbering, ParagraphNumbering::Decimal, 1, 20),
              QStringLiteral("one"));
    paragraph(cursor, QTextBlockFormat(), QStringLiteral("between"));
    paragraph(cursor, numbered(Kind::Numbering, ParagraphNumbering::Decimal, 1, 20),
              QStringLiteral("two, counting on"));
    // An outline: 1., 1.1, 1.1.1, 1.2, 2.
    for (const int level : {0, 1, 2, 1, 0}) {
        QTextBlockFormat format = numbered(Kind::Numbering, ParagraphNumbering::Decimal, 1, 30);
        ParagraphNumbering outline{
            Kind::Numbering, ParagraphNumbering::Decimal, 1, 30, true, level};
        outline.applyTo(format);
        paragraph(cursor, format, QStringLiteral("outline level %1").arg(level));
    }
}

void pages(RichDocument& document) {
    document.page() =
        PageSetup{PageSetup::LetterWidth, PageSetup::LegalHeight, 1800, 1080, 720, 1440};
    document.setFirstPageDiffers(true);
    QTextCursor(document.part(RichDocument::Part::Header))
        .insertText(QStringLiteral("Header text"));
    QTextCursor(document.part(RichDocument::Part::Footer))
        .insertText(QStringLiteral("Footer text"));
    QTextCursor first(document.part(RichDocument::Part::FirstHeader));
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    first.setBlockFormat(centred);
    first.insertText(QStringLiteral("First page header"));
    QTextCursor(document.part(RichDocument::Part::FirstFooter))
        .insertText(QStringLiteral("First page footer"));
    QTextCursor cursor(document.body());
    cursor.insertText(QStringLiteral("A note here"));
    QTextCharFormat mark;
    mark.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    for (int i = 0; i < 2; ++i) {
        const int id = document.addFootnote();
        mark.setProperty(RichProperty::FootnoteId, id);
        cursor.insertText(QString::number(id + 1), mark);
        cursor.insertText(i == 0 ? QStringLiteral(" and another") : QStringLiteral("."),
                          QTextCharFormat());
        QTextCursor note(document.footnote(id));
        QTextCharFormat italic;
        italic.setFontItalic(true);
        note.insertText(QStringLiteral("Footnote text %1").arg(id + 1), italic);
    }
}

void tables(RichDocument& document) {
    QTextCursor cursor(document.body());
    cursor.insertText(QStringLiteral("Before the table"));
    QTextTableFormat format;
    format.setBorderCollapse(true);
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setCellPadding(units(108));
    format.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, units(2000)),
                                      QTextLength(QTextLength::FixedLength, units(1500)),
                                      QTextLength(QTextLength::FixedLength, units(3000))});
    TableRowFormat{TableRowFormat::Height::AtLeast, 400, true, Qt::AlignLeft, 0}.applyTo(format, 0);
    TableRowFormat{TableRowFormat::Height::Exactly, 600, false, Qt::AlignHCenter, 0}.applyTo(format,
                                                                                             1);
    TableRowFormat{TableRowFormat::Height::Automatic, 0, false, Qt::AlignRight, 360}.applyTo(format,
                                                                                             2);
    TableRowFormat{TableRowFormat::Height::Automatic, 0, false, Qt::AlignLeft, 720}.applyTo(format,
                                                                                            3);
    cursor.movePosition(QTextCursor::End);
    QTextTable* table = cursor.insertTable(4, 3, format);
    table->mergeCells(0, 0, 1, 2); // across
    table->mergeCells(1, 2, 2, 1); // down
    table->mergeCells(2, 0, 2, 2); // both
    auto put = [&](int row, int column, const QString& text) {
        table->cellAt(row, column).firstCursorPosition().insertText(text);
    };
    put(0, 0, QStringLiteral("merged across"));
    put(0, 2, QStringLiteral("C1"));
    put(1, 0, QStringLiteral("A2"));
    put(1, 1, QStringLiteral("B2"));
    put(1, 2, QStringLiteral("merged down"));
    put(2, 0, QStringLiteral("merged both ways"));
    put(3, 2, QStringLiteral("C4"));
    QTextTableCellFormat cell;
    cell.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    cell.setBackground(QColor(255, 240, 200));
    cell.setProperty(RichProperty::CellShading, 25);
    cell.setTopBorder(units(30));
    cell.setTopBorderBrush(QColor(255, 0, 0));
    cell.setTopBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    cell.setBottomBorder(units(15));
    cell.setBottomBorderBrush(QColor(0, 0, 0));
    cell.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    table->cellAt(1, 0).setFormat(cell);
    QTextTableCellFormat bottom;
    bottom.setVerticalAlignment(QTextCharFormat::AlignBottom);
    bottom.setLeftBorder(units(45));
    bottom.setLeftBorderBrush(QColor(0, 128, 0));
    bottom.setLeftBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    bottom.setRightBorder(units(15));
    bottom.setRightBorderBrush(QColor(0, 0, 0));
    bottom.setRightBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    table->cellAt(1, 1).setFormat(bottom);
    QTextCursor second = table->cellAt(3, 2).lastCursorPosition();
    second.insertBlock();
    second.insertText(QStringLiteral("second paragraph"));
    cursor.setPosition(table->lastPosition() + 1);
    cursor.insertText(QStringLiteral("After the table"));
}

void tableFirst(RichDocument& document) {
    QTextCursor cursor(document.body());
    QTextTableFormat format;
    format.setBorderCollapse(true);
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setCellPadding(units(108));
    format.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, units(4320)),
                                      QTextLength(QTextLength::FixedLength, units(4320))});
    QTextTable* table = cursor.insertTable(1, 2, format);
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("first"));
    table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("second"));
    cursor.setPosition(table->lastPosition() + 1);
    QTextTable* next = cursor.insertTable(1, 2, format);
    next->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("next table"));
}

void pictures(RichDocument& document) {
    QTextCursor cursor(document.body());
    cursor.insertText(QStringLiteral("PNG "));
    DocumentPicture png{
        RoundTripCases::png(QSize(40, 20), QColor(0, 120, 255)), "png", {}, 1200, 600};
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), png.toFormat());
    cursor.insertText(QStringLiteral(" JPEG "));
    DocumentPicture jpeg{
        RoundTripCases::jpeg(QSize(30, 30), QColor(255, 100, 0)), "jpeg", {}, 900, 900};
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), jpeg.toFormat());
    cursor.insertText(QStringLiteral(" metafile "));
    static const char notAnEmf[] = "\x01\x00\x00\x00 not really an EMF";
    DocumentPicture metafile{QByteArray(notAnEmf, sizeof notAnEmf - 1), "emfblip", {}, 1440, 720};
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), metafile.toFormat());
    const QString linkedPath = QDir::temp().filePath(QStringLiteral("linked picture.png"));
    QFile linkedFile(linkedPath);
    if (linkedFile.open(QIODevice::WriteOnly))
        linkedFile.write(RoundTripCases::png(QSize(16, 16), Qt::green));
    linkedFile.close();
    cursor.insertText(QStringLiteral(" linked "));
    DocumentPicture linked{{}, {}, linkedPath, 240, 240};
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), linked.toFormat());
    cursor.insertText(QStringLiteral(" missing "));
    DocumentPicture missing{{}, {}, QStringLiteral("/no/such/folder/picture.png"), 2880, 1440};
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), missing.toFormat());
}

void drawings(RichDocument& document) {
    QTextCursor cursor(document.body());
    using Kind = DrawingObject::Kind;
    const DrawingObject objects[] = {
        {Kind::Rectangle, 1440, 720, 30, QColor(255, 0, 0), QColor(255, 255, 0), {}},
        {Kind::Ellipse, 1000, 1000, 15, QColor(0, 0, 0), {}, {}},
        {Kind::Line, 2000, 100, 45, QColor(0, 0, 255), {}, {}},
        {Kind::TextBox, 2880, 1000, 15, QColor(0, 0, 0), QColor(240, 240, 240),
         QStringLiteral("Text in a box\nsecond line")},
        {Kind::Rectangle, 500, 500, 0, QColor(0, 0, 0), QColor(0, 128, 0), {}}};
    cursor.insertText(QStringLiteral("Shapes:"));
    for (const DrawingObject& object : objects) {
        cursor.insertText(QStringLiteral(" "));
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), object.toFormat());
    }
}

void frames(RichDocument& document) {
    QTextCursor cursor(document.body());
    cursor.insertText(QStringLiteral("Before the frames"));
    const struct {
        QTextFrameFormat::Position position;
        int width;
        int border;
        const char* text;
    } kinds[] = {{QTextFrameFormat::FloatLeft, 2880, 15, "framed left"},
                 {QTextFrameFormat::FloatRight, 2000, 0, "framed right"},
                 {QTextFrameFormat::InFlow, 4000, 30, "framed in flow"}};
    for (const auto& kind : kinds) {
        QTextFrameFormat format;
        format.setPosition(kind.position);
        format.setWidth(QTextLength(QTextLength::FixedLength, units(kind.width)));
        if (kind.border) {
            format.setBorder(units(kind.border));
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setBorderBrush(Qt::black);
        }
        cursor.movePosition(QTextCursor::End);
        QTextFrame* frame = cursor.insertFrame(format);
        QTextCursor inside = frame->firstCursorPosition();
        inside.insertText(QLatin1String(kind.text));
        inside.insertBlock();
        inside.insertText(QStringLiteral("second paragraph of it"));
    }
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("After the frames"));
}

void background(RichDocument& document) {
    document.setBackground(DocumentPicture{
        RoundTripCases::png(QSize(8, 8), QColor(250, 245, 230)), "png", {}, 120, 120});
    QTextCursor(document.body()).insertText(QStringLiteral("On a background"));
}

} // namespace

QByteArray RoundTripCases::png(QSize size, QColor color) {
    return encoded(size, color, "PNG");
}

QByteArray RoundTripCases::jpeg(QSize size, QColor color) {
    return encoded(size, color, "JPEG");
}

const std::vector<RoundTripCase>& RoundTripCases::all() {
    static const std::vector<RoundTripCase> cases{{"text", text},
                                                  {"characters", characters},
                                                  {"paragraphs", paragraphs},
                                                  {"fields", fields},
                                                  {"lists", lists},
                                                  {"pages", pages},
                                                  {"tables", tables},
                                                  {"table first", tableFirst},
                                                  {"pictures", pictures},
                                                  {"drawings", drawings},
                                                  {"frames", frames},
                                                  {"background", background}};
    return cases;
}

} // namespace corvalith
