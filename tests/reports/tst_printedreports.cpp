// The seven printed reports of the four-system job, calculated and ROI-calculated, printed to
// PDF through the printer dialog's answer and read back with poppler: one Letter page titled
// with the document name, Liberation Sans faces only, and each fixture text inside its control's
// box, aligned as the control says. The ROI report's preview window and the print buttons'
// cancel.
#include "PrintedJobWindow.h"
#include "fixtures/PdfText.h"
#include "form/CostBox.h"
#include "form/FuelCombo.h"
#include "form/MainWindowProcedures.h"
#include "form/OptBox.h"
#include "platform/report/ReportPrinter.h"
#include "reports/arcROI.h"
#include "shell/WindowRegistry.h"

#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvalith;

namespace {
// Slack for word boxes against control boxes, both in points. One point is 20 twips, so a control
// may be 20 twips off its place before a comparison fails.
constexpr double Tolerance = 1; // point
// Decides which edge of the found words is compared with the box: left edges, right edges or the
// two centres.
enum class Align { Left, Centre, Right };
// Selects the expected texts and some of their boxes. Standard has the narrower title and company
// boxes, Roi moves its right-hand block and has no design conditions, and Hours has the short
// header without consultant or company phone.
enum class Form { Standard, HeatLoss, Roi, Hours };

// One row of the report table. Heights and places are in twips; headerHeight is also where the
// design conditions begin, and footerHeight is measured up from the bottom of the printable page.
struct ReportCase {
    int button; // vbt1 index; -1: printed from its object (the button previews it)
    QString name;
    // Expected as the printer dialog's text and as the PDF's title. It can differ from the heading
    // on the page, which is in title: "Cost per Bin" is headed "Fuel Cost per Bin".
    QString documentName;
    QString title;
    Form form;
    int headerHeight;
    int footerHeight;
    QPoint notice; // the footer notice's place
};

// A text expected on the page: inside the box (twips from its section's top left) and aligned.
struct Placed {
    // Compared word by word, so the number of blanks between words doesn't matter, but spelling
    // and punctuation do.
    QString text;
    QRect box;
    int sectionTop; // twips below the top margin
    Align align;
};

// Turns a box in twips within its section into points on the page: margin and section top are
// added first, then all is divided by 20. A box 1800 by 270 twips becomes 90 by 13.5 points.
QRectF onPage(const Placed& p) {
    constexpr int M = ReportPrinter::Margin;
    return QRectF((M + p.box.left()) / 20.0, (M + p.sectionTop + p.box.top()) / 20.0,
                  p.box.width() / 20.0, p.box.height() / 20.0);
}

// The words of the text one after another on the page, as one box: of the places it is found,
// the one nearest to where it belongs; empty when not found.
QRectF find(const PdfText& pdf, const QString& text, const QRectF& near) {
    // Dropping empty parts lets "Dayton  OH  45402", with its double blanks, match three separate
    // words. A text that is empty or all blanks has no parts and comes back as not found.
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QRectF best;
    // The words must follow one another directly in the PDF's word order; a text with another word
    // in between isn't found.
    for (qsizetype i = 0; i + parts.size() <= pdf.words.size(); ++i) {
        QRectF box;
        bool all = true;
        for (qsizetype k = 0; k < parts.size() && all; ++k) {
            all = pdf.words[i + k].text == parts[k];
            // The first word starts the box and later ones widen it, so a text wrapped to a second
            // line comes back as a box spanning both lines and can fail the containment check.
            box = box.isNull() ? pdf.words[i + k].box : box.united(pdf.words[i + k].box);
        }
        // A text may stand on the page more than once. Measuring from top left corner to top left
        // corner picks the copy belonging to this control, so another copy elsewhere can't fail
        // the check.
        const auto distance = [&near](const QRectF& r) {
            return (r.topLeft() - near.topLeft()).manhattanLength();
        };
        if (all && (best.isNull() || distance(box) < distance(best)))
            best = box;
    }
    return best;
}

} // namespace

