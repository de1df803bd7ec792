/*
 * Lays out the manual's Markdown and a contents list as two text documents for a 300 dpi Letter
 * PDF, then paints them behind a title page with one run of page numbers. The chapters get their
 * breaks, fonts, tables and pictures first, because the heading pages that go into the contents
 * are read from the finished layout. Pictures must be handed over with addPicture before write,
 * which throws when the text shows one it was not given. Painting starts after both documents are
 * laid out.
 */
#include "app/manual/ManualPdfWriter.h"

#include "core/Error.h"
#include "shell/ProductLogo.h"
#include "shell/ProgramInfo.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFontInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace corvalith {

namespace {

constexpr int Dpi = 300;
// The text layout takes the lengths of formats (margins, tabs, pictures, padding) at 96 to the
// inch and scales them to the device; the page size is the device's own.
constexpr qreal Inch = 96;

// Letter in device pixels, and the margins of the text on it in format lengths.
struct PageGeometry {
    // The page is 2550 by 3300 device pixels, while the text width is a format length: 816 - 2 *
    // 86.4 = 643.2. The two units must not be mixed without the factor Dpi / Inch.
    QSizeF page{8.5 * Dpi, 11.0 * Dpi};
    qreal side = 0.9 * Inch;
    qreal top = 0.8 * Inch;
    qreal bottom = 0.9 * Inch;
    qreal textWidth() const { return 8.5 * Inch - 2 * side; }
    qreal bottomOnDevice() const { return bottom / Inch * Dpi; }
};

// Carried from headings to fillContents, which adds the number of the first chapter page to the
// page held here.
struct Heading {
    int level;
    QString text;
    int page; // of the chapters, from 0
};

// Ties a document to the writer's resolution and sets its font, page size and margins. The margins
// live in the root frame's format, so they have to be set again whenever the document's content is
// replaced.
void prepare(QTextDocument& document, QPdfWriter& writer, const PageGeometry& geometry) {
    document.documentLayout()->setPaintDevice(&writer);
    document.setDefaultFont(QFont(ManualPdfWriter::fontFamily(), 11));
    document.setPageSize(geometry.page);
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setLeftMargin(geometry.side);
    frame.setRightMargin(geometry.side);
    frame.setTopMargin(geometry.top);
    frame.setBottomMargin(geometry.bottom);
    document.rootFrame()->setFrameFormat(frame);
}

// Each chapter starts a page; headings keep with what follows them.
void breakBeforeChapters(QTextDocument& document) {
    QTextCursor cursor(&document);
    // The first heading gets no forced break, since drawPages already starts the document on a new
    // page.
    bool first = true;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 0)
            continue;
        QTextBlockFormat format = block.blockFormat();
        QTextFormat::PageBreakFlags flags = QTextFormat::PageBreak_Auto;
        if (level == 1 && !first)
            flags = QTextFormat::PageBreak_AlwaysBefore;
        first = false;
        format.setPageBreakPolicy(flags);
        format.setTopMargin(level == 1 ? 0 : 0.15 * Inch);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
}

// Commands are set in Liberation Mono, the fixed-pitch face of the same family.
void monospaceInLiberation(QTextDocument& document) {
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            // QFontInfo describes the font that the format resolves to here, not the family it
            // asks for, so code is found whatever fixed-pitch face was picked. Other text keeps
            // its format.
            if (!QFontInfo(format.font()).fixedPitch())
                continue;
            format.setFontFamilies({QStringLiteral("Liberation Mono")});
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
}

// Table cells get a little room and a thin border.
void frameTables(QTextDocument& document) {
    // These are the direct children of the root frame; a table nested inside another would not be
    // reached.
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (QTextTable* table = qobject_cast<QTextTable*>(frame)) {
            QTextTableFormat format = table->format();
            format.setBorder(1);
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setBorderCollapse(true);
            format.setCellSpacing(0);
            format.setCellPadding(0.04 * Inch);
            format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            table->setFormat(format);
        }
    }
}

