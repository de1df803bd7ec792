/*
 * Checks how DocumentMerge::apply puts values into the merge fields of a document, which are runs
 * of text marked through their character format. A typical test appends fields, applies a list of
 * name and value pairs, and compares what fields() reads back, or a dump of the document, with
 * what is expected. Several tests also save to RTF and read the result into a second document,
 * since a field must survive that and fill again. The count returned by apply is checked along the
 * way. One test prints to PDF and needs the pdftotext program.
 */
#include "fixtures/ExternalTool.h"
#include "richtext/document/DocumentMerge.h"
#include "richtext/document/MergeField.h"
#include "richtext/document/MergeFieldScan.h"
#include "richtext/document/RichDocument.h"
#include "richtext/layout/DocumentPrinter.h"
#include "richtext/rtf/PlainTextCodec.h"
#include "richtext/rtf/RtfReader.h"
#include "richtext/rtf/RtfWriter.h"
#include "richtext/support/DocumentDump.h"
#include "richtext/support/MergeNames.h"

#include <QPrinter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

using namespace corvalith;

using Pairs = QList<DocumentMerge::Pair>;

namespace {

// Each field of the body as "name=shown text", line breaks as "\n".
QStringList fields(const QTextDocument& flow) {
    QStringList out;
    for (const MergeFieldScan::Span& span : MergeFieldScan::of(flow)) {
        // QTextCursor takes only a non-const document. It is used just to select, so the document
        // stays unchanged.
        QTextCursor cursor(const_cast<QTextDocument*>(&flow));
        cursor.setPosition(span.start);
        // Keeping the anchor selects the span; a plain move would leave the selection empty.
        cursor.setPosition(span.end, QTextCursor::KeepAnchor);
        // A field emptied by a merge holds a placeholder character in the document; this turns it
        // into an empty string, so the entry reads "City=".
        QString text = MergeField::shownText(cursor.selectedText());
        // A line break inside a paragraph is U+2028 in the selection; the expected texts use "\n".
        text.replace(QChar::LineSeparator, QLatin1Char('\n'));
        out << span.name + QLatin1Char('=') + text;
    }
    return out;
}

// Each value is its name in angle brackets, so a wrongly filled field shows which pair reached it,
// and a filled field never looks like an unfilled one.
Pairs valuedPairs(const QStringList& names) {
    Pairs pairs;
    for (const QString& name : names)
        pairs << DocumentMerge::Pair(name, QStringLiteral("<") + name + QStringLiteral(">"));
    return pairs;
}

// A field without a pair goes on showing its own name: City gives "City=<City>" when filled,
// "City=City" when not.
QStringList expected(const QStringList& names, const QStringList& filled) {
    QStringList out;
    for (const QString& name : names)
        out << name + QLatin1Char('=') +
                   (filled.contains(name) ? QStringLiteral("<") + name + QStringLiteral(">")
                                          : name);
    return out;
}

// Names that hold other names when case is ignored: City is in CityBin but also at the end of
// Ecapacity and 3capacity, and Clg is in Eclgcost. A merge that replaced bare text would damage
// the longer ones.
const QStringList containing = {"City",     "CityBin", "Ecapacity", "Clg",
                                "Eclgcost", "Fuel",    "EFuelType", "State",
                                "StateBin", "Htg",     "Ehtgcost",  "3capacity"};
// The contained names, all of them also in the list above; the other seven there are the longer
// ones.
const QStringList shortNames = {"City", "Clg", "Fuel", "State", "Htg"};

} // namespace

// Qt Test runs each private slot by itself, and a slot ending in _data supplies the rows for the
// slot of the same name.
class TestMerge : public QObject {
    Q_OBJECT
private slots:
    void fillsOnlyWholeNames_data();
    void fillsOnlyWholeNames();
    void valuesComeOutAsGiven_data();
    void valuesComeOutAsGiven();
    void emptyValuesLeaveNoMarkInSaves();
    void mergedFieldsMergeAgain();
    void keepsTheFieldsFormat();
    void fillsEveryFlow();
    void orderOfPairsDoesNotMatter();
};