// Lets a ReportCase travel through the test table's columns and QFETCH. The macro specialises a Qt
// template, so it has to stay outside the anonymous namespace and after the complete type.
Q_DECLARE_METATYPE(ReportCase)

class PrintedReportsTest : public QObject {
    Q_OBJECT
private slots:
    void onePageEachTextInItsBox_data();
    void onePageEachTextInItsBox();
    // Qt Test finds a slot's rows by the "_data" suffix, so each test needing the seven reports
    // has its own forwarding function.
    void companyNameWhole_data() { onePageEachTextInItsBox_data(); }
    void companyNameWhole();
    void widePricesWhole_data();
    void widePricesWhole();
    void roiReportWithNothingBehindIt();
    void roiPreviewWindow();
    void cancelledPrinterPrintsNothing();
    void unwritableFileIsNamed();

private:
    // The first two entries are the title and the company name, in that order; companyNameWhole
    // takes the company by its position.
    QList<Placed> expected(const ReportCase& r, PrintedJobWindow& w);
    // Shared by all tests of the object and removed with it. The tests add their own endings to
    // the file names, as in "arcloss.pdf" and "arcloss-company.pdf", so none reads a PDF left by
    // another.
    QTemporaryDir m_dir;
};

// The seven rows also serve companyNameWhole and widePricesWhole, so a new report added here is
// tested by all three.
void PrintedReportsTest::onePageEachTextInItsBox_data() {
    QTest::addColumn<ReportCase>("report");
    const QPoint usual(450, 180);
    QTest::newRow("arcloss") << ReportCase{3,
                                           "arcloss",
                                           "Heat Loss at Design Conditions",
                                           "Heat Loss at Design Conditions",
                                           Form::HeatLoss,
                                           2790,
                                           945,
                                           QPoint(495, 210)};
    QTest::newRow("archartE") << ReportCase{4,
                                            "archartE",
                                            "Estimated Annual Cost Comparison",
                                            "Estimated Annual Cost Comparison",
                                            Form::Standard,
                                            2820,
                                            885,
                                            usual};
    QTest::newRow("arcophours") << ReportCase{8,
                                              "arcophours",
                                              "Estimated Annual Operating Hours",
                                              "Estimated Annual Operating Hours",
                                              Form::Standard,
                                              2790,
                                              855,
                                              usual};
    QTest::newRow("archours") << ReportCase{9,
                                            "archours",
                                            "Hours Recorded In Temperature Bins",
                                            "Hours Recorded In Temperature Bins",
                                            Form::Hours,
                                            1665,
                                            990,
                                            usual};
    QTest::newRow("arMBTUH") << ReportCase{
        12, "arMBTUH", "Cost per MBTUH", "Cost per MBTUH", Form::Standard, 2790, 855, usual};
    // The footer notice sits lower here, at 450 twips, because this report's footer opens with a
    // sentence about fan costs.
    QTest::newRow("arCostPerBin") << ReportCase{
        14,   "arCostPerBin", "Cost per Bin",  "Fuel Cost per Bin", Form::Standard,
        2790, 1050,           QPoint(450, 450)};
    // The ROI button opens a preview, so index -1 has print() go to the report itself.
    QTest::newRow("arcROI") << ReportCase{-1,
                                          "arcROI",
                                          "Estimated Return on Investment",
                                          "Estimated Return on Investment",
                                          Form::Roi,
                                          2790,
                                          960,
                                          usual};
}

