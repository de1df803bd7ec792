/*
 * Builds a page with a four-column chart and four captioned values beneath it, then fills both
 * from the main window's state when the detail band is formatted. The constructor and detailFormat
 * share the Lines table: the first creates a label under each value name, the second finds it
 * again by that name. Column n stands for SystemSlot(n - 1) in the chart and the labels alike.
 */
#include "reports/arcophours.h"

#include "core/Numbers.h"
#include "form/MainWindowState.h"
#include "platform/chart/Chart.h"
#include "platform/report/ReportLabel.h"
#include "reports/ReportFrameLayout.h"
#include "reports/SystemSeries.h"

namespace corvalith {

namespace {
// One system's line under the chart: name, text and position of the caption label, then name and
// left edge of the label that receives the hours. Both labels share the line's top.
struct ValueLine {
    const char* caption;
    const char* text;
    int left, top, width;
    const char* value;
    int valueLeft;
};
// Row n belongs to SystemSlot(n), because detailFormat writes that slot's hours into Lines[n].
// Swapping two rows would print hours beside the wrong caption.
const ValueLine Lines[] = {
    {"Label72", "Existing System Operating Hours:", 1440, 7380, 3240, "Label73", 4770},
    {"Label74", "System I Operating Hours:", 1980, 7740, 2700, "Label75", 4770},
    {"Label76", "System II Operating Hours:", 6750, 7380, 2700, "Label77", 9540},
    {"Label78", "System III Operating Hours:", 6750, 7740, 2700, "Label79", 9540},
};
} // namespace

arcophours::arcophours(const ReportInputs& inputs)
    : PrintedReport(inputs, QStringLiteral("arcophours"),
                    QStringLiteral("Corvalith - Operating Hours"),
                    QStringLiteral("Estimated Annual Operating Hours")) {
    using L = ReportFrameLayout;
    L::addPageHeader(header(), L::Header::Standard,
                     QStringLiteral("Estimated Annual Operating Hours"), 2790);
    detail().setHeight(8130);
    L::addDesignConditions(detail(), QStringLiteral("Label80"));
    Chart& graph =
        addChart(QRect(1590, 1350, 8370, 5670), QStringLiteral("Estimated Annual Operating Hours"),
                 QStringLiteral("Actual hours may vary depending on life styles. These "
                                "are estimated values only."));
    // The columns are told apart by the legend, as on the main window.
    graph.setLegendShown(true);
    graph.setRowCount(1);
    graph.setColumnCount(4);
    for (int column = 1; column <= 4; ++column) {
        graph.setColumn(column);
        graph.setColumnLabel(SystemSeries::name(column - 1));
    }
    SystemSeries::colourBySystem(graph);
    ReportTextStyle caption;
    caption.pointSize = 9.75;
    caption.alignment = Qt::AlignRight;
    // Copied after the size is set, so a value differs from its caption in alignment alone.
    // Captions end at 4680 or 9450 and values start 90 further right, so the two meet at a narrow
    // gap.
    ReportTextStyle value = caption;
    value.alignment = Qt::AlignLeft;
    for (const ValueLine& line : Lines) {
        detail().add<ReportLabel>(QString::fromLatin1(line.caption),
                                  QRect(line.left, line.top, line.width, 270),
                                  QString::fromLatin1(line.text), caption);
        detail().add<ReportLabel>(QString::fromLatin1(line.value),
                                  QRect(line.valueLeft, line.top, 1350, 270), QString(), value);
    }
    L::addPageFooter(footer(), L::Footer::Standard, QStringLiteral("Label71"), 855);
    header().setFormat([this] { fillFrame(); });
    detail().setFormat([this] { detailFormat(); });
}

void arcophours::detailFormat() {
    Chart& graph = chart();
    graph.setChartType(ChartType::Bars2D);
    graph.setCategoryAxisTitle(QStringLiteral("Systems"));
    graph.setValueAxisTitle(QStringLiteral("Runtime Hours"));
    graph.setRowCount(1);
    graph.setColumnCount(4);
    for (int column = 1; column <= 4; ++column) {
        const engine::RunHours& hours = s.runHours(SystemSlot(column - 1));
        graph.setColumn(column);
        graph.setRow(1);
        graph.setColumnLabel(SystemSeries::name(column - 1));
        graph.setData(numbers::plainText(hours.furnace + hours.heatPump));
        // Whole hours, as a line of its width holds them; a system not worked out has none.
        const bool found = s.foundHours(SystemSlot(column - 1));
        // A slot without found hours gets an empty caption, not a 0. The test concerns the label
        // alone: the chart column above has been given the sum in either case.
        detail()
            .label(QString::fromLatin1(Lines[column - 1].value))
            .setCaption(
                found ? QString::number(numbers::roundWholeHalfEven(hours.furnace + hours.heatPump),
                                        'f', 0)
                      : QString());
    }
}

} // namespace corvalith
