// The report engine on layouts of its own, printed to PDF and read back with poppler: events
// and pages of a detail taller than a page, where each text lands and how it is aligned, wrapped
// and cut off, hidden controls, output formats, tables, charts and pictures, the printer dialog,
// the preview window and files that cannot be written.
#include "core/Error.h"
#include "fixtures/PdfText.h"
#include "platform/chart/Chart.h"
#include "platform/report/Report.h"
#include "platform/report/ReportChart.h"
#include "platform/report/ReportField.h"
#include "platform/report/ReportLabel.h"
#include "platform/report/ReportLine.h"
#include "platform/report/ReportPicture.h"
#include "platform/report/ReportPrinter.h"
#include "platform/report/ReportTable.h"
#include "platform/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using namespace corvalith;

namespace {
// Allowance for comparing positions read back from a PDF, where fonts and rounding shift a word's
// box slightly.
constexpr double Tolerance = 1; // point
// In twips, as the controls' boxes are; 20 twips make a point.
constexpr int Margin = ReportPrinter::Margin;

// A control's box on the page in points, its section starting `top` twips below the margin.
QRectF onPage(const QRect& twips, int top) {
    // The layout counts from the margin, the PDF from the corner of the paper, so the margin is
    // added both ways before dividing by 20. A box 6000 by 360 twips becomes 300 by 18 points.
    return QRectF((Margin + twips.left()) / 20.0, (Margin + top + twips.top()) / 20.0,
                  twips.width() / 20.0, twips.height() / 20.0);
}

bool inside(const QRectF& word, const QRectF& box) {
    // The whole word has to lie in the box, which is widened by Tolerance on its four sides.
    return box.adjusted(-Tolerance, -Tolerance, Tolerance, Tolerance).contains(word);
}

QList<PdfText::Word> wordsOf(const PdfText& pdf, const QString& text, int page = 0) {
    QList<PdfText::Word> found;
    // Pages count from 1, which leaves 0 free to mean any page. The text has to equal a whole
    // word, so captions looked up this way contain no blanks.
    for (const PdfText::Word& word : pdf.words)
        if (word.text == text && (page == 0 || word.page == page))
            found.append(word);
    return found;
}

ReportTextStyle style(double size, Qt::Alignment alignment = Qt::AlignLeft, bool bold = false) {
    ReportTextStyle s;
    s.pointSize = size;
    s.alignment = alignment;
    s.bold = bold;
    return s;
}

// A layout whose detail reaches 2000 twips past the first page: header 1000 high, footer 800.
struct TallReport {
    Report report{QStringLiteral("artall"), QStringLiteral("Tall preview"),
                  QStringLiteral("Tall document")};
    // Counted by the format events below, so tests can tell how often the report raised them.
    int headerEvents = 0;
    int detailEvents = 0;
    // What a page has left for the detail between header and footer, in twips. A control of the
    // detail at Room or lower falls on the second page.
    static constexpr int Room = ReportPrinter::PrintableHeight - 1000 - 800;

    // The events set here capture this, so a TallReport has to stay where it was made: a copy's
    // events would still count in the first object.
    TallReport() {
        ReportSection& header = report.pageHeader();
        header.setHeight(1000);
        header.add<ReportLabel>(QStringLiteral("Title"), QRect(2000, 90, 6000, 360),
                                QStringLiteral("Heading"), style(14, Qt::AlignHCenter, true));
        header.add<ReportLabel>(QStringLiteral("Page"), QRect(9000, 90, 2000, 270), QString(),
                                style(10));
        header.add<ReportLabel>(QStringLiteral("Filled"), QRect(90, 500, 3000, 270), QString(),
                                style(10));
        ReportSection& detail = report.detail();
        // A least height. The detail grows to its lowest visible control, here to the bottom of
        // "Second" at Room + 1000 + 270, which is what makes it taller than a page.
        detail.setHeight(3000);
        detail.add<ReportLabel>(QStringLiteral("First"), QRect(90, 90, 3000, 270),
                                QStringLiteral("Alpha"), style(10));
        // 1000 twips past the break, so on the second page it should stand 1000 below the end of
        // the header.
        detail.add<ReportLabel>(QStringLiteral("Second"), QRect(90, Room + 1000, 3000, 270),
                                QStringLiteral("Omega"), style(10));
        report.pageFooter().setHeight(800);
        report.pageFooter().add<ReportLabel>(QStringLiteral("Foot"), QRect(450, 180, 10530, 540),
                                             QStringLiteral("Footing"), style(9.75));
        // The caption takes the number of the event, so the text on a page shows which event it
        // was laid out after: "Page1", then "Page2".
        header.setFormat([this] {
            ++headerEvents;
            report.pageHeader()
                .label(QStringLiteral("Page"))
                .setCaption(QStringLiteral("Page%1").arg(headerEvents));
        });
        // Writes into the header from the detail's event, which runs after the first page's header
        // event. The text can print on page 1 only if that header is put down after the detail's
        // event.
        detail.setFormat([this] {
            ++detailEvents;
            report.pageHeader()
                .label(QStringLiteral("Filled"))
                .setCaption(QStringLiteral("FromDetail"));
        });
    }
};
} // namespace

