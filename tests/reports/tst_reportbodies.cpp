// The printed reports' frame and bodies after their events, read from the layouts' controls:
// the company and customer blocks as the boxes hold them, the hours report's header, the display
// unit, the hours table's rows and shares, the money formats, the comparisons shown, the system
// lines, the cost table against the screen's totals and the bars, the heat-loss chart's ends and
// the chart pictures.
#include "PrintedJobWindow.h"
#include "core/Numbers.h"
#include "form/CostBox.h"
#include "form/DataCheck.h"
#include "form/OptBox.h"
#include "form/RoiBox.h"
#include "platform/chart/Chart.h"
#include "platform/report/ReportChart.h"
#include "platform/report/ReportField.h"
#include "platform/report/ReportPicture.h"
#include "platform/report/ReportTable.h"
#include "reports/CostTotals.h"
#include "reports/arMBTUH.h"
#include "reports/arcROI.h"
#include "reports/archartE.h"
#include "reports/archours.h"
#include "reports/arcloss.h"
#include "reports/arcophours.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtTest>

using namespace corvalith;

namespace {
using System = PrintedJobWindow::System;

// A report of the window, prepared.
template <class R> struct Prepared {
    // The report is prepared at once, so a test has to set every box, record and state value
    // before making a Prepared. Nothing is printed; the accessors read the prepared layout.
    explicit Prepared(PrintedJobWindow& w) : report(w.inputs()) { report.prepare(); }
    ReportLabel& header(const char* name) {
        return report.report().pageHeader().label(QString::fromLatin1(name));
    }
    ReportLabel& detail(const char* name) {
        return report.report().detail().label(QString::fromLatin1(name));
    }
    ReportField& field(const char* name) {
        return report.report().detail().field(QString::fromLatin1(name));
    }
    // The text with its format, such as "$1,575". Tests that add amounts up read
    // field(name).text() and turn it into a number.
    QString printed(const char* name) { return field(name).printedText(); }
    Chart& chart() { return report.report().detail().chart(QStringLiteral("MSChart1")).chart(); }
    ReportTable& table() { return report.report().detail().table(QStringLiteral("MSFlexGrid1")); }
    R report;
};

// Chart columns are counted from 1. The list also shows the order and that no left-out column
// remains as a gap.
QStringList columnLabels(const Chart& chart) {
    QStringList labels;
    for (int column = 1; column <= chart.columnCount(); ++column)
        labels << chart.model().columnLabel(column);
    return labels;
}

// Bin hours 100, 110, ... for bins 1 to 30.
void stationHours(MainWindowState& s) {
    for (int bin = 1; bin <= 30; ++bin)
        s.binHours[bin] = 90 + 10 * bin;
}
} // namespace

// Each test makes its own PrintedJobWindow, so changes to boxes and records don't carry over to
// the next.
class ReportBodiesTest : public QObject {
    Q_OBJECT
private slots:
    void emptyCompanyBlock();
    void customerWithANameOnly();
    void textsTakenUnchanged();
    void hoursHeaderHasNoConsultantOrCompanyPhone();
    void celsiusInTheHeaderFahrenheitInTheHoursTable();
    void hoursTable_data();
    void hoursTable();
    void moneyFormats();
    void onlyComparisonTwo();
    void paybackUnticked();
    void systemLines_data();
    void systemLines();
    void costTableAddsUpToTheScreensTotal_data();
    void costTableAddsUpToTheScreensTotal();
    void costTableFollowsTheGraphTicks_data();
    void costTableFollowsTheGraphTicks();
    void graphTypeAndTotalBoxes();
    void heatLossChartEnds_data();
    void heatLossChartEnds();
    void operatingHours();
    void chartPictureThroughTheClipboard();
};

void ReportBodiesTest::emptyCompanyBlock() {
    PrintedJobWindow w;
    QVERIFY(w.load());
    // Clears the whole company block, including the phone in box 6.
    for (int index = 0; index < 9; ++index)
        w.company().txtcust(index)->setText(QString());
    Prepared<archartE> r(w);
    QCOMPARE(r.header("Label26").caption(), QString());
    QCOMPARE(r.header("Label27").caption(), QString());
    // The line joins city, state and zip with two blanks between them, so three empty parts leave
    // four blanks.
    QCOMPARE(r.header("Label28").caption(), QStringLiteral("    "));
    QCOMPARE(r.header("lblproposal").caption(), QString());
}