// Lists what the page must show. Fixture texts are literals; texts a test may change, such as the
// company name and the prices, are read from the window, so the window must still hold what was
// printed.
QList<Placed> PrintedReportsTest::expected(const ReportCase& r, PrintedJobWindow& w) {
    const bool wide = r.form != Form::Standard;
    const int shift = r.form == Form::Roi ? 90 : 0; // the ROI report's right-hand block
    const QString company = w.company().companyBlock().value(0);
    QList<Placed> cases{
        {r.title, wide ? QRect(2970, 90, 5580, 360) : QRect(2790, 90, 5940, 360), 0, Align::Centre},
        {company,
         r.form == Form::Standard ? QRect(6660, 630, 4590, 270)
                                  : QRect(r.form == Form::Roi ? 6210 : 6390, 630, 5040, 360),
         0, Align::Centre},
        {QStringLiteral("100 Sample Street"), QRect(6660 - shift, 990, 4590, 270), 0,
         Align::Centre},
        {QStringLiteral("Columbus  OH  43215"), QRect(7650 - shift, 1350, 2610, 270), 0,
         Align::Centre},
        {QStringLiteral("Customer:"), QRect(90, 630, 1800, 270), 0, Align::Right},
        {QStringLiteral("Pat Sample"), QRect(1980, 630, 3690, 270), 0, Align::Left},
    };
    // The footer is fixed to the bottom of the printable page, so a taller one starts higher: 1050
    // twips for arCostPerBin begins 195 twips above the 855 of arMBTUH.
    const int footerTop = ReportPrinter::PrintableHeight - r.footerHeight;
    // Only the notice's opening words are looked for, which fixes where it starts; the rest of its
    // wording isn't compared.
    cases.append({QStringLiteral("This printout is to be used"), QRect(r.notice, QSize(10530, 540)),
                  footerTop, Align::Left});
    if (r.name == QLatin1String("arCostPerBin"))
        cases.append({QStringLiteral("This data does not reflect fan operating costs."),
                      QRect(450, 90, 10530, 540), footerTop, Align::Left});
    // The hours report prints the proposal number and date on the left, where the other forms have
    // the customer's address.
    if (r.form == Form::Hours) {
        cases.append({QStringLiteral("Proposal#:"), QRect(450, 990, 1440, 270), 0, Align::Right});
        cases.append({QStringLiteral("J-1042"), QRect(1980, 990, 2340, 270), 0, Align::Left});
        cases.append({QStringLiteral("03/05/2024"), QRect(1980, 1350, 1260, 270), 0, Align::Left});
    } else {
        cases.append({QStringLiteral("Address:"), QRect(90, 990, 1800, 270), 0, Align::Right});
        cases.append({QStringLiteral("12 Elm Road"), QRect(1980, 990, 3690, 270), 0, Align::Left});
        cases.append(
            {QStringLiteral("Dayton  OH  45402"), QRect(1980, 1710, 3690, 270), 0, Align::Left});
        cases.append(
            {QStringLiteral("(937) 555-0111"), QRect(1980, 2430, 3690, 270), 0, Align::Left});
        cases.append(
            {QStringLiteral("Phone:"), QRect(7380 - shift, 1980, 1440, 270), 0, Align::Right});
        // The company's phone beside "Phone:", not the customer's.
        cases.append({QStringLiteral("(614) 555-0100"), QRect(9000 - shift, 1980, 2340, 270), 0,
                      Align::Left});
        // The right-hand block stands 90 twips further left on the ROI report, so this box starts
        // at 8910 there and at 9000 elsewhere.
        cases.append({QStringLiteral("Lee Consultant"), QRect(9000 - shift, 1710, 2340, 270), 0,
                      Align::Left});
        cases.append(
            {QStringLiteral("J-1042"), QRect(9000 - shift, 2250, 2340, 270), 0, Align::Left});
        cases.append(
            {QStringLiteral("03/05/2024"), QRect(9000 - shift, 2520, 1260, 270), 0, Align::Left});
    }
    // The design conditions belong to the section directly below the page header, so their boxes
    // count from the header's height.
    if (r.form != Form::Roi) {
        const int top = r.headerHeight;
        cases.append({QStringLiteral("Design Conditions for:"), QRect(90, 90, 2160, 270), top,
                      Align::Right});
        cases.append({w.c().cmbbindata(0)->text() + "  " + w.c().cmbbindata(1)->text(),
                      QRect(2340, 90, 2700, 270), top, Align::Left});
        cases.append({w.c().fpdopt(OptBox::HeatLossCorrected)->text(), QRect(1260, 450, 1350, 270),
                      top, Align::Left});
        cases.append({w.c().fpdopt(OptBox::HeatingDesign)->text(), QRect(4770, 450, 1350, 270), top,
                      Align::Left});
        cases.append({w.c().fpdopt(OptBox::CoolingDesign)->text(), QRect(4770, 810, 1350, 270), top,
                      Align::Left});
        cases.append(
            {QStringLiteral("Natural Gas"), QRect(8730, 90, 1620, 270), top, Align::Right});
        // Formats the screen's value with the program's own currency text, so the check follows
        // the fixture's prices instead of repeating them.
        const auto price = [&](int box) {
            return numbers::currencyText(w.c().fpccost(box)->value());
        };
        // This field and the next are the ones that widePricesWhole fills with longer amounts.
        cases.append({price(16), QRect(8370, 90, 720, 270), top, Align::Left});
        cases.append({price(1), QRect(10530, 90, 720, 270), top, Align::Left});
        cases.append({price(3), QRect(10530, 810, 720, 270), top, Align::Left});
    }
    return cases;
}