class TestReport : public QObject {
    Q_OBJECT
private slots:
    void detailTallerThanAPage();
    void textsInTheirBoxes_data();
    void textsInTheirBoxes();
    void fieldFormats_data();
    void fieldFormats();
    void tableChartPictureAndLine();
    void printerDialog();
    void previewWindow();
    void unwritableFile();
    void controlsByName();

private:
    // One folder for all tests of the run, deleted with the object. Tests write into it side by
    // side, so their file names have to differ.
    QTemporaryDir m_dir;
};

void TestReport::detailTallerThanAPage() {
    TallReport tall;
    // Runs the format events and lays out the pages; writing, printing and previewing then work
    // from those pages.
    tall.report.prepare();
    // One header event per page, but a single detail event although the detail spreads over both
    // pages.
    QCOMPARE(tall.headerEvents, 2);
    QCOMPARE(tall.detailEvents, 1);
    QCOMPARE(tall.report.pages().size(), 2);

    const QString path = m_dir.filePath(QStringLiteral("tall.pdf"));
    tall.report.writePdf(path);
    const PdfText pdf = PdfText::read(path);
    QVERIFY2(pdf.ok, qPrintable(pdf.error));
    QCOMPARE(pdf.pages, 2);
    QCOMPARE(pdf.title, QStringLiteral("Tall document"));
    // US Letter in points: 8.5 by 11 inches at 72 points to the inch.
    for (const QSizeF& size : pdf.pageSizes)
        QCOMPARE(size, QSizeF(612, 792));
    // The fonts that match are as many as the fonts there are, so no other font was used. With no
    // fonts at all this would hold as 0 = 0, which the next check rules out.
    QCOMPARE(PdfText::fonts(path).filter(QStringLiteral("LiberationSans")).size(),
             PdfText::fonts(path).size());
    QVERIFY(!PdfText::fonts(path).isEmpty());

    // The footer stands at the bottom of the printable height, not right below the detail, so its
    // place is the same on both pages.
    const int footerTop = ReportPrinter::PrintableHeight - 800;
    for (int page : {1, 2}) {
        const QList<PdfText::Word> heading = wordsOf(pdf, QStringLiteral("Heading"), page);
        QCOMPARE(heading.size(), 1);
        QVERIFY(inside(heading[0].box, onPage(QRect(2000, 90, 6000, 360), 0)));
        // Each page keeps the label its own header event set.
        QCOMPARE(wordsOf(pdf, QStringLiteral("Page%1").arg(page), page).size(), 1);
        const QList<PdfText::Word> foot = wordsOf(pdf, QStringLiteral("Footing"), page);
        QCOMPARE(foot.size(), 1);
        QVERIFY(inside(foot[0].box, onPage(QRect(450, 180, 10530, 540), footerTop)));
    }
    // What the detail event set in the header prints on the first page, as it stood then.
    QCOMPARE(wordsOf(pdf, QStringLiteral("FromDetail"), 1).size(), 1);
    // Found once in the whole document: the first part of the detail is not repeated on page 2.
    QCOMPARE(wordsOf(pdf, QStringLiteral("Alpha")).size(), 1);
    QVERIFY(inside(wordsOf(pdf, QStringLiteral("Alpha"), 1).value(0).box,
                   onPage(QRect(90, 90, 3000, 270), 1000)));
    // The rest of the detail goes on under the second page's header.
    const QList<PdfText::Word> omega = wordsOf(pdf, QStringLiteral("Omega"));
    QCOMPARE(omega.size(), 1);
    QCOMPARE(omega[0].page, 2);
    // In the detail it stands at Room + 1000. Room went to the first page, so 1000 is left,
    // counted from the end of the second header, which is 1000 high.
    QVERIFY(inside(omega[0].box, onPage(QRect(90, 1000, 3000, 270), 1000)));
    // No word may stand in the margin. The width asked about is one Tolerance less, so that a word
    // right at its edge is not counted.
    QVERIFY(pdf.inMargin(Margin / 20.0 - Tolerance).isEmpty());
}

