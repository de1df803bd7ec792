#include "richtext/document/RichDocument.h"
#include "richtext/document/RichProperty.h"
#include "richtext/document/TableRowFormat.h"
#include "richtext/document/TextUnits.h"
#include "richtext/layout/FlowWidths.h"
#include "richtext/layout/Paginator.h"

#include <QAbstractTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <functional>

using namespace corvalith;

namespace {

const QString longText = QStringLiteral(
    "The heat pump moves heat from the outdoor air into the home in winter and out of it in "
    "summer, and its seasonal efficiency depends on the hours of each temperature bin.");

// The page of a line of a block.
int pageOf(const Paginator& pages, const QTextBlock& block, int line) {
    const QTextDocument* flow = block.document();
    const qreal top =
        flow->documentLayout()->blockBoundingRect(block).top() + block.layout()->lineAt(line).y();
    return pages.pageAt(top);
}

int lastLine(const QTextBlock& block) {
    return block.layout()->lineCount() - 1;
}

QTextBlock blockNamed(const QTextDocument& flow, const QString& start) {
    for (QTextBlock block = flow.begin(); block.isValid(); block = block.next())
        if (block.text().startsWith(start))
            return block;
    return {};
}

// A document of `fillers` short paragraphs followed by what `probe` adds.
using Probe = std::function<void(QTextCursor&, bool keep)>;

std::unique_ptr<RichDocument> build(int fillers, const Probe& probe, bool keep) {
    auto document = std::make_unique<RichDocument>();
    QTextCursor cursor(document->body());
    for (int i = 0; i < fillers; ++i) {
        if (i > 0)
            cursor.insertBlock();
        cursor.insertText(QStringLiteral("Filler %1").arg(i));
    }
    probe(cursor, keep);
    return document;
}

// The fewest fillers with which the probe, unkept, is cut by the first page's end as `cut`
// tells; -1 if none up to a page and a half.
int fillersCutting(const Probe& probe, const std::function<bool(const RichDocument&)>& cut) {
    for (int fillers = 1; fillers < 90; ++fillers) {
        const auto document = build(fillers, probe, false);
        if (cut(*document))
            return fillers;
    }
    return -1;
}

// Everything the pages are cut around, in turn: long paragraphs, kept ones, headings kept with
// the next, page breaks, tables with kept and split rows, and footnote marks.
void writeEverythingCutAround(RichDocument& document) {
    QTextCursor cursor(document.body());
    QTextBlockFormat plain;
    QTextBlockFormat kept;
    kept.setProperty(RichProperty::KeepTogether, true);
    QTextBlockFormat heading;
    heading.setProperty(RichProperty::KeepWithNext, true);
    QTextBlockFormat breaking;
    breaking.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCharFormat mark;
    for (int i = 0; i < 160; ++i) {
        if (i > 0)
            cursor.insertBlock(i % 7 == 3     ? kept
                               : i % 5 == 1   ? heading
                               : i % 37 == 36 ? breaking
                                              : plain);
        cursor.insertText(QStringLiteral("Paragraph %1 ").arg(i));
        for (int k = 0; k < 1 + i % 6; ++k)
            cursor.insertText(longText);
        if (i % 11 == 4) {
            mark.setProperty(RichProperty::FootnoteId, document.addFootnote());
            cursor.insertText(QStringLiteral("*"), mark);
            cursor.insertText(QStringLiteral(" "), QTextCharFormat());
            QTextCursor(document.footnote(mark.intProperty(RichProperty::FootnoteId)))
                .insertText(longText);
        }
        if (i % 40 == 20) {
            QTextTableFormat format;
            for (int r = 0; r < 6; ++r) {
                TableRowFormat row;
                row.keepOnPage = r % 2 == 0;
                row.applyTo(format, r);
            }
            QTextTable* table = cursor.insertTable(6, 2, format);
            for (int r = 0; r < 6; ++r)
                table->cellAt(r, r % 2).firstCursorPosition().insertText(
                    longText.repeated(1 + r % 3));
            cursor.movePosition(QTextCursor::End);
        }
    }
}

} // namespace