void ReportBodiesTest::customerWithANameOnly() {
    PrintedJobWindow w;
    QVERIFY(w.load());
    // Only the name is given; the remaining customer boxes are expected to be empty.
    w.customer({"Pat Sample"});
    // Both reports are prepared from the same window, so they can differ only in their own layout
    // and events.
    Prepared<archartE> standard(w);
    Prepared<archours> hours(w);
    for (ReportLabel* name : {&standard.header("Label37"), &hours.header("Label37")})
        QCOMPARE(name->caption(), QStringLiteral("Pat Sample"));
    for (const char* label : {"Label38", "Label39", "Label41", "Label42"}) {
        QCOMPARE(standard.header(label).caption(), QString());
        QCOMPARE(hours.header(label).caption(), QString());
    }
    QCOMPARE(standard.header("Label40").caption(), QStringLiteral("    "));
    QCOMPARE(hours.header("Label40").caption(), QStringLiteral("    "));
    // The captions stay on the standard header even when nothing stands beside them.
    const QList<std::pair<const char*, const char*>> captions{{"Label30", "Address:"},
                                                              {"Label31", "City, State:"},
                                                              {"Label32", "H Phone:"},
                                                              {"Label36", "W Phone:"}};
    for (const auto& [label, caption] : captions) {
        QCOMPARE(standard.header(label).caption(), QString::fromLatin1(caption));
        QVERIFY(standard.header(label).isVisible());
        // The hours report fills them all the same, hidden.
        QVERIFY(!hours.header(label).isVisible());
    }
    QVERIFY(!hours.header("Label40").isVisible());
}

void ReportBodiesTest::textsTakenUnchanged() {
    PrintedJobWindow w;
    QVERIFY(w.load());
    // The blanks around the texts are deliberate: the report must neither trim them nor skip the
    // empty state.
    w.customer({"  Pat  ", "", "", " Dayton ", "", "45402"});
    w.company().txtcust(3)->setText(QStringLiteral("Columbus "));
    w.company().txtcust(5)->setText(QString());
    Prepared<arcROI> r(w);
    QCOMPARE(r.header("Label37").caption(), QStringLiteral("  Pat  "));
    // " Dayton " ends in one blank, and two separators of two blanks surround the empty state,
    // which makes five before the zip.
    QCOMPARE(r.header("Label40").caption(), QStringLiteral(" Dayton     45402"));
    // The box's own trailing blank plus the separator gives three blanks after the city, and the
    // empty zip leaves the last separator at the end.
    QCOMPARE(r.header("Label28").caption(),
             QStringLiteral("Columbus   ") + w.company().txtcust(4)->text() + QStringLiteral("  "));
}

void ReportBodiesTest::hoursHeaderHasNoConsultantOrCompanyPhone() {
    PrintedJobWindow w;
    QVERIFY(w.load());
    Prepared<archours> r(w);
    const ReportSection& header = r.report.report().pageHeader();
    // The same height as the archours row of the printed-report test; the other headers are about
    // 1100 twips taller.
    QCOMPARE(header.height(), 1665);
    QStringList order{"Label3", "lbldate", "Label4"};
    // The shared labels 26 to 42 follow the report's own controls, and names() is compared in
    // order, so an added, missing or moved control fails.
    for (int number = 26; number <= 42; ++number)
        order << QStringLiteral("Label%1").arg(number);
    QCOMPARE(header.names(), order);
    // Nothing holds the company phone or the consultant.
    for (const QString& name : header.names()) {
        QVERIFY(header.label(name).caption() != w.company().txtcust(6)->text());
        // An empty consultant box would equal any empty caption, so the comparison counts only
        // when the box holds a text.
        QVERIFY(header.label(name).caption() != w.c().txtcust(11)->text() ||
                w.c().txtcust(11)->text().isEmpty());
    }
    // The standard header is the counterpart: it has the extra controls that the hours header must
    // lack.
    Prepared<archartE> standard(w);
    QStringList standardOrder{"Label1", "Label2",  "Label3", "lblproposal",
                              "lbleng", "lbldate", "Label4"};
    for (int number = 26; number <= 42; ++number)
        standardOrder << QStringLiteral("Label%1").arg(number);
    QCOMPARE(standard.report.report().pageHeader().names(), standardOrder);
    // In this layout lblproposal carries the company phone, not a proposal number.
    QCOMPARE(standard.header("lblproposal").caption(), w.company().txtcust(6)->text());
    // Keeps the comparison above from passing on two empty texts.
    QVERIFY(!w.company().txtcust(6)->text().isEmpty());
}

