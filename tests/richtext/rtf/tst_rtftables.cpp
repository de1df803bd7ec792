// Tables and notes that once changed on a round trip: a row without cell edges, a table in a
// note, and notes marked outside the body; and cells laid out as other word processors' rows and
// padding words define them.
#include "richtext/document/RichDocument.h"
#include "richtext/document/TableCellPadding.h"
#include "richtext/document/TextUnits.h"
#include "richtext/layout/FlowWidths.h"
#include "richtext/rtf/RtfReader.h"
#include "richtext/rtf/RtfRowDefinition.h"
#include "richtext/rtf/RtfWriter.h"
#include "richtext/support/DocumentDump.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

using namespace corvalith;

namespace {

QByteArray file(const QByteArray& body) {
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 " + body + '}';
}

QTextTable* firstTable(const QTextDocument& flow) {
    for (QTextFrame* child : flow.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child))
            return table;
    }
    return nullptr;
}

// The document read, and the same after this program writes and reads it again.
struct ReadTwice {
    RichDocument first;
    RichDocument again;

    explicit ReadTwice(const QByteArray& rtf) {
        RtfReader(first).read(rtf);
        RtfReader(again).read(RtfWriter::write(first));
    }
};

// A cell's padding in twips, as left, top, right, bottom.
QList<int> paddingOf(const QTextTable& table, int column) {
    const QMarginsF padding =
        TableCellPadding::of(table.format(), table.cellAt(0, column).format().toTableCellFormat());
    return {TextUnits::toTwips(padding.left()), TextUnits::toTwips(padding.top()),
            TextUnits::toTwips(padding.right()), TextUnits::toTwips(padding.bottom())};
}

} // namespace

class TestRtfTables : public QObject {
    Q_OBJECT
private slots:
    void aRowWithoutCellEdgesIsCapped();
    void eachFlowDefinesItsOwnRows();
    void notesAreNumberedInTheBodysOrder();
    void cellsArePaddedAsTheirWordsSay_data();
    void cellsArePaddedAsTheirWordsSay();
    void aRowAtTheWidthBoundWritesTheSameTwice();
};

void TestRtfTables::aRowWithoutCellEdgesIsCapped() {
    QByteArray cells;
    for (int i = 1; i <= 100; ++i)
        cells += "\\intbl c" + QByteArray::number(i) + "\\cell";
    const ReadTwice read(file("\\trowd" + cells + "\\row\\pard after\\par"));
    for (const RichDocument* document : {&read.first, &read.again}) {
        QTextTable* table = firstTable(*document->body());
        QVERIFY(table);
        QCOMPARE(table->columns(), RtfRowDefinition::MaxCells);
        // Cells past the cap join the last: no text is lost.
        const QString last =
            table->cellAt(0, table->columns() - 1).firstCursorPosition().block().text();
        QVERIFY2(last.startsWith(QStringLiteral("c63")), qPrintable(last));
        QVERIFY(document->body()->toPlainText().contains(QStringLiteral("c100")));
    }
    QCOMPARE(DocumentDump::of(read.again), DocumentDump::of(read.first));
}

void TestRtfTables::eachFlowDefinesItsOwnRows() {
    // The body's row is defined, then a note defines and ends a row of its own inside it, then
    // the body's row ends; a header's table comes first.
    const ReadTwice read(file("{\\header \\trowd\\cellx3000\\intbl H\\cell\\row}"
                              "\\trowd\\cellx1000\\cellx2500\\intbl A\\cell B"
                              "{\\footnote \\trowd\\cellx5000\\intbl N\\cell\\row}\\cell\\row"
                              "\\pard after\\par"));
    for (const RichDocument* document : {&read.first, &read.again}) {
        const QString dump = DocumentDump::of(*document);
        QVERIFY2(dump.contains(QStringLiteral("table 1x2 widths=1000,1500")), qPrintable(dump));
        QVERIFY2(dump.contains(QStringLiteral("table 1x1 widths=5000")), qPrintable(dump));
        QVERIFY2(dump.contains(QStringLiteral("table 1x1 widths=3000")), qPrintable(dump));
        QTextTable* note = firstTable(*document->footnote(0));
        QVERIFY(note);
        QCOMPARE(note->cellAt(0, 0).firstCursorPosition().block().text(), QStringLiteral("N"));
    }
    QCOMPARE(DocumentDump::of(read.again), DocumentDump::of(read.first));
}

void TestRtfTables::notesAreNumberedInTheBodysOrder() {
    // Marks in a header and in a note are none; the body's two notes are 1 and 2.
    const ReadTwice read(
        file("{\\header Head{\\super\\chftn}{\\footnote \\pard{\\super\\chftn} In the header}}"
             "\\pard One{\\super\\chftn}{\\footnote \\pard{\\super\\chftn} First"
             "{\\super\\chftn}{\\footnote inner}}"
             " two{\\super\\chftn}{\\footnote \\pard{\\super\\chftn} Second}\\par"));
    for (const RichDocument* document : {&read.first, &read.again}) {
        QCOMPARE(document->footnoteCount(), 2);
        QCOMPARE(document->footnote(0)->toPlainText().trimmed(), QStringLiteral("First"));
        QCOMPARE(document->footnote(1)->toPlainText().trimmed(), QStringLiteral("Second"));
        QCOMPARE(document->body()->toPlainText(), QStringLiteral("One1 two2"));
        QCOMPARE(document->part(RichDocument::Part::Header)->toPlainText(), QStringLiteral("Head"));
    }
    QCOMPARE(DocumentDump::of(read.again), DocumentDump::of(read.first));
}