class TestPagination : public QObject {
    Q_OBJECT
private slots:
    void slicesFollowOnAndFit();
    void emptyDocumentIsOnePage();
    void pageBreakBeginsAPage();
    void keptParagraphMovesWhole();
    void headingKeptWithNextMoves();
    void keepsLongerThanAPageStillBreak();
    void keptRowMovesWholeOtherRowsSplit();
    void footnoteGoesWithItsLine();
    void partsPushTheBodyOffThem();
    void stepsCutTheWholeBodysPages_data();
    void stepsCutTheWholeBodysPages();
    void aChangeDropsOnlyThePagesFromIt();
};

void TestPagination::slicesFollowOnAndFit() {
    RichDocument document;
    QTextCursor cursor(document.body());
    for (int i = 0; i < 120; ++i) {
        cursor.insertText(longText);
        cursor.insertBlock();
    }
    const Paginator pages(document);
    QVERIFY(pages.pages().size() >= 5);
    qreal end = 0;
    for (const Paginator::Page& page : pages.pages()) {
        QCOMPARE(page.top, end);
        QVERIFY(page.bottom > page.top);
        QVERIFY(page.bottom - page.top <= page.body.height() + 0.01);
        // Nothing of the next page would have fitted: the next line is at the cut.
        end = page.bottom;
    }
    QCOMPARE(pages.pages().front().body, QRectF(96, 96, TextUnits::fromTwips(12240 - 2880),
                                                TextUnits::fromTwips(15840 - 2880)));
    // Every line lies wholly on one page.
    for (QTextBlock block = document.body()->begin(); block.isValid(); block = block.next()) {
        for (int line = 0; line < block.layout()->lineCount(); ++line) {
            const qreal top = document.body()->documentLayout()->blockBoundingRect(block).top() +
                              block.layout()->lineAt(line).y();
            const Paginator::Page& page = pages.pages()[size_t(pages.pageAt(top))];
            QVERIFY(top + block.layout()->lineAt(line).height() <= page.bottom + 0.01);
        }
    }
}

void TestPagination::emptyDocumentIsOnePage() {
    RichDocument document;
    const Paginator pages(document);
    QCOMPARE(pages.pages().size(), size_t(1));
    QVERIFY(pages.pages().front().first);
}

void TestPagination::pageBreakBeginsAPage() {
    RichDocument document;
    QTextCursor cursor(document.body());
    cursor.insertText("first");
    QTextBlockFormat breaking;
    breaking.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.insertBlock(breaking);
    cursor.insertText("second");
    cursor.insertBlock(QTextBlockFormat());
    cursor.insertText("third");
    const Paginator pages(document);
    QCOMPARE(pages.pages().size(), size_t(2));
    QCOMPARE(pageOf(pages, blockNamed(*document.body(), "second"), 0), 1);
    QCOMPARE(pageOf(pages, blockNamed(*document.body(), "third"), 0), 1);
}

void TestPagination::keptParagraphMovesWhole() {
    const Probe probe = [](QTextCursor& cursor, bool keep) {
        QTextBlockFormat format;
        if (keep)
            format.setProperty(RichProperty::KeepTogether, true);
        cursor.insertBlock(format);
        cursor.insertText(QStringLiteral("Probe ") + longText + longText);
    };
    const int fillers = fillersCutting(probe, [](const RichDocument& document) {
        const Paginator pages(document);
        const QTextBlock block = blockNamed(*document.body(), "Probe");
        return pageOf(pages, block, 0) == 0 && pageOf(pages, block, lastLine(block)) == 1;
    });
    QVERIFY(fillers > 0);
    const auto kept = build(fillers, probe, true);
    const Paginator pages(*kept);
    const QTextBlock block = blockNamed(*kept->body(), "Probe");
    QCOMPARE(pageOf(pages, block, 0), 1);
    QCOMPARE(pageOf(pages, block, lastLine(block)), 1);
}

void TestPagination::headingKeptWithNextMoves() {
    const Probe probe = [](QTextCursor& cursor, bool keep) {
        QTextBlockFormat heading;
        if (keep)
            heading.setProperty(RichProperty::KeepWithNext, true);
        cursor.insertBlock(heading);
        cursor.insertText(QStringLiteral("Heading"));
        cursor.insertBlock(QTextBlockFormat());
        cursor.insertText(QStringLiteral("Body ") + longText);
    };
    const int fillers = fillersCutting(probe, [](const RichDocument& document) {
        const Paginator pages(document);
        return pageOf(pages, blockNamed(*document.body(), "Heading"), 0) == 0 &&
               pageOf(pages, blockNamed(*document.body(), "Body"), 0) == 1;
    });
    QVERIFY(fillers > 0);
    const auto kept = build(fillers, probe, true);
    const Paginator pages(*kept);
    QCOMPARE(pageOf(pages, blockNamed(*kept->body(), "Heading"), 0), 1);
    QCOMPARE(pageOf(pages, blockNamed(*kept->body(), "Body"), 0), 1);
    // The filler before it stays on the first page.
    QCOMPARE(
        pageOf(pages, blockNamed(*kept->body(), QStringLiteral("Filler %1").arg(fillers - 1)), 0),
        0);
}

