/*
 * Prints the annual cost page: a chart of the four systems' totals above a table of their cost
 * parts. The constructor lays out the controls under numbered names, and detailFormat() looks them
 * up again to fill them. Each formatting works out the totals afresh from the records and the
 * ticks, stores them in the main window's state, and passes them on to the table, the chart and
 * the total boxes. Printing therefore also changes what the main window holds.
 */
#include "reports/archartE.h"

#include "form/FuelCombo.h"
#include "form/GraphTypeOption.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "platform/chart/Chart.h"
#include "platform/report/ReportField.h"
#include "platform/report/ReportLine.h"
#include "reports/CostTicks.h"
#include "reports/CostTotals.h"
#include "reports/ReportFrameLayout.h"
#include "reports/SystemSeries.h"

namespace corvalith {

namespace {
const char* const Headings[] = {"Existing System", "System I", "System II", "System III"};
const char* const Parts[] = {"A/C", "Heating", "Cont. Fan", "Total"};
constexpr int PartTops[] = {8460, 8820, 9180, 9540};
constexpr int HeadingLeft[] = {720, 3600, 6480, 9360};
constexpr int ModelLeft[] = {360, 3240, 6120, 9000};
constexpr int CaptionLeft[] = {450, 3330, 6210, 9090};
constexpr int FieldLeft[] = {1530, 4410, 7290, 10170};

QString labelName(int number) {
    return QStringLiteral("Label%1").arg(number);
}
// Numbers the fields system by system, four to each: system 2, part 3 is 4 * 2 + 3 + 1, or
// Field12. The sixteen fields are Field1 to Field16.
QString fieldName(int system, int part) {
    return QStringLiteral("Field%1").arg(4 * system + part + 1);
}
} // namespace

archartE::archartE(const ReportInputs& inputs)
    : PrintedReport(inputs, QStringLiteral("archartE"),
                    QStringLiteral("Corvalith - Operating Cost Comparison"),
                    QStringLiteral("Estimated Annual Cost Comparison")) {
    using L = ReportFrameLayout;
    L::addPageHeader(header(), L::Header::Standard,
                     QStringLiteral("Estimated Annual Cost Comparison"), 2820);
    detail().setHeight(10035);
    L::addDesignConditions(detail());
    Chart& graph =
        addChart(QRect(1590, 1350, 8370, 5670), QStringLiteral("Estimated Annual Cost Comparisons"),
                 QStringLiteral("Actual costs may vary depending on life styles. These "
                                "are estimated costs only."));
    // The columns are told apart by the legend, as on the main window.
    graph.setLegendShown(true);
    graph.setCategoryAxisTitle(QStringLiteral("Systems"));
    graph.setValueAxisTitle(QStringLiteral("Est. Annual Cost"));
    // One row of four columns makes each system a series of its own, which is what the legend
    // names and colourBySystem() colours.
    graph.setRowCount(1);
    graph.setColumnCount(4);
    for (int column = 1; column <= 4; ++column) {
        graph.setColumn(column);
        graph.setColumnLabel(SystemSeries::name(column - 1));
    }
    SystemSeries::colourBySystem(graph);
    detail().add<ReportLine>(QStringLiteral("Line1"), QLine(0, 0, 11340, 0));

    ReportTextStyle style;
    style.pointSize = 8;
    style.bold = true;
    style.alignment = Qt::AlignHCenter;
    ReportTextStyle right = style;
    right.alignment = Qt::AlignRight;
    // The label numbers form blocks that must not overlap: 43 to 46 for headings, 47 to 62 for
    // part captions, 63 to 66 for outdoor models and 67 to 70 for indoor models. Part captions use
    // 47 + 4 * system + part, so the last one is 47 + 12 + 3 = 62.
    for (int system = 0; system < 4; ++system) {
        detail().add<ReportLabel>(labelName(43 + system),
                                  QRect(HeadingLeft[system], 7470, 1440, 270),
                                  QString::fromLatin1(Headings[system]), style);
        // Stands in both model lines until detailFormat() puts the models from the records there.
        const QString placeholder = SystemSeries::name(system);
        detail().add<ReportLabel>(labelName(63 + system), QRect(ModelLeft[system], 7740, 2160, 270),
                                  placeholder, style);
        detail().add<ReportLabel>(labelName(67 + system), QRect(ModelLeft[system], 8010, 2160, 270),
                                  placeholder, style);
        for (int part = 0; part < 4; ++part) {
            detail().add<ReportLabel>(labelName(47 + 4 * system + part),
                                      QRect(CaptionLeft[system], PartTops[part], 900, 270),
                                      QString::fromLatin1(Parts[part]), right);
            detail().add<ReportField>(fieldName(system, part),
                                      QRect(FieldLeft[system], PartTops[part], 810, 270),
                                      QStringLiteral("$#,###"), style);
        }
    }
    L::addPageFooter(footer(), L::Footer::Standard, QStringLiteral("Label71"), 885);
    detail().setFormat([this] { detailFormat(); });
}

void archartE::detailFormat() {
    fillFrame();
    for (int system = 0; system < 4; ++system) {
        detail()
            .label(labelName(63 + system))
            .setCaption(s.records.field(FuelCombo::OutdoorModel, system));
        detail()
            .label(labelName(67 + system))
            .setCaption(s.records.field(FuelCombo::IndoorModel, system));
    }
    // The table adds what the screen's totals add: a part or a system the "Graphs" tab leaves
    // out is not printed, so each total is the screen's and the sum of the lines above it. The
    // totals are worked out again from the records and ticks as they stand, so the table, the
    // bars and the total boxes hold one figure.
    const CostTicks ticks = CostTicks::of(c);
    // Must come before the loops below, since the Total line, the chart and the boxes all read
    // s.annualCosts.
    s.annualCosts = CostTotals::annualCosts(s.records, ticks.included, ticks.parts);
    for (int system = 0; system < 4; ++system) {
        const CostTotals::WholeParts whole = CostTotals::wholeParts(s.records, system);
        const qint32 amounts[] = {whole.cooling, whole.heating, whole.continuousFan,
                                  s.annualCosts[system]};
        // In the same order as amounts and Parts, since one index serves all three. Total has no
        // tick of its own, so it goes only when its whole system is left out.
        const bool taken[] = {ticks.parts.cooling, ticks.parts.heating, ticks.parts.continuousFan,
                              true};
        for (int part = 0; part < 4; ++part) {
            // With a system included and heating unticked, its A/C, fan and total lines can still
            // print while the heating line disappears; with the system left out, all four lines
            // go.
            const bool shown = ticks.included[system] && taken[part];
            detail().label(labelName(47 + 4 * system + part)).setVisible(shown);
            ReportField& field = detail().field(fieldName(system, part));
            field.setVisible(shown);
            field.setText(shown ? QString::number(amounts[part]) : QString());
        }
    }

    Chart& graph = chart();
    graph.setColumnCount(4);
    graph.setRowCount(1);
    // When none of the three options is set, the chart keeps the type it already has.
    if (c.optdata(GraphTypeOption::TwoD)->value())
        graph.setChartType(ChartType::Bars2D);
    else if (c.optdata(GraphTypeOption::ThreeD)->value())
        graph.setChartType(ChartType::Bars3D);
    else if (c.optdata(GraphTypeOption::Pie)->value())
        graph.setChartType(ChartType::Pie2D);
    // The column and row select the cell that setData() fills, so they are set first. Columns
    // count from 1 and the systems from 0: column 3 takes the total of system 2 and writes it to
    // box 2.
    for (int column = 4; column >= 1; --column) {
        const QString total = QString::number(s.annualCosts[column - 1]);
        graph.setColumn(column);
        graph.setRow(1);
        graph.setData(total);
        c.fpcsys(column - 1)->setText(total);
    }
}

} // namespace corvalith