void ReportBodiesTest::celsiusInTheHeaderFahrenheitInTheHoursTable() {
    PrintedJobWindow w;
    QVERIFY(w.load());
    w.c().optTemp(1)->setValue(true);
    // Typed in Celsius and expected in the header exactly as typed.
    w.c().fpdopt(OptBox::HeatingDesign)->setText(QStringLiteral("-15.5"));
    w.c().fpdopt(OptBox::CoolingDesign)->setText(QStringLiteral("35"));
    stationHours(w.s());
    // The table starts at this bin, so row 1 is bin 5 and row 16 is bin 20.
    w.s().designHeatingBin = 5; // -13 °F
    Prepared<archours> r(w);
    QCOMPARE(r.detail("Label13").caption(), QStringLiteral("-15.5"));
    QCOMPARE(r.detail("Label12").caption(), QStringLiteral("35"));
    // Bin 5 has its midpoint at 5 * 5 - 38 = -13 °F, which the chart labels as -25 °C.
    QCOMPARE(r.table().text(1, 0), QStringLiteral("-13"));
    QCOMPARE(r.chart().model().rowLabel(1), QStringLiteral("-25"));
    // Bin 20 is 62 °F, or 16.67 °C, shown on the chart as 17. The table keeps Fahrenheit although
    // Celsius is chosen.
    QCOMPARE(r.table().text(16, 0), QStringLiteral("62"));
    QCOMPARE(r.chart().model().rowLabel(16), QStringLiteral("17"));
}

void ReportBodiesTest::hoursTable_data() {
    QTest::addColumn<double>("designBin");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("noHours");
    // The table runs from the rounded design bin to bin 20, so the rows are 21 less that bin: 7.5
    // becomes 8 and gives 13.
    QTest::newRow("bin 20: one row") << 20.0 << 1 << false;
    QTest::newRow("bin 1: twenty rows, one page") << 1.0 << 20 << false;
    QTest::newRow("bin 7.5 rounds to 8") << 7.5 << 13 << false;
    QTest::newRow("no hours: no shares") << 10.0 << 11 << true;
}