void TestPagination::keepsLongerThanAPageStillBreak() {
    RichDocument document;
    QTextCursor cursor(document.body());
    QTextBlockFormat kept;
    kept.setProperty(RichProperty::KeepTogether, true);
    kept.setProperty(RichProperty::KeepWithNext, true);
    cursor.setBlockFormat(kept);
    for (int i = 0; i < 30; ++i)
        cursor.insertText(longText);
    for (int i = 0; i < 20; ++i) {
        cursor.insertBlock(kept);
        cursor.insertText(longText);
    }
    const Paginator pages(document);
    QVERIFY(pages.pages().size() >= 2);
    for (const Paginator::Page& page : pages.pages())
        QVERIFY(page.bottom - page.top <= page.body.height() + 0.01);
}

void TestPagination::keptRowMovesWholeOtherRowsSplit() {
    const Probe probe = [](QTextCursor& cursor, bool keep) {
        cursor.insertBlock();
        QTextTableFormat format;
        format.setBorderCollapse(true);
        format.setCellPadding(4);
        format.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 300),
                                          QTextLength(QTextLength::FixedLength, 300)});
        TableRowFormat row;
        row.keepOnPage = keep;
        row.applyTo(format, 0);
        QTextTable* table = cursor.insertTable(1, 2, format);
        QTextCursor cell = table->cellAt(0, 0).firstCursorPosition();
        cell.insertText(QStringLiteral("Cell ") + longText + longText + longText);
        table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("Short"));
        cursor.movePosition(QTextCursor::End);
    };
    const int fillers = fillersCutting(probe, [](const RichDocument& document) {
        const Paginator pages(document);
        const QTextBlock block = blockNamed(*document.body(), "Cell");
        return pageOf(pages, block, 0) == 0 && pageOf(pages, block, lastLine(block)) == 1;
    });
    QVERIFY2(fillers > 0, "an unkept row splits between its lines");
    const auto kept = build(fillers, probe, true);
    const Paginator pages(*kept);
    const QTextBlock block = blockNamed(*kept->body(), "Cell");
    QCOMPARE(pageOf(pages, block, 0), 1);
    QCOMPARE(pageOf(pages, block, lastLine(block)), 1);
    QCOMPARE(pageOf(pages, blockNamed(*kept->body(), "Short"), 0), 1);
}

void TestPagination::footnoteGoesWithItsLine() {
    // The mark's line moves to the next page when its note would not fit below it.
    const Probe probe = [](QTextCursor& cursor, bool) {
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("Marked "));
        QTextCharFormat mark;
        mark.setProperty(RichProperty::FootnoteId, 0);
        cursor.insertText(QStringLiteral("1"), mark);
    };
    auto withNote = [](int fillers, const Probe& probe) {
        auto document = build(fillers, probe, false);
        QTextCursor note(document->footnote(document->addFootnote()));
        for (int i = 0; i < 6; ++i)
            note.insertText(longText);
        return document;
    };
    int fillers = 1;
    for (; fillers < 90; ++fillers) {
        const auto plain = build(fillers, probe, false); // no note: where the line would stand
        const Paginator pages(*plain);
        if (pageOf(pages, blockNamed(*plain->body(), "Marked"), 0) == 1)
            break;
    }
    const auto noted = withNote(fillers - 1, probe);
    const Paginator pages(*noted);
    const int page = pageOf(pages, blockNamed(*noted->body(), "Marked"), 0);
    QCOMPARE(page, 1);
    const Paginator::Page& sheet = pages.pages()[1];
    QCOMPARE(sheet.footnotes, std::vector<int>{0});
    QVERIFY(pages.pages()[0].footnotes.empty());
    QCOMPARE(sheet.notes.bottom(), sheet.body.bottom());
    QVERIFY(sheet.bottom - sheet.top + sheet.notes.height() <= sheet.body.height() + 0.01);
}