// Prints one report and checks the document as a whole first (pages, size, title, fonts, margins),
// then each expected text by place and alignment.
void PrintedReportsTest::onePageEachTextInItsBox() {
    QFETCH(ReportCase, report);
    PrintedJobWindow w;
    QVERIFY(w.ready());
    const QString path = m_dir.filePath(report.name + QStringLiteral(".pdf"));
    // The answer has to be queued before print(), which opens the dialog and takes it from the
    // queue.
    w.dialogs().expectPrinter(true, path);
    QVERIFY(w.print(report.button));
    QVERIFY_ANSWERED(w.dialogs());
    QCOMPARE(w.dialogs().prompts().last().text, report.documentName);

    const PdfText pdf = PdfText::read(path);
    QVERIFY2(pdf.ok, qPrintable(pdf.error));
    QCOMPARE(pdf.pages, 1);
    // Letter, 8.5 by 11 inches at 72 points an inch.
    QCOMPARE(pdf.pageSizes.first(), QSizeF(612, 792));
    QCOMPARE(pdf.title, report.documentName);
    const QStringList fonts = PdfText::fonts(path);
    // Without this an empty font list would pass the loop below unchecked.
    QVERIFY(!fonts.isEmpty());
    // Matched by part of the name because an embedded subset carries a tag in front of the font's
    // name.
    for (const QString& font : fonts)
        QVERIFY2(font.contains(QLatin1String("LiberationSans")), qPrintable(font));
    QVERIFY(pdf.inMargin(ReportPrinter::Margin / 20.0 - Tolerance).isEmpty());

    for (const Placed& p : expected(report, w)) {
        const QRectF box = onPage(p);
        const QRectF word = find(pdf, p.text, box);
        // Checked before the geometry, because an empty rectangle would give measurements that
        // hide the real cause: the text isn't on the page.
        QVERIFY2(!word.isNull(), qPrintable(p.text));
        // The failure message gives the words' box and then the control's box, both in points.
        const QString where = QStringLiteral("%1: %2,%3 %4x%5 in %6,%7 %8x%9")
                                  .arg(p.text)
                                  .arg(word.x())
                                  .arg(word.y())
                                  .arg(word.width())
                                  .arg(word.height())
                                  .arg(box.x())
                                  .arg(box.y())
                                  .arg(box.width())
                                  .arg(box.height());
        QVERIFY2(box.adjusted(-Tolerance, -Tolerance, Tolerance, Tolerance).contains(word),
                 qPrintable(where));
        // Texts start at the top of their control, so a line centred or sunk in a taller box fails
        // even though it is inside.
        QVERIFY2(qAbs(word.top() - box.top()) <= Tolerance, qPrintable(where));
        // Being inside the box isn't enough: a left-aligned "Customer:" would fit its
        // right-aligned control too, so the edge or centre named by the alignment is compared as
        // well.
        if (p.align == Align::Left)
            QVERIFY2(qAbs(word.left() - box.left()) <= Tolerance, qPrintable(where));
        else if (p.align == Align::Right)
            QVERIFY2(qAbs(word.right() - box.right()) <= Tolerance, qPrintable(where));
        else
            QVERIFY2(qAbs(word.center().x() - box.center().x()) <= Tolerance, qPrintable(where));
    }
    // texts() is a list of single words, so these are looked up as whole words, punctuation
    // included.
    if (report.form == Form::Hours) {
        // No consultant and no company phone; the customer's address is hidden.
        for (const char* absent : {"Lee", "(614)", "Phone:", "Elm", "City,"})
            QVERIFY2(!pdf.texts().contains(QString::fromLatin1(absent)), absent);
    }
    // When the variable names a folder, a copy of each PDF is kept there for looking at.
    const QString keep = qEnvironmentVariable("CORVALITH_SCREENSHOTS");
    if (!keep.isEmpty()) {
        // QFile::copy doesn't overwrite, so the copy of an earlier run has to go first. The result
        // is ignored because there may be none.
        QFile::remove(keep + "/" + report.name + ".pdf");
        QVERIFY(QFile::copy(path, keep + "/" + report.name + ".pdf"));
    }
}