void ReportBodiesTest::hoursTable() {
    QFETCH(double, designBin);
    QFETCH(int, rows);
    QFETCH(bool, noHours);
    PrintedJobWindow w;
    QVERIFY(w.load());
    stationHours(w.s());
    if (noHours)
        w.s().binHours.fill(0);
    // The first printed bin. For 13 rows it is bin 8, and the loop below adds the 910 hours of
    // bins 1 to 7 to its own 170, making 1080.
    const int first = 21 - rows;
    // The calculation folds the bins below the design bin into it.
    for (int bin = 1; bin < first && !noHours; ++bin)
        w.s().binHours[first] += w.s().binHours[bin];
    w.s().designHeatingBin = designBin;
    Prepared<archours> r(w);
    QCOMPARE(r.report.report().pages().size(), 1);
    QCOMPARE(r.chart().rowCount(), rows);
    QCOMPARE(r.chart().model().columnLabel(1), QStringLiteral("Bin Hours"));
    ReportTable& table = r.table();
    // One row more than the bins, for the headings in row 0.
    QCOMPARE(table.rows(), rows + 1);
    QCOMPARE(table.text(0, 0), QStringLiteral("Bin Midpoint"));
    QCOMPARE(table.text(0, 1), QStringLiteral("% of Total Bin Hours"));
    // The box grows by 225 twips a row: twenty bins and the heading take 4725 twips.
    QCOMPARE(table.box(), QRect(4230, 7470, 3000, 225 * (rows + 1)));
    // Drawn at 15 twips a pixel, the grid's right border shows beside each row.
    QImage drawn(QSize(560, 900), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    {
        // The painter lives in its own block so that painting has ended before the pixels are
        // read.
        QPainter painter(&drawn);
        // The snapshot draws in twips; this brings 15 of them to one pixel, so the drawing fits
        // the 560 by 900 image.
        painter.scale(1.0 / 15, 1.0 / 15);
        table.snapshot()(painter);
    }
    const int border = (4230 + 3000) / 15;
    for (int row = 0; row <= rows; ++row) {
        // The middle of the row, where the horizontal lines between rows can't be mistaken for the
        // right border.
        const int y = (7470 + 225 * row + 112) / 15;
        // The border may land on either side of the pixel edge at 482, so either neighbouring
        // pixel may carry it.
        const bool shown = drawn.pixelColor(border - 1, y) != QColor(Qt::white) ||
                           drawn.pixelColor(border, y) != QColor(Qt::white);
        QVERIFY2(shown, qPrintable(QStringLiteral("row %1").arg(row)));
    }
    for (int row = 0; row <= rows; ++row)
        for (int col = 0; col < 2; ++col)
            QCOMPARE(table.alignment(row, col), Qt::AlignHCenter);
    // The sum may miss 100 by 0.005 a row, which is what rounding to two decimals can cost: 0.1
    // for twenty rows.
    double shares = 0;
    for (int row = 1; row <= rows; ++row) {
        const int bin = first + row - 1;
        // Midpoints are five degrees apart: bin 1 is -33 and bin 20 is 62.
        QCOMPARE(table.text(row, 0), QString::number(5 * bin - 38));
        QCOMPARE(r.chart().model().value(row, 1), double(w.s().binHours[bin]));
        if (noHours)
            QCOMPARE(table.text(row, 1), QString());
        else
            shares += table.text(row, 1).toDouble();
    }
    // The shares are of the hours the table prints, so they add up to all of them.
    if (!noHours)
        QVERIFY2(qAbs(shares - 100) <= 0.005 * rows, qPrintable(QString::number(shares)));
    // Preparing the report moves the window's current bin; it ends on the last one printed, with
    // that bin's temperature.
    QCOMPARE(w.s().currentBin, qint16(20));
    QCOMPARE(w.s().currentBinTemperature, qint16(62));
}

void ReportBodiesTest::moneyFormats() {
    PrintedJobWindow w;
    QVERIFY(w.load());
    // The costs are cooling, heating and the two continuous-fan costs, in this order.
    w.setCosts(System::Existing, "400", "1100.5", "30", "45");
    w.setCosts(System::SystemI, "0", "1234567.4");
    Prepared<archartE> costs(w);
    QCOMPARE(costs.printed("Field1"), QStringLiteral("$400"));
    // A cost part is made whole as the total takes it: halves to even.
    QCOMPARE(costs.printed("Field2"), QStringLiteral("$1,100"));
    // The two fan costs print as one line: 30 + 45.
    QCOMPARE(costs.printed("Field3"), QStringLiteral("$75"));
    // Adds the rounded parts, 400 + 1100 + 75, not the exact 1575.5.
    QCOMPARE(costs.printed("Field4"), QStringLiteral("$1,575"));
    // The whole-dollar format has no digit for zero, so only the sign is left.
    QCOMPARE(costs.printed("Field5"), QStringLiteral("$"));
    QCOMPARE(costs.printed("Field6"), QStringLiteral("$1,234,567"));
    QCOMPARE(costs.printed("Field7"), QStringLiteral("$"));

    ComparisonTable& t = w.s().comparisons;
    t.setCell(5, 1, QStringLiteral("1"));
    t.setCell(8, 1, QStringLiteral("0"));
    t.setCell(9, 1, QStringLiteral("0.5"));
    t.setCell(10, 1, QStringLiteral("100"));
    t.setCell(11, 1, QStringLiteral("112.5"));
    w.c().fpccost(CostBox::Savings)->setValue(-12.5); // as the ROI tab's "Calculate" leaves it
    Prepared<arcROI> roi(w);
    QCOMPARE(roi.printed("Field1"), QStringLiteral("$100.00"));
    QCOMPARE(roi.printed("Field2"), QStringLiteral("$112.50"));
    // The ROI report prints cents, with the minus sign before the dollar sign; below one dollar
    // there is no zero before the point.
    QCOMPARE(roi.printed("Field3"), QStringLiteral("-$12.50"));
    QCOMPARE(roi.printed("Field16"), QStringLiteral("$.50"));
}

void ReportBodiesTest::onlyComparisonTwo() {
    PrintedJobWindow w;
    QVERIFY(w.load());
    ComparisonTable& t = w.s().comparisons;
    // The two systems of each comparison, written to rows 6 and 7 of the comparison table.
    const char* const names[][2] = {
        {"Existing", "System I"}, {"System I", "System II"}, {"Existing", "System III"}};
    for (int n = 1; n <= 3; ++n) {
        // Row 5 says whether a comparison is shown; only the second gets "1".
        t.setCell(5, n, n == 2 ? QStringLiteral("1") : QStringLiteral("0"));
        t.setCell(6, n, QString::fromLatin1(names[n - 1][0]));
        t.setCell(7, n, QString::fromLatin1(names[n - 1][1]));
    }
    // The systems calculated and comparison 2's figures on the ROI tab.
    for (int system = 0; system < 4; ++system)
        w.setCosts(system, "300", "900");
    // The boxes of the three comparisons follow one another, so + 1 is comparison 2.
    w.c().fpccost(CostBox::Savings + 1)->setValue(150);
    w.c().fpdroi(RoiBox::Roi + 1)->setValue(12.345);
    w.c().fpdroi(RoiBox::Payback + 1)->setValue(8.1);
    w.c().fpdroi(RoiBox::IncomeRate)->setValue(2.5);
    w.c().fpdroi(RoiBox::LoanRate)->setValue(6.9);
    Prepared<arcROI> r(w);
    // The names are filled for every comparison, also the ones left out.
    QCOMPARE(r.detail("Label46").caption(), QStringLiteral("Existing"));
    QCOMPARE(r.detail("Label55").caption(), QStringLiteral("System III"));
    // The labels of comparison 1; middle and last hold the matching labels of comparisons 2 and 3,
    // so one index takes the same line in each column.
    const int firstColumn[] = {43, 46, 47, 48, 69, 49, 66};
    const int middle[] = {44, 50, 51, 52, 70, 53, 67};
    const int last[] = {45, 54, 55, 56, 71, 57, 68};
    for (int i = 0; i < 7; ++i) {
        QVERIFY(!r.detail(qPrintable(QStringLiteral("Label%1").arg(firstColumn[i]))).isVisible());
        QVERIFY(r.detail(qPrintable(QStringLiteral("Label%1").arg(middle[i]))).isVisible());
        QVERIFY(!r.detail(qPrintable(QStringLiteral("Label%1").arg(last[i]))).isVisible());
    }
    for (int f : {1, 2, 3, 4, 13, 16, 9, 10, 11, 12, 15, 18})
        QVERIFY(!r.field(qPrintable(QStringLiteral("Field%1").arg(f))).isVisible());
    for (int f : {5, 6, 7, 8, 14, 17})
        QVERIFY(r.field(qPrintable(QStringLiteral("Field%1").arg(f))).isVisible());
    // Printed with two decimals, while the chart below keeps the full 12.345.
    QCOMPARE(r.printed("Field8"), QStringLiteral("12.35 %"));
    QCOMPARE(r.printed("Field14"), QStringLiteral("8.10 Yrs."));
    // The system lines belong to no single comparison and stay visible.
    for (int line = 62; line <= 65; ++line)
        QVERIFY(r.detail(qPrintable(QStringLiteral("Label%1").arg(line))).isVisible());
    // Columns of left-out comparisons are dropped, not left empty, so comparison 2's ROI moves up
    // to column 3.
    QCOMPARE(columnLabels(r.chart()),
             (QStringList{"Income Interest", "Loan Interest", "Comparison II ROI"}));
    QCOMPARE(r.chart().model().value(1, 1), 2.5);
    QCOMPARE(r.chart().model().value(1, 3), 12.345);
}

void ReportBodiesTest::paybackUnticked() {
    PrintedJobWindow w;
    QVERIFY(w.load());
    w.s().comparisons.setCell(5, 1, QStringLiteral("1"));
    for (int system = 0; system < 4; ++system)
        w.setCosts(system, "300", "900");
    w.c().fpccost(CostBox::Savings)->setValue(0);
    // Takes away the payback caption and field only; the ROI field of the same comparison must
    // stay.
    w.c().chkdata(DataCheck::Payback)->setValue(0);
    // Unticking an interest rate removes its chart column, and the others move up.
    w.c().chkdata(DataCheck::IncomeInterest)->setValue(0);
    Prepared<arcROI> r(w);
    QVERIFY(!r.detail("Label66").isVisible());
    QVERIFY(!r.field("Field13").isVisible());
    QVERIFY(r.field("Field4").isVisible());
    QCOMPARE(columnLabels(r.chart()), (QStringList{"Loan Interest", "Comparison I ROI"}));
}

void ReportBodiesTest::systemLines_data() {
    QTest::addColumn<QString>("furnace");
    QTest::addColumn<QString>("shown");
    QTest::newRow("furnace model") << "GF-80"
                                   << "Acme  AC-36 / GF-80";
    // With "None" or an empty furnace the line ends in the text of field 11 instead.
    QTest::newRow("furnace None") << "None"
                                  << "Acme  AC-36 / COIL-9";
    QTest::newRow("no furnace") << ""
                                << "Acme  AC-36 / COIL-9";
    // Only the exact spelling "None" counts as no furnace; "none" is printed like a model name.
    QTest::newRow("none is exact") << "none"
                                   << "Acme  AC-36 / none";
}

void ReportBodiesTest::systemLines() {
    QFETCH(QString, furnace);
    QFETCH(QString, shown);
    PrintedJobWindow w;
    QVERIFY(w.load());
    SystemRecordTable& records = w.s().records;
    records.setField(10, 2, QStringLiteral("Acme"));
    records.setField(9, 2, QStringLiteral("AC-36"));
    records.setField(11, 2, QStringLiteral("COIL-9"));
    records.setField(14, 2, furnace);
    Prepared<arcROI> r(w);
    // Label62 to Label65 are the four systems' lines, so system 2 is on Label64.
    QCOMPARE(r.detail("Label64").caption(), shown);
}

void ReportBodiesTest::costTableAddsUpToTheScreensTotal_data() {
    QTest::addColumn<QStringList>("costs"); // cooling, heating, the two continuous-fan costs
    QTest::addColumn<QStringList>("printed");
    // 285.5 goes to the even 286, and the rounded parts make 2257. Rounding the exact sum, 2255.7,
    // would give 2256 and disagree with the lines above it.
    QTest::newRow("parts just over their halves") << QStringList{"285.5", "1874.6", "95.6", ""}
                                                  << QStringList{"$286", "$1,875", "$96", "$2,257"};
    // The fan costs are added before rounding: 500.5 + 71.43 = 571.93, printed as 572. The exact
    // sum, 2361.29, would round to 2361, one less than the parts.
    QTest::newRow("cents that add up below the parts")
        << QStringList{"619.74", "1169.62", "500.5", "71.43"}
        << QStringList{"$620", "$1,170", "$572", "$2,362"};
    // Each half rounds to the even zero, so the total is zero as well, although the exact costs
    // add up to 1.
    QTest::newRow("two halves") << QStringList{"0.5", "0.5", "", ""}
                                << QStringList{"$", "$", "$", "$"};
}

// System II's column: each printed part, their sum and the screen's total are one figure.
void ReportBodiesTest::costTableAddsUpToTheScreensTotal() {
    QFETCH(QStringList, costs);
    QFETCH(QStringList, printed);
    PrintedJobWindow w;
    QVERIFY(w.load());
    w.setCosts(System::SystemII, costs[0], costs[1], costs[2], costs[3]);
    // Works out the screen's total from the records just set; it has to run before that total is
    // read.
    w.reports().CalcCost();
    const QString total = w.c().fpcsys(System::SystemII)->text();
    Prepared<archartE> r(w);
    QCOMPARE((QStringList{r.printed("Field9"), r.printed("Field10"), r.printed("Field11"),
                          r.printed("Field12")}),
             printed);
    double sum = 0;
    for (const char* part : {"Field9", "Field10", "Field11"})
        sum += numbers::asNumber(r.field(part).text());
    QCOMPARE(numbers::asNumber(r.field("Field12").text()), sum);
    QCOMPARE(numbers::asNumber(total), sum);
}

void ReportBodiesTest::costTableFollowsTheGraphTicks_data() {
    QTest::addColumn<int>("tick");
    QTest::newRow("A/C unticked") << int(DataCheck::GraphCooling);
    QTest::newRow("Heating unticked") << int(DataCheck::GraphHeating);
    QTest::newRow("Continuous Fan unticked") << int(DataCheck::GraphFan);
    // Ticks 0 to 3 are the systems themselves. The test compares the one number with both system
    // and part ticks, so the part ticks must lie outside that range.
    QTest::newRow("System II left out") << int(System::SystemII);
}

// A part or a system the "Graphs" tab leaves out is not printed: each printed total is the
// screen's and the sum of the lines printed above it.
void ReportBodiesTest::costTableFollowsTheGraphTicks() {
    QFETCH(int, tick);
    PrintedJobWindow w;
    QVERIFY(w.ready());
    w.c().chkdata(tick)->setValue(0); // the screen's totals are drawn again without it
    Prepared<archartE> r(w);
    // With a system's tick unticked all three parts stay in.
    const bool partTaken[] = {tick != DataCheck::GraphCooling, tick != DataCheck::GraphHeating,
                              tick != DataCheck::GraphFan};
    bool allPartsDiffer = false;
    for (int system = 0; system < 4; ++system) {
        const bool included = system != tick;
        // Four fields a system, counted from 1: three parts and then the total, so System II's
        // total is Field12.
        const auto field = [&](int part) -> ReportField& {
            return r.field(qPrintable(QStringLiteral("Field%1").arg(4 * system + part + 1)));
        };
        // The captions run the same way from Label47, so System II's total has Label58.
        const auto caption = [&](int part) -> ReportLabel& {
            return r.detail(qPrintable(QStringLiteral("Label%1").arg(47 + 4 * system + part)));
        };
        double sum = 0;
        for (int part = 0; part < 3; ++part) {
            const bool shown = included && partTaken[part];
            QCOMPARE(field(part).isVisible(), shown);
            QCOMPARE(caption(part).isVisible(), shown);
            if (shown)
                sum += numbers::asNumber(field(part).text());
        }
        // A system left out shows zero on the screen and in the chart, while its fields on the
        // report are hidden.
        const double screen = w.c().fpcsys(system)->value();
        QCOMPARE(screen, included ? sum : 0.0);
        QCOMPARE(field(3).isVisible(), included);
        QCOMPARE(caption(3).isVisible(), included);
        if (included)
            QCOMPARE(numbers::asNumber(field(3).text()), sum);
        QCOMPARE(r.chart().model().value(1, system + 1), screen);
        // An empty selection here adds up every part, so this shows whether leaving something out
        // really changed a figure.
        allPartsDiffer =
            allPartsDiffer || CostTotals::systemTotal(w.s().records, system, {}) != screen;
    }
    // The job has costs in what is left out, so adding every part would differ.
    QVERIFY(allPartsDiffer);
}

void ReportBodiesTest::graphTypeAndTotalBoxes() {
    PrintedJobWindow w;
    QVERIFY(w.load());
    // Set directly, so the chart's figures don't depend on a calculation.
    w.s().annualCosts = {1575, 1145, 975, 800};
    const QList<std::pair<int, ChartType>> types{
        {0, ChartType::Bars2D}, {1, ChartType::Bars3D}, {2, ChartType::Pie2D}};
    for (const auto& [option, type] : types) {
        w.c().optdata(option)->setValue(true);
        Prepared<archartE> r(w);
        QCOMPARE(r.chart().chartType(), type);
        QCOMPARE(columnLabels(r.chart()),
                 (QStringList{"Existing", "System I", "System II", "System III"}));
    }
    // A wrong figure put in one total box on purpose: preparing the report must write the annual
    // costs back over it.
    w.c().fpcsys(2)->setText(QStringLiteral("1"));
    Prepared<archartE> r(w);
    for (int system = 0; system < 4; ++system) {
        QCOMPARE(w.c().fpcsys(system)->value(), double(w.s().annualCosts[system]));
        QCOMPARE(r.chart().model().value(1, system + 1), double(w.s().annualCosts[system]));
    }
}

void ReportBodiesTest::heatLossChartEnds_data() {
    QTest::addColumn<QString>("design");
    QTest::addColumn<QStringList>("labels");
    // Bands of 5 °F from the design temperature up to 65 °F, each labelled with its lower end, so
    // the last is 60.
    QTest::newRow("-5 °F: 14 bands")
        << "-5" << QStringList{"-5", "0",  "5",  "10", "15", "20", "25",
                               "30", "35", "40", "45", "50", "55", "60"};
    QTest::newRow("62.5 °F: none") << "62.5" << QStringList{};
    // The loss for each degree is divided by 65 less the design temperature, which is zero here.
    QTest::newRow("65 °F: none, no division") << "65" << QStringList{};
    QTest::newRow("70 °F: none") << "70" << QStringList{};
}

void ReportBodiesTest::heatLossChartEnds() {
    QFETCH(QString, design);
    QFETCH(QStringList, labels);
    PrintedJobWindow w;
    QVERIFY(w.load());
    w.c().optTemp(0)->setValue(true);
    w.c().fpdopt(OptBox::HeatingDesign)->setText(design);
    // 42000 over the 70 degrees from -5 to 65 °F gives the 600 BTU a degree used below.
    w.c().fpdopt(OptBox::HeatLossCorrected)->setValue(42000);
    Prepared<arcloss> r(w);
    QCOMPARE(r.chart().rowCount(), int(labels.size()));
    // The single column is there even when the chart has no rows.
    QCOMPARE(r.chart().columnCount(), 1);
    QCOMPARE(r.chart().model().columnLabel(1), QString());
    for (int row = 1; row <= labels.size(); ++row)
        QCOMPARE(r.chart().model().rowLabel(row), labels[row - 1]);
    if (!labels.isEmpty()) {
        QCOMPARE(r.chart().model().value(1, 1), 40500.0); // at -2.5 °F, 600 BTU a degree
        // The last band's midpoint is 62.5 °F, 2.5 degrees below 65, at 600 BTU each.
        QCOMPARE(r.chart().model().value(14, 1), 1500.0);
    }
}

void ReportBodiesTest::operatingHours() {
    PrintedJobWindow w;
    QVERIFY(w.load());
    // Hours print whole (the lines are too narrow for decimals); System III was not worked
    // out and prints nothing, not 0.
    for (int column = 0; column < 3; ++column) {
        const SystemSlot system(column);
        w.s().runHours(system).furnace = 100.25 * (column + 1);
        w.s().runHours(system).heatPump = 10 * column + 0.33;
        // Must not count: the report adds furnace and heat-pump hours only, and 999 would show at
        // once in any figure.
        w.s().runHours(system).cooling = 999;
        // Marks the hours as worked out. System III keeps its flag unset, which is what leaves its
        // line blank.
        w.s().foundHours(system) = true;
    }
    Prepared<arcophours> r(w);
    const char* const values[] = {"Label73", "Label75", "Label77", "Label79"};
    const QStringList expected{"101", "211", "321", ""};
    // The bars keep the decimals that the lines round: 200.5 + 10.33 is 210.83 here and 211 in
    // print. The system not worked out has a bar of zero.
    const double bars[] = {100.58, 210.83, 321.08, 0};
    for (int column = 0; column < 4; ++column) {
        QCOMPARE(r.detail(values[column]).caption(), expected[column]);
        QCOMPARE(r.chart().model().value(1, column + 1), bars[column]);
    }
    // The design conditions' heat-pump price caption is Label80 here.
    QCOMPARE(r.detail("Label80").caption(), QStringLiteral("Electricity (HP)"));
    QCOMPARE(r.detail("Label72").caption(), QStringLiteral("Existing System Operating Hours:"));
}

void ReportBodiesTest::chartPictureThroughTheClipboard() {
    PrintedJobWindow w;
    QVERIFY(w.ready());
    // Emptied first, so an image found afterwards can only have come from preparing this report.
    QGuiApplication::clipboard()->clear();
    Prepared<arMBTUH> r(w);
    const QImage picture = r.report.report().detail().picture(QStringLiteral("Image1")).picture();
    QVERIFY(!picture.isNull());
    // The control's size in twips at 192 dots an inch: 1476 by 1164 pixels.
    QCOMPARE(picture.size(), QSize(11070, 8730) * 192 / 1440);
    // The clipboard keeps the chart's picture.
    const QImage kept = QGuiApplication::clipboard()->image();
    // Only the sizes are compared, not the pixels.
    QCOMPARE(kept.size(), picture.size());
    // A chart, not a blank page: more than one colour.
    QSet<QRgb> colours;
    // Every seventh pixel in both directions is enough to meet the chart's colours and keeps the
    // loop short.
    for (int y = 0; y < picture.height(); y += 7)
        for (int x = 0; x < picture.width(); x += 7)
            colours.insert(picture.pixel(x, y));
    QVERIFY(colours.size() > 3);
}

QTEST_MAIN(ReportBodiesTest)
#include "tst_reportbodies.moc"