// Collects chapters and sections with their pages for the contents. The result holds for the
// layout as it stands, so it has to be taken after the last change to the document's formats.
QList<Heading> headings(QTextDocument& document, qreal pageHeight) {
    QList<Heading> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level < 1 || level > 2)
            continue;
        const QRectF rect = document.documentLayout()->blockBoundingRect(block);
        // The first line decides the page, as it may lie below the top of its block. With pages
        // 3300 high, a block at 3200 whose first line is 150 down gives 3350 / 3300, which is page
        // 1, although the block begins on page 0.
        qreal y = rect.top();
        if (block.layout() && block.layout()->lineCount() > 0)
            y += block.layout()->lineAt(0).y();
        found.append({level, block.text(), int(y / pageHeight)});
    }
    return found;
}

// Adds a document's pages to the PDF. The page number comes in as the last one used and goes out
// the same way, so two calls in a row number on without a gap.
void drawPages(QPainter& painter, QPdfWriter& writer, QTextDocument& document,
               const PageGeometry& geometry, int& pageNumber) {
    const qreal height = geometry.page.height();
    for (int page = 0; page < document.pageCount(); ++page) {
        // The painter starts out on the title page, so a new page is begun before each page drawn
        // and none is left blank at the end.
        writer.newPage();
        ++pageNumber;
        painter.save();
        // The layout is one tall strip of pages. For page 2 it is moved up by 6600, and the clip
        // lets through the part from 6600 to 9900; restore then brings back page coordinates for
        // the number.
        painter.translate(0, -page * height);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, page * height, geometry.page.width(), height);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.setFont(QFont(ManualPdfWriter::fontFamily(), 9));
        painter.drawText(
            QRectF(0, height - geometry.bottom * 0.7, geometry.page.width(), geometry.bottom * 0.4),
            Qt::AlignCenter, QString::number(pageNumber));
    }
}

void drawTitlePage(QPainter& painter, const PageGeometry& geometry, const QString& title) {
    const qreal width = geometry.page.width();
    // Sizes here are device pixels: the logo is asked for at 1350 by 420 and starts (2550 - 1350)
    // / 2 = 600 from the left edge.
    const QSize logoSize(int(4.5 * Dpi), int(1.4 * Dpi));
    painter.drawPixmap(QPointF((width - logoSize.width()) / 2, 2.0 * Dpi),
                       ProductLogo::pixmap(logoSize));
    QFont big(ManualPdfWriter::fontFamily(), 30, QFont::Bold);
    painter.setFont(big);
    painter.drawText(QRectF(0, 4.2 * Dpi, width, 0.8 * Dpi), Qt::AlignCenter, title);
    painter.setFont(QFont(ManualPdfWriter::fontFamily(), 14));
    painter.drawText(QRectF(0, 5.1 * Dpi, width, 0.4 * Dpi), Qt::AlignCenter,
                     ProgramInfo::versionLabel());
    painter.drawText(QRectF(0, 5.6 * Dpi, width, 0.4 * Dpi), Qt::AlignCenter,
                     QStringLiteral("Energy Consumption & Operating Cost Comparisons"));
    painter.drawText(QRectF(0, 9.0 * Dpi, width, 0.4 * Dpi), Qt::AlignCenter,
                     QStringLiteral("Mirelan Software"));
}

// The contents: one line per chapter and section, its page at the right margin.
void fillContents(QTextDocument& contents, const QList<Heading>& found, int firstChapterPage,
                  const PageGeometry& geometry) {
    QTextCursor cursor(&contents);
    QTextBlockFormat titleFormat;
    titleFormat.setHeadingLevel(1);
    titleFormat.setBottomMargin(0.2 * Inch);
    QTextCharFormat titleChars;
    titleChars.setFontPointSize(20);
    titleChars.setFontWeight(QFont::Bold);
    // An empty document already has one block; the title takes it, and the entries insert their
    // own.
    cursor.setBlockFormat(titleFormat);
    cursor.insertText(QStringLiteral("Contents"), titleChars);
    for (const Heading& heading : found) {
        QTextBlockFormat line;
        // Taking the indent off the tab position lines the numbers up at one right edge. A
        // chapter's tab is at 642.2; a section is indented by 28.8 and has its tab at 613.4, which
        // is again 642.2 from the margin.
        const qreal indent = heading.level == 1 ? 0 : 0.3 * Inch;
        line.setLeftMargin(indent);
        // Tab positions count from the block's own left edge.
        line.setTabPositions(
            {QTextOption::Tab(geometry.textWidth() - indent - 1, QTextOption::RightTab)});
        line.setTopMargin(heading.level == 1 ? 0.12 * Inch : 0);
        QTextCharFormat chars;
        chars.setFontPointSize(heading.level == 1 ? 12 : 10.5);
        chars.setFontWeight(heading.level == 1 ? QFont::Bold : QFont::Normal);
        cursor.insertBlock(line, chars);
        cursor.insertText(heading.text + QLatin1Char('\t') +
                              QString::number(firstChapterPage + heading.page),
                          chars);
    }
}

} // namespace