void TestReport::textsInTheirBoxes_data() {
    // Held as a plain int in the table and turned back into Qt::Alignment where the style is made.
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shrink");
    // The three short texts are single words, so the box of the first word is that of the whole
    // text and shows its alignment.
    QTest::newRow("left") << int(Qt::AlignLeft) << "Left" << false;
    QTest::newRow("centre") << int(Qt::AlignHCenter) << "Centre" << false;
    QTest::newRow("right") << int(Qt::AlignRight) << "Right" << false;
    // Far longer than its box: wraps, and what does not fit is cut off.
    QTest::newRow("long") << int(Qt::AlignLeft) << QString("Word ").repeated(300).trimmed()
                          << false;
    // Unless it is to shrink: then every word prints, smaller.
    QTest::newRow("long, shrinking")
        << int(Qt::AlignLeft) << QString("Word ").repeated(60).trimmed() << true;
}

void TestReport::textsInTheirBoxes() {
    QFETCH(int, alignment);
    QFETCH(QString, text);
    QFETCH(bool, shrink);
    Report report(QStringLiteral("arbox"), QString(), QStringLiteral("Boxes"));
    // The same 400 is passed to onPage below, since the detail starts where the header ends.
    report.pageHeader().setHeight(400);
    report.detail().setHeight(2000);
    // In points 144 wide and 27 high, small enough for the long texts to overflow.
    const QRect box(1440, 720, 2880, 540);
    ReportTextStyle textStyle = style(10, Qt::Alignment(alignment), true);
    textStyle.shrinkToFit = shrink;
    report.detail().add<ReportLabel>(QStringLiteral("Label1"), box, text, textStyle);
    // A hidden control placed below the box. Were it printed, its text would be found, and it
    // would also lie outside the box that the words are checked against.
    report.detail()
        .add<ReportLabel>(QStringLiteral("Hidden"), QRect(1440, 1440, 2880, 270),
                          QStringLiteral("Invisible"), style(10))
        .setVisible(false);
    report.prepare();
    const QString path =
        m_dir.filePath(QStringLiteral("box-%1.pdf").arg(alignment) + QString::number(text.size()));
    report.writePdf(path);
    const PdfText pdf = PdfText::read(path);
    QVERIFY2(pdf.ok, qPrintable(pdf.error));
    QVERIFY(!pdf.texts().contains(QStringLiteral("Invisible")));
    const QRectF page = onPage(box, 400);
    // Without this a PDF with no text would pass the loop below, which would have nothing to
    // check.
    QVERIFY(!pdf.words.isEmpty());
    for (const PdfText::Word& word : pdf.words)
        QVERIFY2(inside(word.box, page), qPrintable(word.text));
    // The text is "Word" 60 times, so a count of 60 means that no word was cut off.
    if (shrink) {
        QCOMPARE(pdf.words.size(), 60);
        return;
    }
    // Of the table's rows without shrinking, this picks the long one: 300 words of four letters
    // with blanks between are 1499 characters.
    if (text.size() > 100) {
        // Two lines of 10 points fit in 27 points; the rest is not printed.
        QVERIFY(pdf.words.size() > 4);
        QVERIFY(pdf.words.size() < 300);
        return;
    }
    const QRectF word = pdf.words.first().box;
    QCOMPARE(pdf.words.first().text, text);
    // Each alignment is checked at the edge or centre it fixes; the other edge depends on the
    // width of the word.
    if (alignment == Qt::AlignLeft)
        QVERIFY(qAbs(word.left() - page.left()) <= Tolerance);
    else if (alignment == Qt::AlignRight)
        QVERIFY(qAbs(word.right() - page.right()) <= Tolerance);
    else
        QVERIFY(qAbs(word.center().x() - page.center().x()) <= Tolerance);
    // The styles give a horizontal alignment alone, and the text then starts at the top of its
    // box.
    QVERIFY(qAbs(word.top() - page.top()) <= Tolerance);
}