void TestMerge::fillsOnlyWholeNames_data() {
    QTest::addColumn<QStringList>("document");
    QTest::addColumn<Pairs>("pairs");
    QTest::addColumn<QStringList>("shown");

    const QStringList all = MergeNames::all();
    QTest::newRow("all 189 fields, all 189 pairs") << all << valuedPairs(all) << expected(all, all);
    // Only the longer names get pairs here, so City, Clg, Fuel, State and Htg must keep showing
    // their own names.
    QStringList longNames = containing;
    longNames.removeIf([](const QString& name) { return shortNames.contains(name); });
    QTest::newRow("the longer names leave the fields they contain")
        << containing << valuedPairs(longNames) << expected(containing, longNames);
    QTest::newRow("the contained names leave the longer fields")
        << containing << valuedPairs(shortNames) << expected(containing, shortNames);
    // Fields and pairs differ only in case, as in "EIndoor MFG" and "EIndoor Mfg"; the field keeps
    // its own spelling as its name.
    QTest::newRow("the designer's spellings fill, whatever the case")
        << QStringList{"Hphone", "Wphone", "ECapacity", "3Capacity", "EIndoor MFG", "3Indoor MFG"}
        << Pairs{{"HPhone", "555-0100"},
                 {"WPhone", "555-0199"},
                 {"Ecapacity", "36000"},
                 {"3capacity", "48000"},
                 {"EIndoor Mfg", "Sample Air Co."},
                 {"3Indoor Mfg", "Other Co."}}
        << QStringList{"Hphone=555-0100",
                       "Wphone=555-0199",
                       "ECapacity=36000",
                       "3Capacity=48000",
                       "EIndoor MFG=Sample Air Co.",
                       "3Indoor MFG=Other Co."};
    // Int is the start of the pair name Interest, and must not be filled from it; only Name has a
    // pair of its own.
    QTest::newRow("unknown names stay as they are")
        << QStringList{"Int", "Loan", "IS1Cost", "City Bin Data", "Name"}
        << Pairs{{"Name", "Ann Smith"}, {"Interest", "x"}}
        << QStringList{"Int=Int", "Loan=Loan", "IS1Cost=IS1Cost", "City Bin Data=City Bin Data",
                       "Name=Ann Smith"};
    // One pair lacks the blank and another doubles it; neither matches, because blanks count as
    // part of the name.
    QTest::newRow("a name needs all its blanks")
        << QStringList{"Sales Consultant", "EManual Cutoff"}
        << Pairs{{"SalesConsultant", "no"}, {"EManual  Cutoff", "no"}, {"Sales Consultant", "Bo"}}
        << QStringList{"Sales Consultant=Bo", "EManual Cutoff=EManual Cutoff"};
    // City and CITY are one name, so the second pair replaces the first and the single field is
    // filled once.
    QTest::newRow("of two pairs for one name the last wins")
        << QStringList{"City"} << Pairs{{"City", "Boise"}, {"CITY", "Tulsa"}}
        << QStringList{"City=Tulsa"};
}

void TestMerge::fillsOnlyWholeNames() {
    QFETCH(QStringList, document);
    QFETCH(Pairs, pairs);
    QFETCH(QStringList, shown);
    RichDocument merged;
    MergeNames::appendFields(merged, document);
    const int filled = DocumentMerge::apply(merged, pairs);
    QCOMPARE(fields(*merged.body()), shown);
    int changed = 0;
    // Counts the entries that differ from the unfilled form "name=name". This equals the number of
    // filled fields only while no row gives a field its own name as value, and shown needs one
    // entry per field.
    for (qsizetype i = 0; i < document.size(); ++i)
        changed += shown[i] != document[i] + QLatin1Char('=') + document[i];
    // The count is of fields, not pairs: two pairs for City still give 1.
    QCOMPARE(filled, changed);
}