void TestRtfTables::cellsArePaddedAsTheirWordsSay_data() {
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QList<int>>("first");
    QTest::addColumn<QList<int>>("second");
    // Word's rows begin a gap left of the margin, and \trgaph pads left and right only: so do
    // the rows that this program wrote before it wrote padding words.
    QTest::newRow("Word") << QByteArray("\\trowd\\trgaph108\\trleft-108\\cellx2772\\cellx5652")
                          << QList<int>{108, 0, 108, 0} << QList<int>{108, 0, 108, 0};
    QTest::newRow("row padding in twips")
        << QByteArray("\\trowd\\trgaph108\\trleft-50\\trpaddfl3\\trpaddl50\\trpaddft3\\trpaddt20"
                      "\\trpaddfr3\\trpaddr70\\trpaddfb3\\trpaddb40\\cellx2830\\cellx5710")
        << QList<int>{50, 20, 70, 40} << QList<int>{50, 20, 70, 40};
    QTest::newRow("a cell's own over the row's")
        << QByteArray("\\trowd\\trgaph108\\trleft-30\\trpaddl30\\trpaddfl3\\clpadfr3\\clpadr200"
                      "\\clpadfb3\\clpadb60\\cellx2850\\cellx5730")
        << QList<int>{30, 0, 200, 60} << QList<int>{30, 0, 108, 0};
    // As Word and LibreOffice write them: \clpadl is the top, \clpadt the left.
    QTest::newRow("a cell's left and top")
        << QByteArray("\\trowd\\trgaph108\\trleft-40\\clpadfl3\\clpadl10\\clpadft3\\clpadt40"
                      "\\cellx2840\\cellx5720")
        << QList<int>{40, 10, 108, 0} << QList<int>{108, 0, 108, 0};
    // A unit other than twips (3) gives no padding: the row's or the gap stands.
    QTest::newRow("other units")
        << QByteArray("\\trowd\\trgaph90\\trleft-90\\trpaddl50\\trpaddfl0\\clpadl30\\clpadfl2"
                      "\\cellx2790\\cellx5670")
        << QList<int>{90, 0, 90, 0} << QList<int>{90, 0, 90, 0};
}

void TestRtfTables::cellsArePaddedAsTheirWordsSay() {
    QFETCH(QByteArray, row);
    QFETCH(QList<int>, first);
    QFETCH(QList<int>, second);
    const ReadTwice read(
        file(row + "\\intbl Cost\\cell\\intbl Savings\\cell\\row\\pard after\\par"));
    for (const RichDocument* document : {&read.first, &read.again}) {
        QTextTable* table = firstTable(*document->body());
        QVERIFY(table);
        QCOMPARE(paddingOf(*table, 0), first);
        QCOMPARE(paddingOf(*table, 1), second);
        // Each \cellx is 2880 twips on from the cell before (the first from the row's left edge);
        // the text has what the padding leaves of it, and the first cell's text begins at the
        // margin.
        FlowWidths::apply(*document);
        document->body()->documentLayout()->documentSize(); // lays the cells out
        const QList<int>* paddings[] = {&first, &second};
        for (int column = 0; column < 2; ++column) {
            const QTextBlock block = table->cellAt(0, column).firstCursorPosition().block();
            QVERIFY(block.layout() && block.layout()->lineCount() == 1);
            const QList<int>& padding = *paddings[column];
            QCOMPARE(TextUnits::toTwips(block.layout()->lineAt(0).width()),
                     2880 - padding[0] - padding[2]);
        }
        const QTextBlock cost = table->cellAt(0, 0).firstCursorPosition().block();
        const qreal left = document->body()->documentLayout()->blockBoundingRect(cost).left();
        // Qt places a table on whole layout units (15 twips).
        QVERIFY2(qAbs(TextUnits::toTwips(left)) <= TextUnits::TwipsPerUnit / 2,
                 qPrintable(QString::number(left)));
    }
    QCOMPARE(DocumentDump::of(read.again), DocumentDump::of(read.first));
}

void TestRtfTables::aRowAtTheWidthBoundWritesTheSameTwice() {
    QFile fixture(QStringLiteral(CORVALITH_RICHTEXT_FIXTURES "/row-at-width-bound.rtf"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    RichDocument read;
    RtfReader(read).read(fixture.readAll());
    const QByteArray first = RtfWriter::write(read);
    RichDocument again;
    RtfReader(again).read(first);
    QCOMPARE(RtfWriter::write(again), first);
    // Its 62 cells kept, the last ending on the bound, 63,360 twips right of the row's left.
    QCOMPARE(firstTable(*again.body())->columns(), 62);
    QVERIFY(first.contains("\\trleft8"));
    QVERIFY(first.contains("\\cellx63326\\cellx63368\n"));
}

QTEST_MAIN(TestRtfTables)
#include "tst_rtftables.moc"
