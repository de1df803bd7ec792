/*
 * Prints how many recorded hours fall in each temperature bin, as a bar chart and as a table of
 * percentages. Both run from the design heating bin up to bin 20, so the number of rows is known
 * only when the detail section is formatted; the constructor places the controls and leaves the
 * sizes to detailFormat(). Bin temperatures are obtained through nextBin(), which moves the main
 * window's current bin along as it goes.
 */
#include "reports/archours.h"

#include "core/Numbers.h"
#include "engine/WeatherBins.h"
#include "form/DisplayUnit.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "platform/chart/Chart.h"
#include "platform/report/ReportLabel.h"
#include "platform/report/ReportLine.h"
#include "platform/report/ReportTable.h"
#include "reports/ReportFrameLayout.h"

namespace corvalith {

namespace {
const QString Table = QStringLiteral("MSFlexGrid1");
}

archours::archours(const ReportInputs& inputs)
    : PrintedReport(inputs, QStringLiteral("archours"),
                    QStringLiteral("Corvalith - Temperature Bin Recorded Hours"),
                    QStringLiteral("Hours Recorded In Temperature Bins")) {
    using L = ReportFrameLayout;
    L::addPageHeader(header(), L::Header::Hours,
                     QStringLiteral("Hours Recorded In Temperature Bins"), 1665);
    detail().setHeight(8595);
    L::addDesignConditions(detail());
    addChart(QRect(1440, 1260, 8640, 5400), QStringLiteral("Heating Hours per Temperature Bin"),
             QStringLiteral("Heat Loss is calculated on estimated R-Values"))
        .setLegendShown(true);
    detail().add<ReportLine>(QStringLiteral("Line1"), QLine(0, 0, 11340, 0));
    ReportTextStyle note;
    note.pointSize = 9.75;
    detail().add<ReportLabel>(
        QStringLiteral("Label43"), QRect(1350, 6840, 8910, 540),
        QStringLiteral("The following chart represents the % of recorded hours in each "
                       "temperature bin at design conditions. These however do not reflect "
                       "equipment runtime hours."),
        note);
    // Placed with no width or height; detailFormat() sizes the box once it knows the rows.
    ReportTable& table = detail().add<ReportTable>(Table, QRect(4230, 7470, 0, 0));
    table.setRowHeight(RowHeight);
    L::addPageFooter(footer(), L::Footer::Standard, QStringLiteral("Label71"), 990);
    header().setFormat([this] { fillFrame(false); });
    detail().setFormat([this] { detailFormat(); });
}

// The previous temperature is passed in with the new bin, and the result replaces it in the shared
// state. Callers go through the bins upward, one at a time, and leave the state at the last bin
// they visited.
void archours::nextBin(int bin) {
    s.currentBin = qint16(bin);
    s.currentBinTemperature = engine::SetBinTemperature(s.currentBin, s.currentBinTemperature);
}

void archours::detailFormat() {
    const int first = numbers::toInteger(s.designHeatingBin);
    // Bins first to 20 inclusive: a design bin of 5 gives 16 rows, and one above 20 gives none
    // rather than a negative count.
    const int rows = std::max(0, 21 - first);
    // A bin outside the stored hours counts as 0, so a short list or a negative design bin is not
    // read out of bounds.
    auto hours = [this](int bin) {
        return bin >= 0 && bin < int(s.binHours.size()) ? s.binHours[bin] : 0;
    };
    // The hours the table prints: the design bin's entry already holds the bins below it.
    double total = 0;
    for (int bin = first; bin <= 20; ++bin)
        total += hours(bin);

    const engine::TemperatureUnit unit = DisplayUnit::of(c);
    Chart& graph = chart();
    graph.setChartType(ChartType::Bars2D);
    graph.setCategoryAxisTitle(QStringLiteral("Temperature Bins"));
    graph.setValueAxisTitle(QStringLiteral("Bin Hours"));
    graph.setRowCount(rows);
    graph.setColumnCount(1);
    for (int row = 1; row <= rows; ++row) {
        const int bin = first + row - 1;
        graph.setColumn(1);
        graph.setRow(row);
        nextBin(bin);
        graph.setRowLabel(
            numbers::plainText(engine::ToDisplayTemperature(s.currentBinTemperature, 0, unit)));
        graph.setData(QString::number(hours(bin)));
    }
    graph.setColumn(1);
    graph.setColumnLabel(QStringLiteral("Bin Hours"));

    ReportTable& table = detail().table(Table);
    table.clear();
    table.setCols(2);
    // One row more than there are bins, because row 0 holds the headings.
    table.setRows(rows + 1);
    table.setText(0, 0, QStringLiteral("Bin Midpoint"));
    table.setText(0, 1, QStringLiteral("% of Total Bin Hours"));
    table.setColWidth(0, 1000);
    table.setColWidth(1, 2000);
    for (int row = 0; row <= rows; ++row)
        for (int col = 0; col < 2; ++col)
            table.setAlignment(row, col, Qt::AlignHCenter);
    // Shares are of the printed bins' total, so before rounding they add up to 100: 250 hours out
    // of 2000 give 12.5. The total is a double, which keeps the division from dropping the
    // fraction.
    for (int row = 1; row <= rows; ++row) {
        const int bin = first + row - 1;
        nextBin(bin);
        table.setText(row, 0, QString::number(s.currentBinTemperature));
        // No hours at all: no share to print.
        table.setText(row, 1,
                      total == 0 ? QString()
                                 : numbers::formatPattern(hours(bin) / total * 100,
                                                          QStringLiteral("###.00")));
    }
    // The box holds both columns whole: 100 twips less would cut the last one and its border.
    table.setBox(QRect(table.box().topLeft(), QSize(table.colWidth(0) + table.colWidth(1),
                                                    table.rowHeight(0) * (rows + 1))));
}

} // namespace corvalith