// A name longer than the wide forms' line, with a semicolon, quotes and letters beyond ASCII,
// saved in company setup: whole, on one line of its box.
void PrintedReportsTest::companyNameWhole() {
    QFETCH(ReportCase, report);
    PrintedJobWindow w;
    QVERIFY(w.ready());
    const QString name = QStringLiteral("Brücke & Söhne \"Comfort\" HVAC; O'Malley's");
    w.company().txtcust(0)->setText(name);
    // Queued before the click, since saving the company setup raises this message.
    w.dialogs().expectMessage(QStringLiteral("Database Updated"));
    w.company().vbtsetup(0)->click();
    const QString path = m_dir.filePath(report.name + QStringLiteral("-company.pdf"));
    w.dialogs().expectPrinter(true, path);
    QVERIFY(w.print(report.button));
    QVERIFY_ANSWERED(w.dialogs());

    const PdfText pdf = PdfText::read(path);
    QVERIFY2(pdf.ok, qPrintable(pdf.error));
    // Entry 1 is the company name; the comparison after it also proves that the window now holds
    // the name just saved.
    const Placed placed = expected(report, w).at(1);
    QCOMPARE(placed.text, name);
    const QRectF box = onPage(placed);
    const QRectF words = find(pdf, name, box);
    QVERIFY2(!words.isNull(), qPrintable(pdf.texts().join(QLatin1Char(' '))));
    QVERIFY(box.adjusted(-Tolerance, -Tolerance, Tolerance, Tolerance).contains(words));
    QVERIFY(qAbs(words.center().x() - box.center().x()) <= Tolerance);
}