void TestMerge::valuesComeOutAsGiven_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");
    const QChar nul(0);
    QTest::newRow("bar") << QStringLiteral("a|b|") << QStringLiteral("a|b|");
    // Looks like RTF but is plain text, so the writer has to escape the braces and backslashes for
    // it to survive the save.
    QTest::newRow("braces and backslash")
        << QStringLiteral("{\\rtf1 \\b x}") << QStringLiteral("{\\rtf1 \\b x}");
    QTest::newRow("outside the code page") << QStringLiteral("Łódź 😀") << QStringLiteral("Łódź 😀");
    // "\r\n" is one break, not two, and a lone "\r" counts as one as well.
    QTest::newRow("several lines")
        << QStringLiteral("one\r\ntwo\nthree\rfour") << QStringLiteral("one\ntwo\nthree\nfour");
    // Vertical tab, form feed, next line, paragraph separator and line separator all end as the
    // same break, so even U+2029 starts no new paragraph.
    QTest::newRow("every kind of break a line break")
        << QStringLiteral("a\u000bb\u000cc\u0085d\u2029e\u2028f")
        << QStringLiteral("a\nb\nc\nd\ne\nf");
    QTest::newRow("blanks and tabs kept") << QStringLiteral(" \tx  ") << QStringLiteral(" \tx  ");
    QTest::newRow("empty") << QString() << QString();
    // The document's own marks: a frame's start made every field vanish, a frame's end doubled
    // them at each merge, and NUL and the object mark came back from a save as U+FFFD.
    QTest::newRow("frame start") << QStringLiteral("a\uFDD0b") << QStringLiteral("ab");
    QTest::newRow("frame end") << QStringLiteral("a\uFDD1b") << QStringLiteral("ab");
    QTest::newRow("NUL and object mark")
        << QStringLiteral("Rear") + nul + QStringLiteral("Gate\uFFFC")
        << QStringLiteral("RearGate");
    // These are dropped without a replacement, while the tab in the row above is kept.
    QTest::newRow("other control characters")
        << QStringLiteral("a\u0001\u0007\u001b\u007f\u0080\u009fb") << QStringLiteral("ab");
    // Once the marks are removed nothing is left, and the field then behaves as one given an empty
    // value.
    QTest::newRow("nothing but marks is empty")
        << QString(nul) + QStringLiteral("\uFDD0\uFFFC") << QString();
    // Half a surrogate pair is no character and cannot be encoded, so U+FFFD takes its place.
    QTest::newRow("a lone surrogate")
        << QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b") << QStringLiteral("a\uFFFDb");
}

void TestMerge::valuesComeOutAsGiven() {
    QFETCH(QString, value);
    QFETCH(QString, shown);
    RichDocument document;
    // The tested value goes into the middle field, so one that spills over or swallows text shows
    // up in Name or City.
    MergeNames::appendFields(document, {"Name", "Notes", "City"});
    const Pairs pairs{{"Notes", value}, {"Name", "N"}, {"City", "C"}};
    const QStringList expectedFields{"Name=N", "Notes=" + shown, "City=C"};
    // Merging over already merged fields must change nothing: a mark left behind could double or
    // lose fields only on the second or third pass. Each pass reports 3, even when Notes is
    // emptied or already holds the value.
    for (int merge = 0; merge < 3; ++merge) {
        QCOMPARE(DocumentMerge::apply(document, pairs), 3);
        QCOMPARE(fields(*document.body()), expectedFields);
        QCOMPARE(document.body()->blockCount(), 1); // line breaks stay in the paragraph
    }
    // Saved only after the three merges, so the reader gets the fields as repeated filling left
    // them.
    const QByteArray rtf = RtfWriter::write(document);
    RichDocument read;
    RtfReader(read).read(rtf);
    QCOMPARE(fields(*read.body()), expectedFields);
}

