/*
 * Prints the return on investment page in two stages. The constructor places the chart, captions
 * and fields once, without figures; detailFormat() then fills them from the main window's records,
 * comparison table and boxes when the detail section is formatted. The stages meet through control
 * names built from numbers, so a number changed in one must change in the other. When no savings
 * figure has been calculated, a note takes the place of the three comparison columns and the chart
 * is left without columns.
 */
#include "reports/arcROI.h"

#include "core/Numbers.h"
#include "form/CostBox.h"
#include "form/DataCheck.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/RoiBox.h"
#include "platform/chart/Chart.h"
#include "platform/report/ReportField.h"
#include "platform/report/ReportLine.h"
#include "reports/MadeComparisons.h"
#include "reports/ReportFrameLayout.h"
#include "reports/RoiChart.h"

namespace corvalith {

namespace {
// The controls of one comparison's column, top to bottom.
struct Column {
    int heading;
    int fromName, toName;
    int savings, cost, roi, payback;                                         // captions
    int fromValue, toValue, savingsValue, costValue, roiValue, paybackValue; // fields
};
// One row per comparison, filled by position, so the order must match the members of Column.
// label() and field() turn the numbers into names: in the first row heading 43 is Label43, the
// savings caption is Label48 and its value is Field3.
const Column Columns[] = {
    {43, 46, 47, 48, 69, 49, 66, 1, 2, 3, 16, 4, 13},
    {44, 50, 51, 52, 70, 53, 67, 5, 6, 7, 17, 8, 14},
    {45, 54, 55, 56, 71, 57, 68, 9, 10, 11, 18, 12, 15},
};
const char* const Headings[] = {"Comparison I", "Comparison II", "Comparison III"};
constexpr int HeadingLeft[] = {1440, 4860, 8280};
constexpr int CaptionLeft[] = {900, 4410, 7830};
constexpr int CostCaptionLeft[] = {360, 3870, 7380};
constexpr int ValueLeft[] = {2430, 5940, 9360};
constexpr int FromTop = 7920, ToTop = 8280, SavingsTop = 8640, CostTop = 9000, RoiTop = 9360,
              PaybackTop = 9720;
const char* const LineCaptions[] = {"Existing System:", "System I:", "System II:", "System III:"};
const QString NoRoiLabel = QStringLiteral("lblnoroi");

QString label(int number) {
    return QStringLiteral("Label%1").arg(number);
}
QString field(int number) {
    return QStringLiteral("Field%1").arg(number);
}
} // namespace

arcROI::arcROI(const ReportInputs& inputs)
    : PrintedReport(inputs, QStringLiteral("arcROI"), QStringLiteral("Corvalith - Estimated ROI"),
                    QStringLiteral("Estimated Return on Investment")) {
    using L = ReportFrameLayout;
    L::addPageHeader(header(), L::Header::Roi, QStringLiteral("Estimated Return on Investment"),
                     2790);
    detail().setHeight(10305);
    detail().add<ReportLine>(QStringLiteral("Line1"), QLine(180, 0, 11430, 0));
    Chart& graph =
        addChart(QRect(1440, 90, 8640, 5400), QStringLiteral("Estimated Return on Investment"),
                 QStringLiteral("Actual ROI's may vary depending on life styles. These "
                                "are estimated values only."));
    // The columns are told apart by the legend, as on the main window.
    graph.setLegendShown(true);
    graph.setCategoryAxisTitle(QStringLiteral("Comparisons"));
    graph.setValueAxisTitle(QStringLiteral("% ROI & Interest"));
    buildTable();
    L::addPageFooter(footer(), L::Footer::Standard, QStringLiteral("Label72"), 960);
    // The lambda captures this, so the report must outlive any formatting of its detail section.
    detail().setFormat([this] { detailFormat(); });
}

void arcROI::buildTable() {
    ReportTextStyle caption;
    caption.pointSize = 9;
    caption.alignment = Qt::AlignRight;
    ReportTextStyle text = caption;
    text.alignment = Qt::AlignLeft;
    ReportTextStyle heading = caption;
    heading.alignment = Qt::AlignHCenter;
    ReportTextStyle value;
    value.pointSize = 8;
    value.bold = true;
    value.alignment = Qt::AlignHCenter;

    // Labels 58 to 61 hold the line captions and 62 to 65 the equipment texts, the same numbers
    // fillSystemLines() uses. Lines are 360 apart, so System II, index 2, stands at 5760 + 720 =
    // 6480.
    for (int system = 0; system < 4; ++system) {
        const int top = 5760 + 360 * system;
        detail().add<ReportLabel>(label(58 + system), QRect(630, top, 1710, 270),
                                  QString::fromLatin1(LineCaptions[system]), caption);
        detail().add<ReportLabel>(label(62 + system), QRect(2520, top, 6750, 270), QString(), text);
    }
    for (int n = 0; n < 3; ++n) {
        const Column& col = Columns[n];
        detail().add<ReportLabel>(label(col.heading), QRect(HeadingLeft[n], 7470, 1800, 270),
                                  QString::fromLatin1(Headings[n]), heading);
        // A negative left means the column's usual caption position; the cost caption is the one
        // that passes its own.
        auto captionAt = [&](int number, int top, const char* textOf, int left = -1,
                             int width = 1260) {
            detail().add<ReportLabel>(label(number),
                                      QRect(left < 0 ? CaptionLeft[n] : left, top, width, 270),
                                      QString::fromLatin1(textOf), caption);
        };
        captionAt(col.fromName, FromTop, "");
        captionAt(col.toName, ToTop, "");
        captionAt(col.savings, SavingsTop, "Savings");
        // This longer caption starts further left and is widened to match, so its right edge stays
        // in line with the others. In the first column the width is 900 + 1260 - 360 = 1800, which
        // ends at 2160, just as 900 + 1260 does.
        captionAt(col.cost, CostTop, "Comparison Cost", CostCaptionLeft[n],
                  CaptionLeft[n] + 1260 - CostCaptionLeft[n]);
        captionAt(col.roi, RoiTop, "ROI");
        captionAt(col.payback, PaybackTop, "Payback");
        auto valueAt = [&](int number, int top, const QString& format) {
            detail().add<ReportField>(field(number), QRect(ValueLeft[n], top, 1170, 270), format,
                                      value);
        };
        const QString cents = QStringLiteral("$#,###.00");
        valueAt(col.fromValue, FromTop, cents);
        valueAt(col.toValue, ToTop, cents);
        valueAt(col.savingsValue, SavingsTop, cents);
        valueAt(col.costValue, CostTop, cents);
        // No number format for ROI and payback, because fillComparison() sets them as finished
        // text with " %" or " Yrs." at the end.
        valueAt(col.roiValue, RoiTop, QString());
        valueAt(col.paybackValue, PaybackTop, QString());
        // Payback starts hidden; fillComparison() shows it for a comparison that prints while the
        // payback box is ticked.
        detail().label(label(col.payback)).setVisible(false);
        detail().field(field(col.paybackValue)).setVisible(false);
    }
    // Where the comparisons stand, when there are none to print.
    ReportTextStyle note = heading;
    note.bold = true;
    // The note lies at the same height as the column headings. The two do not overlap in print,
    // because detailFormat() shows the note just when it marks every comparison as not made.
    detail()
        .add<ReportLabel>(NoRoiLabel, QRect(360, 7470, 10710, 270),
                          QStringLiteral("No return on investment has been calculated."), note)
        .setVisible(false);
}

void arcROI::detailFormat() {
    fillFrame(true, false);
    // Names go into all three columns, whether made or not; fillComparison() hides those that are
    // not to print.
    for (int n = 1; n <= 3; ++n) {
        const Column& col = Columns[n - 1];
        detail().label(label(col.fromName)).setCaption(s.comparisons.cell(6, n));
        detail().label(label(col.toName)).setCaption(s.comparisons.cell(7, n));
    }
    // The ROI tab's "Calculate" leaves a figure in every savings box; before it, or once its
    // inputs changed, they are empty and there is nothing to print.
    bool calculated = false;
    for (int n = 0; n < ComparisonTable::ComparisonCount; ++n)
        calculated = calculated || !c.fpccost(CostBox::Savings + n)->text().isEmpty();
    // Row 5 of this local table decides which comparisons print: 1 prints the column, another
    // value hides it. Writing 0 here when nothing is calculated hides all three without touching
    // s.comparisons.
    ComparisonTable shown = MadeComparisons(s.comparisons, s.records).table();
    if (!calculated)
        for (int n = 1; n <= ComparisonTable::ComparisonCount; ++n)
            shown.setCell(5, n, QStringLiteral("0"));
    detail().label(NoRoiLabel).setVisible(!calculated);
    for (int n = 1; n <= 3; ++n)
        fillComparison(n, numbers::asNumber(shown.cell(5, n)) == 1);
    fillSystemLines();
    // The chart gets the same table as the columns, so both work from the same row 5. Without
    // calculated figures it is cut to no columns, so that no earlier or default bars are printed.
    if (calculated)
        RoiChart::draw(chart(), c, shown);
    else
        chart().setColumnCount(0);
}

// Comparisons are numbered from 1, as in the comparison table, while Columns and the box offsets
// count from 0, hence the n - 1. A comparison not made has its seven captions and six fields
// hidden, and its figures are not read.
void arcROI::fillComparison(int n, bool made) {
    const Column& col = Columns[n - 1];
    if (!made) {
        for (int number :
             {col.heading, col.fromName, col.toName, col.savings, col.cost, col.roi, col.payback})
            detail().label(label(number)).setVisible(false);
        for (int number : {col.fromValue, col.toValue, col.savingsValue, col.costValue,
                           col.roiValue, col.paybackValue})
            detail().field(field(number)).setVisible(false);
        return;
    }
    // Savings are row 10 less row 11: 1200 and 900 print as 300, and a second system that costs
    // more to run gives a negative figure. The comparison cost is row 9 less row 8, so 8000 in row
    // 9 and 5000 in row 8 give 3000. ROI and payback are not worked out here but copied as their
    // boxes show them.
    auto row = [&](int r) { return numbers::asNumber(s.comparisons.cell(r, n)); };
    auto set = [&](int number, const QString& text) {
        detail().field(field(number)).setText(text);
    };
    set(col.fromValue, numbers::plainText(row(10)));
    set(col.toValue, numbers::plainText(row(11)));
    set(col.savingsValue, numbers::plainText(row(10) - row(11)));
    set(col.costValue, numbers::plainText(row(9) - row(8)));
    set(col.roiValue, c.fpdroi(RoiBox::Roi + n - 1)->shownText() + QStringLiteral(" %"));
    // Visibility is set both ways, so the caption and field follow the tick box at each
    // formatting.
    const bool payback = c.chkdata(DataCheck::Payback)->value() == 1;
    detail().label(label(col.payback)).setVisible(payback);
    detail().field(field(col.paybackValue)).setVisible(payback);
    if (payback)
        set(col.paybackValue,
            c.fpdroi(RoiBox::Payback + n - 1)->shownText() + QStringLiteral(" Yrs."));
}

void arcROI::fillSystemLines() {
    for (int system = 0; system < 4; ++system) {
        // A slot with neither a unit nor a furnace holds no system to describe.
        const bool empty = MadeComparisons::hasNoEquipment(s.records, system);
        // The caption and the equipment text are hidden together, so an empty slot leaves no
        // caption without a text.
        detail().label(label(58 + system)).setVisible(!empty);
        detail().label(label(62 + system)).setVisible(!empty);
        const QString& indoor = s.records.field(FuelCombo::IndoorModel, system);
        // The indoor model names the unit unless it is empty or "None", in which case the indoor
        // coil stands in for it. The printed line reads maker, two spaces, outdoor model, a slash,
        // then this unit.
        const QString unit = indoor.isEmpty() || indoor == QLatin1String("None")
                                 ? s.records.field(FuelCombo::IndoorCoil, system)
                                 : indoor;
        detail()
            .label(label(62 + system))
            .setCaption(s.records.field(FuelCombo::OutdoorMaker, system) + QStringLiteral("  ") +
                        s.records.field(FuelCombo::OutdoorModel, system) + QStringLiteral(" / ") +
                        unit);
    }
}

} // namespace corvalith
