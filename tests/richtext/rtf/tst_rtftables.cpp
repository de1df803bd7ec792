// Tables and notes that once changed on a round trip: a row without cell edges, a table in a
// note, and notes marked outside the body.
#include "richtext/document/RichDocument.h"
#include "richtext/rtf/RtfReader.h"
#include "richtext/rtf/RtfRowDefinition.h"
#include "richtext/rtf/RtfWriter.h"
#include "richtext/support/DocumentDump.h"

#include <QTest>
#include <QTextDocument>
#include <QTextFrame>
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

} // namespace

class TestRtfTables : public QObject {
    Q_OBJECT
private slots:
    void aRowWithoutCellEdgesIsCapped();
    void eachFlowDefinesItsOwnRows();
    void notesAreNumberedInTheBodysOrder();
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

QTEST_MAIN(TestRtfTables)
#include "tst_rtftables.moc"