// The name is given without ".png", because fitPictures cuts that ending off before it looks a
// picture up.
void ManualPdfWriter::addPicture(const QString& name, const QImage& picture) {
    m_pictures.insert(name, picture);
}

// Gives each picture in the text its image and its size on the page. It must run before the
// headings' pages are read, since the heights it sets move the text that follows.
void ManualPdfWriter::fitPictures(QTextDocument& document, qreal width) const {
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            QString name = format.name();
            if (name.endsWith(QLatin1String(".png")))
                name.chop(4);
            const auto picture = m_pictures.constFind(name);
            if (picture == m_pictures.constEnd())
                throw Error(
                    ErrorNumber::General,
                    QStringLiteral("The manual shows the picture '%1', which was not taken.")
                        .arg(name));
            // Registered under the name as the text has it, ending included, as the layout asks
            // for the image by that name.
            document.addResource(QTextDocument::ImageResource, QUrl(format.name()), *picture);
            // A window is shown at about the size it has on a screen, never wider than the text.
            const qreal shown = std::min(width, picture->width() * Inch / 110.0);
            format.setWidth(shown);
            format.setHeight(shown * picture->height() / picture->width());
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
}

// Throws corvalith::Error when a picture is lacking or when the painter cannot begin or end on the
// file.
void ManualPdfWriter::write(const QString& markdown, const QString& pdfPath) const {
    QPdfWriter writer(pdfPath);
    writer.setTitle(m_title);
    writer.setCreator(ProgramInfo::title());
    writer.setResolution(Dpi);
    // The page has no margins of its own, so painting starts at the paper's edge and the root
    // frames alone set the text in.
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    const PageGeometry geometry;

    QTextDocument chapters;
    prepare(chapters, writer, geometry);
    chapters.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    prepare(chapters, writer, geometry); // the Markdown came with a root frame of its own
    breakBeforeChapters(chapters);
    monospaceInLiberation(chapters);
    frameTables(chapters);
    fitPictures(chapters, geometry.textWidth());
    // The changes above were laid out piece by piece; paginated anew whole, no block keeps a
    // place from before a picture moved to the next page.
    chapters.markContentsDirty(0, chapters.characterCount());
    const QList<Heading> found = headings(chapters, geometry.page.height());

    // The contents' length sets where the chapters begin; a first pass counts its pages.
    QTextDocument contents;
    prepare(contents, writer, geometry);
    // The page numbers of this pass are placeholders; it is run for the number of lines, which
    // sets the page count.
    fillContents(contents, found, 0, geometry);
    // The title is page 1 and the contents start on page 2, so with two pages of contents the
    // chapters begin on page 4.
    const int firstChapterPage = 2 + contents.pageCount();
    // Clearing removes the root frame's format along with the text, so the document is prepared
    // again before the second pass.
    contents.clear();
    prepare(contents, writer, geometry);
    fillContents(contents, found, firstChapterPage, geometry);

    QPainter painter;
    if (!painter.begin(&writer))
        throw Error(
            ErrorNumber::General,
            QStringLiteral("'%1' cannot be written.").arg(QDir::toNativeSeparators(pdfPath)));
    drawTitlePage(painter, geometry, m_title);
    // The title page counts as 1 but shows no number. drawPages adds one before it prints, so the
    // contents start at 2 and the chapters at firstChapterPage, provided that the contents are
    // drawn first.
    int pageNumber = 1;
    drawPages(painter, writer, contents, geometry, pageNumber);
    drawPages(painter, writer, chapters, geometry, pageNumber);
    if (!painter.end())
        throw Error(
            ErrorNumber::General,
            QStringLiteral("'%1' cannot be written.").arg(QDir::toNativeSeparators(pdfPath)));
}

} // namespace corvalith