void TestReport::fieldFormats_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("printed");
    QTest::newRow("price") << "1234.5"
                           << "$#,##0.00"
                           << "$1,234.50";
    // 0.125 is held exactly in binary, so this is a true tie: it goes away from zero to 0.13,
    // where rounding to even would give 0.12.
    QTest::newRow("half away") << "0.125"
                               << "$#,##0.00"
                               << "$0.13";
    // A # shows no digit for a leading zero, so with no 0 in the format nothing is left but the
    // dollar sign.
    QTest::newRow("zero whole dollars") << "0"
                                        << "$#,###"
                                        << "$";
    // The minus goes before the dollar sign, and the two zeros of the format fill 12.5 up to
    // 12.50.
    QTest::newRow("negative cents") << "-12.5"
                                    << "$#,###.00"
                                    << "-$12.50";
    // The # drops the zero before the point, while the zeros after it keep both decimals.
    QTest::newRow("below one") << "0.5"
                               << "###.00"
                               << ".50";
    // Blanks around a number do not stop it from being read as one.
    QTest::newRow("blanks around") << " 7 "
                                   << "$#,###"
                                   << "$7";
    // An empty text stays empty rather than printing as $0.00, so a value that is missing does not
    // look like zero.
    QTest::newRow("empty") << ""
                           << "$#,##0.00"
                           << "";
    QTest::newRow("not a number") << "n/a"
                                  << "$#,##0.00"
                                  << "n/a";
    // The whole text has to be a number. Formatting the leading 12 would lose the unit, so the
    // text prints as it is.
    QTest::newRow("leading number only") << "12 ft"
                                         << "$#,##0.00"
                                         << "12 ft";
    QTest::newRow("no format") << "1234.5"
                               << ""
                               << "1234.5";
}

void TestReport::fieldFormats() {
    QFETCH(QString, text);
    QFETCH(QString, format);
    QFETCH(QString, printed);
    // A field needs no report or section to format its text, so it is tested alone.
    ReportField field(QStringLiteral("Field1"), QRect(0, 0, 1000, 270), format);
    field.setText(text);
    QCOMPARE(field.printedText(), printed);
    // Formatting happens on the way out: the text that was set is kept unchanged.
    QCOMPARE(field.text(), text);
}