void TestMerge::emptyValuesLeaveNoMarkInSaves() {
    RichDocument document;
    QTextCursor cursor(document.body());
    QTextCharFormat field;
    field.setFontWeight(QFont::Bold);
    MergeField::mark(field);
    cursor.insertText(QStringLiteral("Dear "));
    cursor.insertText(QStringLiteral("Name"), field);
    // Without an explicit plain format the cursor would go on with that of the text before it, and
    // " of " would become part of the Name field.
    cursor.insertText(QStringLiteral(" of "), QTextCharFormat());
    cursor.insertText(QStringLiteral("City"), field);
    cursor.insertText(QStringLiteral("."), QTextCharFormat());
    DocumentMerge::apply(document, {{"Name", "Ann"}, {"City", QString()}});
    // The working document keeps the empty field, to be filled by the next merge.
    QCOMPARE(document.body()->toPlainText(),
             QStringLiteral("Dear Ann of ") + MergeField::EmptyValue + QStringLiteral("."));

    const QByteArray rtf = RtfWriter::write(document);
    QVERIFY2(!rtf.contains("\\u8203"), rtf.constData());
    // Plain text leaves the empty field out altogether, so the full stop follows the blank
    // directly.
    QCOMPARE(PlainTextCodec::write(document), QByteArray("Dear Ann of .\n"));

    // Printed, the page holds the words and no mark either.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QVERIFY(DocumentPrinter::print(document, printer));
    // The "-" sends the extracted text to standard output, where it is read from text.out. If the
    // tool fails, the check below stops the test with its report.
    const ExternalTool text =
        ExternalTool::run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(text.ok(), qPrintable(text.report()));
    const QString printed = QString::fromUtf8(text.out);
    // Searched for, not compared whole, since pdftotext adds line and page breaks of its own. It
    // also proves that text was extracted, without which the next check would mean nothing.
    QVERIFY2(printed.contains(QStringLiteral("Dear Ann of")), qPrintable(printed));
    QVERIFY(!printed.contains(MergeField::EmptyValue));

    // Read back, the empty field is still an empty field, in its format, and fills again.
    RichDocument read;
    RtfReader(read).read(rtf);
    QCOMPARE(fields(*read.body()), (QStringList{"Name=Ann", "City="}));
    // Spans come in text order, so [1] is City; the comparison above has already made sure there
    // are two.
    QVERIFY(MergeFieldScan::of(*read.body())[1].format.font().bold());
    // Only City has a pair, so the count is 1 and Name keeps "Ann" from the earlier merge.
    QCOMPARE(DocumentMerge::apply(read, {{"City", "Boise"}}), 1);
    QCOMPARE(read.body()->toPlainText(), QStringLiteral("Dear Ann of Boise."));
}

void TestMerge::mergedFieldsMergeAgain() {
    RichDocument document;
    MergeNames::appendFields(document, {"Name", "City", "Zip"});
    // Zip gets no pair and goes on showing its name, unlike City, whose pair has an empty value.
    DocumentMerge::apply(document, {{"Name", "Ann"}, {"City", ""}});
    QCOMPARE(fields(*document.body()), (QStringList{"Name=Ann", "City=", "Zip=Zip"}));
    // A field emptied by a merge is still there to fill.
    QCOMPARE(DocumentMerge::apply(document, {{"name", "Bea"}, {"City", "Boise"}}), 2);
    QCOMPARE(fields(*document.body()), (QStringList{"Name=Bea", "City=Boise", "Zip=Zip"}));
    // Also after the document has been saved and read.
    RichDocument read;
    RtfReader(read).read(RtfWriter::write(document));
    // Emptying a field counts as filling it, so City is one of the 3.
    QCOMPARE(DocumentMerge::apply(read, {{"Name", "Cy"}, {"City", ""}, {"Zip", "83702"}}), 3);
    QCOMPARE(fields(*read.body()), (QStringList{"Name=Cy", "City=", "Zip=83702"}));
    // A second save and read, now of a document that came from a file itself, must not lose the
    // emptied City.
    RichDocument again;
    RtfReader(again).read(RtfWriter::write(read));
    QCOMPARE(fields(*again.body()), (QStringList{"Name=Cy", "City=", "Zip=83702"}));
}