void TestPagination::partsPushTheBodyOffThem() {
    RichDocument document;
    document.setFirstPageDiffers(true);
    QTextCursor header(document.part(RichDocument::Part::FirstHeader));
    for (int i = 0; i < 6; ++i) {
        header.insertText(QStringLiteral("First page header line %1").arg(i));
        header.insertBlock();
    }
    QTextCursor(document.part(RichDocument::Part::Header)).insertText("Running header");
    QTextCursor(document.part(RichDocument::Part::Footer)).insertText("Footer");
    QTextCursor body(document.body());
    for (int i = 0; i < 80; ++i) {
        body.insertText(longText);
        body.insertBlock();
    }
    const Paginator pages(document);
    const Paginator::Page& first = pages.pages()[0];
    const Paginator::Page& second = pages.pages()[1];
    QVERIFY(first.header.bottom() + TextUnits::fromTwips(Paginator::PartGap) <= first.body.top());
    QVERIFY(first.body.top() > TextUnits::fromTwips(1440));  // below the margin
    QCOMPARE(second.body.top(), TextUnits::fromTwips(1440)); // a one-line header fits above it
    QCOMPARE(pages.header(first), document.part(RichDocument::Part::FirstHeader));
    QCOMPARE(pages.header(second), document.part(RichDocument::Part::Header));
    // The first page has no footer of its own: none.
    QVERIFY(pages.footer(first)->isEmpty());
    QCOMPARE(pages.footer(second), document.part(RichDocument::Part::Footer));
    QVERIFY(second.footer.top() >= second.body.bottom());
}

void TestPagination::stepsCutTheWholeBodysPages_data() {
    QTest::addColumn<int>("step");
    QTest::newRow("a line at a time") << 60;
    QTest::newRow("a few paragraphs") << 1500;
    QTest::newRow("pages at once") << 20000;
}

void TestPagination::stepsCutTheWholeBodysPages() {
    QFETCH(int, step);
    RichDocument document;
    writeEverythingCutAround(document);
    const Paginator whole(document);
    QVERIFY(whole.pages().size() > 30);
    document.body()->markContentsDirty(0, document.body()->characterCount());
    Paginator stepped(document, Paginator::Extent::Stepwise);
    int steps = 0;
    while (!stepped.extend(step))
        ++steps;
    QVERIFY(steps > 2);
    QCOMPARE(stepped.pages().size(), whole.pages().size());
    for (size_t i = 0; i < whole.pages().size(); ++i) {
        const Paginator::Page& expected = whole.pages()[i];
        const Paginator::Page& page = stepped.pages()[i];
        QCOMPARE(page.top, expected.top);
        QCOMPARE(page.bottom, expected.bottom);
        QCOMPARE(page.footnotes, expected.footnotes);
        QCOMPARE(page.notes, expected.notes);
    }
}

void TestPagination::aChangeDropsOnlyThePagesFromIt() {
    RichDocument document;
    writeEverythingCutAround(document);
    Paginator pages(document, Paginator::Extent::Stepwise);
    while (!pages.extend(5000)) {
    }
    const std::vector<Paginator::Page> before = pages.pages();
    // A paragraph half way down made longer by some lines.
    const QTextBlock changed = blockNamed(*document.body(), QStringLiteral("Paragraph 90 "));
    const int page = pages.pageAt(
        document.body()->documentLayout()->blockBoundingRect(changed.previous()).top());
    QTextCursor cursor(changed);
    cursor.insertText(longText + longText);
    pages.dropFrom(changed.position());
    QVERIFY(!pages.complete());
    QCOMPARE(int(pages.pages().size()), page);
    for (size_t i = 0; i < pages.pages().size(); ++i)
        QCOMPARE(pages.pages()[i].bottom, before[i].bottom);
    while (!pages.extend(5000)) {
    }
    const Paginator whole(document);
    QCOMPARE(pages.pages().size(), whole.pages().size());
    for (size_t i = 0; i < whole.pages().size(); ++i) {
        QCOMPARE(pages.pages()[i].top, whole.pages()[i].top);
        QCOMPARE(pages.pages()[i].bottom, whole.pages()[i].bottom);
        QCOMPARE(pages.pages()[i].footnotes, whole.pages()[i].footnotes);
    }
}

QTEST_MAIN(TestPagination)
#include "tst_pagination.moc"