void TestReport::tableChartPictureAndLine() {
    Report report(QStringLiteral("arparts"), QString(), QStringLiteral("Parts"));
    report.pageHeader().setHeight(300);
    ReportSection& detail = report.detail();
    detail.setHeight(9000);
    detail.add<ReportLine>(QStringLiteral("Line1"), QLine(0, 0, 11340, 0));
    ReportChart& chart =
        detail.add<ReportChart>(QStringLiteral("MSChart1"), QRect(1440, 300, 8640, 5400));
    chart.chart().setTitle(QStringLiteral("Charted"));
    // Columns, rows and the current cell have to be set before the labels and data, as in any
    // Chart.
    chart.chart().setColumnCount(1);
    chart.chart().setRowCount(2);
    for (int row = 1; row <= 2; ++row) {
        chart.chart().setRow(row);
        chart.chart().setColumn(1);
        chart.chart().setRowLabel(QStringLiteral("Cat%1").arg(row));
        chart.chart().setData(QString::number(row * 10));
    }
    // The height is three rows of 225. The two columns add up to 3000 twips, 100 more than the
    // width given here, and the checks below count on the second keeping its full 2000.
    ReportTable& table =
        detail.add<ReportTable>(QStringLiteral("Grid"), QRect(4230, 6000, 2900, 675), style(8));
    table.setCols(2);
    table.setRows(3);
    table.setColWidth(0, 1000);
    table.setColWidth(1, 2000);
    table.setRowHeight(225);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) {
            table.setText(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
            table.setAlignment(r, c, Qt::AlignHCenter);
        }
    // 40 by 30 has the same proportions as its box of 1440 by 1080, so it fits without being
    // cropped or distorted.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    detail.add<ReportPicture>(QStringLiteral("Image1"), QRect(180, 7000, 1440, 1080))
        .setPicture(image);
    QCOMPARE(table.rowHeight(0), 225);
    // Three rows are numbered 0 to 2, so row 3 is refused with an Error instead of making the
    // table larger.
    QVERIFY_THROWS_EXCEPTION(Error, table.setText(3, 0, QString()));

    report.prepare();
    const QString path = m_dir.filePath(QStringLiteral("parts.pdf"));
    report.writePdf(path);
    const PdfText pdf = PdfText::read(path);
    QVERIFY2(pdf.ok, qPrintable(pdf.error));
    QCOMPARE(pdf.pages, 1);
    // The chart is drawn as vectors: its texts are text, inside its box.
    const QRectF chartBox = onPage(QRect(1440, 300, 8640, 5400), 300);
    for (const char* text : {"Charted", "Cat1", "Cat2"}) {
        const QList<PdfText::Word> words = wordsOf(pdf, QString::fromLatin1(text));
        // Found once each, as text. A chart printed as a picture would leave no words to find.
        QCOMPARE(words.size(), 1);
        QVERIFY(inside(words[0].box, chartBox));
    }
    // Each cell's text is centred in its cell.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) {
            const QList<PdfText::Word> words = wordsOf(pdf, QStringLiteral("r%1c%2").arg(r).arg(c));
            QCOMPARE(words.size(), 1);
            // Cell row 2, column 1 starts at 4230 + 1000 = 5230 and 6000 + 2 * 225 = 6450 and is
            // 2000 by 225 twips, in a detail that begins 300 down.
            const QRectF cell =
                onPage(QRect(4230 + (c ? 1000 : 0), 6000 + 225 * r, c ? 2000 : 1000, 225), 300);
            QVERIFY(inside(words[0].box, cell));
            QVERIFY(qAbs(words[0].box.center().x() - cell.center().x()) <= Tolerance);
        }
    // The poppler tool pdfimages lists the pictures held in a PDF: two heading lines, then one
    // line for each.
    const ExternalTool images =
        ExternalTool::run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    QVERIFY2(images.ok(), qPrintable(images.report()));
    // Three lines are thus exactly one picture, Image1, which confirms that the chart was not put
    // in as a bitmap.
    QCOMPARE(QString::fromUtf8(images.out).trimmed().split(QLatin1Char('\n')).size(), 3);
}

void TestReport::printerDialog() {
    TallReport tall;
    tall.report.prepare();
    // Answers the dialogs in place of a user. An answer has to be set up before the call that
    // opens the dialog, since that call waits for it.
    ScriptedDialogs dialogs;
    // A cancel prints nothing.
    dialogs.expectPrinter(false);
    QVERIFY(!tall.report.print());
    const QString path = m_dir.filePath(QStringLiteral("printed.pdf"));
    // The accepted dialog directs the output to a file, so what was printed can be read back like
    // any PDF.
    dialogs.expectPrinter(true, path);
    QVERIFY(tall.report.print());
    // The dialog names the document, not the preview title, which is "Tall preview".
    QCOMPARE(dialogs.prompts().last().text, QStringLiteral("Tall document"));
    const PdfText pdf = PdfText::read(path);
    QVERIFY2(pdf.ok, qPrintable(pdf.error));
    QCOMPARE(pdf.pages, 2);
    QCOMPARE(pdf.pageSizes.first(), QSizeF(612, 792));
    // Printing again raises no event: the pages were prepared.
    QCOMPARE(tall.headerEvents, 2);
}