void TestMerge::keepsTheFieldsFormat() {
    RichDocument document;
    QTextCursor cursor(document.body());
    QTextCharFormat field;
    field.setFontWeight(QFont::Bold);
    field.setFontPointSize(18);
    MergeField::mark(field);
    cursor.insertText(QStringLiteral("Dear "));
    cursor.insertText(QStringLiteral("Name"), field);
    cursor.insertText(QStringLiteral(","), QTextCharFormat());
    DocumentMerge::apply(document, {{"Name", "Ann\nSmith"}});
    // The newline has become U+2028, so there is still one paragraph, and the value is a single
    // run with the field's size, weight and name. The text on both sides stays plain.
    QCOMPARE(DocumentDump::flow(*document.body()),
             QStringLiteral("P: \"Dear \" \"Ann\\x2028Smith\"{18pt b field=Name} \",\""));
}

// Puts one field each into the body, the header, the first page's footer and a footnote. One call
// to apply must reach them all.
void TestMerge::fillsEveryFlow() {
    RichDocument document;
    MergeNames::appendFields(document, {"Name"});
    QTextCharFormat field;
    MergeField::mark(field);
    QTextCursor(document.part(RichDocument::Part::Header)).insertText("City", field);
    QTextCursor(document.part(RichDocument::Part::FirstFooter)).insertText("Zip", field);
    // The number returned here is what footnote() takes to find the note's text.
    const int note = document.addFootnote();
    QTextCursor(document.footnote(note)).insertText("Date", field);
    // The count runs over all flows together: 4 includes Name in the body, which is not read back
    // separately below.
    QCOMPARE(
        DocumentMerge::apply(document, {{"Name", "A"}, {"City", "B"}, {"Zip", "C"}, {"Date", "D"}}),
        4);
    QCOMPARE(fields(*document.part(RichDocument::Part::Header)), QStringList{"City=B"});
    QCOMPARE(fields(*document.part(RichDocument::Part::FirstFooter)), QStringList{"Zip=C"});
    QCOMPARE(fields(*document.footnote(note)), QStringList{"Date=D"});
}

// Holds only while the names differ by more than case: of two pairs for one name the last wins,
// and order would matter.
void TestMerge::orderOfPairsDoesNotMatter() {
    const QStringList names = MergeNames::all();
    Pairs pairs;
    // Every seventh value is empty and the others differ from one another (1.5 for i = 1, 3 for i
    // = 2), so a value put into the wrong field changes the dump.
    for (qsizetype i = 0; i < names.size(); ++i)
        pairs << DocumentMerge::Pair(names[i], i % 7 == 0 ? QString() : QString::number(i * 1.5));
    RichDocument first;
    MergeNames::appendFields(first, names);
    DocumentMerge::apply(first, pairs);
    const QString merged = DocumentDump::of(first);
    // A fixed seed gives the same shuffles on each run, so a failure can be repeated.
    QRandomGenerator random(24);
    for (int round = 0; round < 5; ++round) {
        Pairs shuffled = pairs;
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        // A merge changes its document, so each order starts from a new one with unfilled fields.
        RichDocument other;
        MergeNames::appendFields(other, names);
        DocumentMerge::apply(other, shuffled);
        QCOMPARE(DocumentDump::of(other), merged);
    }
    // The exact reverse is tried as well, since random shuffles are unlikely to produce it. It
    // reorders pairs in place, which is fine only after the shuffles have taken their copies.
    std::reverse(pairs.begin(), pairs.end());
    RichDocument reversed;
    MergeNames::appendFields(reversed, names);
    DocumentMerge::apply(reversed, pairs);
    QCOMPARE(DocumentDump::of(reversed), merged);
}

QTEST_MAIN(TestMerge)
#include "tst_merge.moc"