// Before any ROI "Calculate" the page says there is no ROI, not "$.00", "%" and "Yrs."; a
// slot with neither a unit nor a furnace prints as no system and no comparison.
void PrintedReportsTest::roiReportWithNothingBehindIt() {
    // Must be on the page in the first half of the test and must be gone in the second, where an
    // ROI has been calculated.
    const QString note = QStringLiteral("No return on investment has been calculated.");
    {
        PrintedJobWindow w;
        QVERIFY(w.load());
        // Marks all three comparisons as wanted, so the note appears for lack of figures and not
        // because no comparison was chosen.
        for (int n = 1; n <= 3; ++n)
            w.s().comparisons.setCell(5, n, QStringLiteral("1"));
        const QString path = m_dir.filePath(QStringLiteral("roi-uncalculated.pdf"));
        w.dialogs().expectPrinter(true, path);
        QVERIFY(w.print(-1));
        const PdfText pdf = PdfText::read(path);
        QVERIFY2(pdf.ok, qPrintable(pdf.error));
        // Joined with blanks so that the note, which runs over several words, can be searched as
        // one string.
        const QString text = pdf.texts().join(QLatin1Char(' '));
        QVERIFY2(text.contains(note), qPrintable(text));
        for (const char* placeholder : {"$.00", "Yrs.", "Savings", "Comparison I"})
            QVERIFY2(!pdf.texts().contains(QString::fromLatin1(placeholder)), placeholder);
        // Only the chart's axis title carries a percent sign.
        QCOMPARE(pdf.texts().count(QStringLiteral("%")), 1);
    }
    PrintedJobWindow w;
    QVERIFY(w.ready());
    // Zero costs and "None" for both unit and furnace together make System II an empty slot.
    w.setCosts(PrintedJobWindow::SystemII, "0", "0", "0", "0");
    w.s().records.setField(FuelCombo::OutdoorType, PrintedJobWindow::SystemII,
                           QStringLiteral("None"));
    w.s().records.setField(FuelCombo::IndoorFuel, PrintedJobWindow::SystemII,
                           QStringLiteral("None"));
    // Written past the editor, the records stand for a job whose figures these are.
    w.body.context().main().jobFiguresShown();
    // The calculation is expected to tell the user about the empty slot, so the answer is queued
    // before the button is clicked.
    w.dialogs().expectMessage(QStringLiteral(
        "System II has no unit and no furnace: Comparison 2 has no savings, ROI or payback."));
    w.c().vbt1(0)->click();
    const QString path = m_dir.filePath(QStringLiteral("roi-empty-slot.pdf"));
    w.dialogs().expectPrinter(true, path);
    QVERIFY(w.print(-1));
    QVERIFY_ANSWERED(w.dialogs());
    const PdfText pdf = PdfText::read(path);
    QVERIFY2(pdf.ok, qPrintable(pdf.error));
    const QString text = pdf.texts().join(QLatin1Char(' '));
    QVERIFY2(!text.contains(note), qPrintable(text));
    // The blank after the numeral matters: "Comparison I " isn't part of "Comparison II " or
    // "Comparison III ", so each comparison is found on its own.
    QVERIFY2(text.contains(QLatin1String("Comparison I ")) &&
                 text.contains(QLatin1String("Comparison III ")),
             qPrintable(text));
    for (const char* absent : {"System II:", "Comparison II ", "Comparison II ROI"})
        QVERIFY2(!text.contains(QLatin1String(absent)), qPrintable(absent + (": " + text)));
}

void PrintedReportsTest::widePricesWhole_data() {
    onePageEachTextInItsBox_data();
}

// A price wider than its half-inch field, in the block's middle and right-hand columns: whole,
// in its field.
void PrintedReportsTest::widePricesWhole() {
    QFETCH(ReportCase, report);
    if (report.form == Form::Roi)
        QSKIP("the ROI report has no design conditions");
    PrintedJobWindow w;
    QVERIFY(w.ready());
    // Both amounts need more room than the usual price, in a field of 720 twips, or 36 points.
    w.c().fpccost(CostBox::WinterElectric)->setValue(1137.38);
    w.c().fpccost(CostBox::NaturalGas)->setValue(91137.38);
    const QString path = m_dir.filePath(report.name + QStringLiteral("-prices.pdf"));
    w.dialogs().expectPrinter(true, path);
    QVERIFY(w.print(report.button));
    QVERIFY_ANSWERED(w.dialogs());

    const PdfText pdf = PdfText::read(path);
    QVERIFY2(pdf.ok, qPrintable(pdf.error));
    const std::pair<QString, QRect> prices[] = {
        {QStringLiteral("$1,137.38"), QRect(8370, 90, 720, 270)},
        {QStringLiteral("$91,137.38"), QRect(10530, 90, 720, 270)}};
    // Only containment is checked here, not the left edge. A price cut short or broken in two
    // wouldn't be found as one word at all.
    for (const auto& [text, field] : prices) {
        const QRectF box = onPage({text, field, report.headerHeight, Align::Left});
        const QRectF words = find(pdf, text, box);
        QVERIFY2(!words.isNull(), qPrintable(text + ": " + pdf.texts().join(QLatin1Char(' '))));
        QVERIFY2(box.adjusted(-Tolerance, -Tolerance, Tolerance, Tolerance).contains(words),
                 qPrintable(text));
    }
}