void TestReport::previewWindow() {
    TallReport tall;
    tall.report.prepare();
    // A QPointer turns null when the dialog is deleted, which the end of this test waits for.
    QPointer<QPrintPreviewDialog> dialog = tall.report.preview();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Tall preview"));
    QCOMPARE(dialog->objectName(), QStringLiteral("artall"));
    QVERIFY(dialog->isVisible());
    // preview() returns while the window is open, so the test can go on and look at it.
    QVERIFY(!dialog->isModal());
    auto* widget = dialog->findChild<QPrintPreviewWidget*>();
    QVERIFY(widget);
    // The preview may lay out its pages after it is shown, so the count is tried again while
    // events are handled.
    QTRY_COMPARE(widget->pageCount(), 2);
    // Showing the prepared pages raises no header event beyond the two of prepare().
    QCOMPARE(tall.headerEvents, 2);
    dialog->close();
    // Closing also deletes the window, but possibly not before the event loop runs again, hence
    // the waiting check.
    QTRY_VERIFY(!dialog);
}

void TestReport::unwritableFile() {
    TallReport tall;
    tall.report.prepare();
    const QString path = m_dir.filePath(QStringLiteral("no-such-folder/out.pdf"));
    // Caught by hand because the number and text of the error are checked too. QFAIL returns from
    // the test rather than throwing, so the handler below does not see it.
    try {
        tall.report.writePdf(path);
        QFAIL("no failure");
    } catch (const Error& error) {
        QCOMPARE(error.number(), ErrorNumber::PrinterError);
        // The message has to name both the file and the reason the system gave, so that a user can
        // act on it.
        QVERIFY2(error.description().contains(path), qPrintable(error.description()));
        QVERIFY2(error.description().contains(QStringLiteral("No such file")),
                 qPrintable(error.description()));
    }
    // Printed from the preview's own button, the failure is told and goes no further.
    ScriptedDialogs dialogs;
    QPointer<QPrintPreviewDialog> dialog = tall.report.preview();
    QVERIFY(dialog);
    // Takes the place of the preview's own printer and points at the same file in a folder that
    // does not exist.
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    dialogs.expectMessage(QStringLiteral("Cannot write %1: No such file or directory").arg(path));
    // This signal is what the preview sends to have the pages painted. An exception must not leave
    // a slot into Qt's event handling, so here the failure has to end in a message, not in a
    // throw.
    emit dialog->paintRequested(&printer);
    QVERIFY_ANSWERED(dialogs);
    dialog->close();
}

void TestReport::controlsByName() {
    Report report(QStringLiteral("arnames"), QString(), QString());
    ReportSection& detail = report.detail();
    detail.add<ReportLabel>(QStringLiteral("Label1"), QRect(0, 0, 100, 100));
    detail.add<ReportField>(QStringLiteral("Field1"), QRect(0, 200, 100, 100));
    // Names come in the order in which the controls were added.
    QCOMPARE(detail.names(), (QStringList{"Label1", "Field1"}));
    // A name can be used once in a section; adding it again throws. The next two lines throw as
    // well, for a control of another kind and for an unknown name.
    QVERIFY_THROWS_EXCEPTION(Error, detail.add<ReportLabel>(QStringLiteral("Label1"), QRect()));
    QVERIFY_THROWS_EXCEPTION(Error, detail.table(QStringLiteral("Label1")));
    QVERIFY_THROWS_EXCEPTION(Error, detail.label(QStringLiteral("Label9")));
    // A field is a label too.
    QCOMPARE(&detail.label(QStringLiteral("Field1")), &detail.field(QStringLiteral("Field1")));
    // The detail grows to its lowest visible control.
    detail.setHeight(150);
    // Field1 starts at 200 and is 100 high, so it ends at 300, below the 150 that was set.
    QCOMPARE(detail.grownHeight(), 300);
    // Once it is hidden, the lowest visible control is Label1, ending at 100. That is less than
    // 150, so the set height holds: the detail grows but does not shrink.
    detail.field(QStringLiteral("Field1")).setVisible(false);
    QCOMPARE(detail.grownHeight(), 150);
}

// The preview and the dialogs are widgets and need the application object that this main creates.
// As in other tests with their class in the source file, the moc output has to follow the class.
QTEST_MAIN(TestReport)
#include "tst_report.moc"