void PrintedReportsTest::roiPreviewWindow() {
    PrintedJobWindow w;
    QVERIFY(w.ready());
    w.c().vbt1(5)->click();
    // Opening the preview may ask nothing, but a question left without an answer fails the test.
    QVERIFY(w.dialogs().prompts().isEmpty() || w.dialogs().allAnswered());
    // The window is registered under the report's name; the cast gives null when it is absent or
    // of another class.
    auto* preview = qobject_cast<QPrintPreviewDialog*>(
        WindowRegistry::instance().window(QStringLiteral("arcROI")));
    QVERIFY(preview);
    QVERIFY(preview->isVisible());
    QCOMPARE(preview->windowTitle(), QStringLiteral("Corvalith - Estimated ROI"));
    preview->resize(900, 1000);
    // Runs the event loop so that the resized preview is laid out and painted before it is
    // grabbed.
    QTest::qWait(50);
    const QImage picture = preview->grab().toImage();
    QVERIFY(!picture.isNull());
    const QString keep = qEnvironmentVariable("CORVALITH_SCREENSHOTS");
    if (!keep.isEmpty())
        QVERIFY(picture.save(keep + QStringLiteral("/arcROI-preview.png")));
    // Becomes null when the dialog is destroyed. Deletion may come only after close() has
    // returned, so the check retries while events run, and the plain pointer mustn't be used any
    // more.
    QPointer<QPrintPreviewDialog> gone = preview;
    preview->close();
    QTRY_VERIFY(!gone);
}

void PrintedReportsTest::cancelledPrinterPrintsNothing() {
    PrintedJobWindow w;
    QVERIFY(w.ready());
    // Clears the record of calls made so far, so that names holds just the six reports clicked
    // below.
    w.calls = {};
    w.calls.openReports = true;
    // In the order of the buttons clicked below, because the prompts are compared as an ordered
    // list.
    const QStringList names{"Heat Loss at Design Conditions",
                            "Estimated Annual Cost Comparison",
                            "Estimated Annual Operating Hours",
                            "Hours Recorded In Temperature Bins",
                            "Cost per MBTUH",
                            "Cost per Bin"};
    for (qsizetype i = 0; i < names.size(); ++i)
        w.dialogs().expectPrinter(false);
    // Prompts from setting up the window stand before this position and are left out of the
    // comparison.
    const qsizetype before = w.dialogs().prompts().size();
    for (int index : {3, 4, 8, 9, 12, 14})
        w.c().vbt1(index)->click();
    QVERIFY_ANSWERED(w.dialogs());
    QStringList asked;
    for (qsizetype i = before; i < w.dialogs().prompts().size(); ++i)
        asked << w.dialogs().prompts()[i].text;
    // Only the printer dialogs: a cancel says nothing.
    QCOMPARE(asked, names);
    // A cancelled report has still been asked for, so all six are recorded.
    QCOMPARE(w.calls.names, (QStringList{"arcloss", "archartE", "arcophours", "archours", "arMBTUH",
                                         "arCostPerBin"}));
}

void PrintedReportsTest::unwritableFileIsNamed() {
    PrintedJobWindow w;
    QVERIFY(w.ready());
    // The folder doesn't exist, so the PDF can't be created.
    const QString path = m_dir.filePath(QStringLiteral("missing-folder/heat.pdf"));
    w.dialogs().expectPrinter(true, path);
    // The wording is checked afterwards: the message must name the path and give the reason.
    w.dialogs().expectMessage(QString());
    w.c().vbt1(3)->click();
    QVERIFY_ANSWERED(w.dialogs());
    const QString told = w.dialogs().messageTexts().last();
    QVERIFY2(told.contains(path) && told.contains(QLatin1String("No such file")), qPrintable(told));
    // The window is still usable: the next print goes through.
    const QString good = m_dir.filePath(QStringLiteral("heat-again.pdf"));
    w.dialogs().expectPrinter(true, good);
    w.c().vbt1(3)->click();
    QVERIFY(QFile::exists(good));
}

QTEST_MAIN(PrintedReportsTest)
#include "tst_printedreports.moc"
