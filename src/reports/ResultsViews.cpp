/*
 * Answers the view and print buttons by opening a report, showing a chart or redrawing the costs.
 * Heat loss, operating hours and hours per bin share one results chart, so each view sets its
 * type, titles, size and labels again; whatever it left unset would remain from the view before.
 * The cost views only switch charts and leave the drawing to the callback given at construction.
 * The turning buttons act on whichever cost chart is shown.
 */
#include "reports/ResultsViews.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "engine/WeatherBins.h"
#include "form/DisplayUnit.h"
#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/OptBox.h"
#include "form/ReportWindows.h"
#include "form/ResultButton.h"
#include "form/ResultChart.h"
#include "form/TurnButton.h"
#include "reports/HeatLossFigures.h"
#include "shell/ShowErrorBox.h"

namespace corvalith {

// Keeps references to the context, its controls and its state, so all of them must outlive this
// object.
ResultsViews::ResultsViews(const FormContext& context, std::function<void()> calcCost)
    : m_context(context), c(context.controls), s(context.state), m_calcCost(std::move(calcCost)) {}

// Only Error is caught here; an exception of another type passes on to the caller.
void ResultsViews::vbt1Click(int index) {
    try {
        run(index);
    } catch (const Error& error) {
        ShowErrorNumber(error.number());
    }
}

void ResultsViews::run(int index) {
    ReportWindows& reports = m_context.reportWindows();
    switch (index) {
    case ResultButton::RoiGraph:
        roiChartButton();
        break;
    case ResultButton::HeatLossGraph:
        heatLoss();
        break;
    case ResultButton::PrintHeatLossGraph:
        reports.arcloss();
        break;
    case ResultButton::PrintCostComparison:
        reports.archartE();
        break;
    case ResultButton::PrintRoi:
        reports.arcROI();
        break;
    case ResultButton::OperatingHours:
        operatingHours();
        break;
    // The three cost views differ only in the chart they show; the same callback redraws the costs
    // for each of them.
    case ResultButton::OperatingCost:
        showOnly(ResultChart::AnnualCost);
        m_calcCost();
        break;
    case ResultButton::PrintOperatingHours:
        reports.arcophours();
        break;
    case ResultButton::PrintHoursPerBin:
        reports.archours();
        break;
    case ResultButton::HoursPerBin:
        hoursPerBin();
        break;
    case ResultButton::PrintCostPerMbtuh:
        reports.arMBTUH();
        break;
    case ResultButton::CostPerMbtuh:
        showOnly(ResultChart::CostPerMbtuh);
        m_calcCost();
        break;
    case ResultButton::PrintFuelCostPerBin:
        reports.arCostPerBin();
        break;
    case ResultButton::FuelCostPerBin:
        showOnly(ResultChart::FuelCostPerBin);
        m_calcCost();
        break;
    // Buttons handled elsewhere arrive here too and are ignored.
    default:
        break;
    }
}

// Hides the other charts of the group in the same pass, so at most one of them stays shown.
void ResultsViews::showOnly(int chart) {
    for (int index : ResultChart::Graphs)
        c.MSChart1(index)->setVisible(index == chart);
}

// The button stays down or up, and its state after the click decides: down shows the chart and
// offers "Close Graph", up hides it again. Raising puts the chart above siblings that overlap it.
void ResultsViews::roiChartButton() {
    CommandButton* button = c.vbt1(ResultButton::RoiGraph);
    const bool down = button->isPressed();
    button->setCaption(down ? QStringLiteral("Close Graph") : QStringLiteral("View Graph"));
    c.MSChart1(ResultChart::Roi)->setVisible(down);
    if (down)
        c.MSChart1(ResultChart::Roi)->raise();
}

void ResultsViews::heatLoss() {
    showOnly(ResultChart::Results);
    Chart* chart = c.MSChart1(ResultChart::Results);
    chart->setChartType(ChartType::Bars2D);
    chart->setCategoryAxisTitle(QStringLiteral("Outdoor Temperature"));
    chart->setValueAxisTitle(QStringLiteral("BTU Loss"));
    chart->setColumnCount(1);
    const engine::TemperatureUnit unit = DisplayUnit::of(c);
    // The design temperature is typed in the display unit and converted before the calculation;
    // the unit is passed on as well for the figures.
    const HeatLossFigures figures = HeatLossFigures::of(
        engine::FromDisplayTemperature(c.fpdopt(OptBox::HeatingDesign)->text(), 0, unit),
        c.fpdopt(OptBox::HeatLossCorrected)->value(), unit);
    chart->setRowCount(int(figures.labels.size()));
    chart->setColumn(1);
    chart->setColumnLabel(QStringLiteral("BTU Loss"));
    // Chart rows count from 1 and the lists from 0. Labels and losses are read in step, so both
    // lists need the same length.
    for (int row = 1; row <= figures.labels.size(); ++row) {
        chart->setRow(row);
        chart->setRowLabel(figures.labels[row - 1]);
        chart->setData(numbers::plainText(figures.losses[row - 1]));
    }
}

void ResultsViews::operatingHours() {
    showOnly(ResultChart::Results);
    Chart* chart = c.MSChart1(ResultChart::Results);
    chart->setChartType(ChartType::Bars2D);
    chart->setCategoryAxisTitle(QStringLiteral("Systems"));
    chart->setValueAxisTitle(QStringLiteral("Runtime Hours"));
    // One row with four columns, the reverse of the other two views, so each system is a series
    // with its own label.
    chart->setRowCount(1);
    chart->setColumnCount(4);
    chart->setRow(1);
    chart->setRowLabel(QString()); // no temperature of an earlier view under the bars
    const char* names[] = {"Existing", "System I", "System II", "System III"};
    for (int column = 1; column <= 4; ++column) {
        // Column 1 is slot 0, the existing system; the order of the names has to match the slots.
        const engine::RunHours& hours = s.runHours(SystemSlot(column - 1));
        chart->setColumn(column);
        chart->setColumnLabel(QString::fromLatin1(names[column - 1]));
        chart->setData(numbers::plainText(hours.furnace + hours.heatPump));
    }
}

void ResultsViews::hoursPerBin() {
    showOnly(ResultChart::Results);
    const int first = numbers::toInteger(s.designHeatingBin);
    // Bins run from the design bin to 20: a first bin of 5 gives 16 rows, and 21 or more gives
    // none.
    const int rows = std::max(0, 21 - first);
    Chart* chart = c.MSChart1(ResultChart::Results);
    chart->setChartType(ChartType::Bars2D);
    chart->setCategoryAxisTitle(QStringLiteral("Temperature Bins"));
    chart->setValueAxisTitle(QStringLiteral("Bin Hours"));
    chart->setRowCount(rows);
    chart->setColumnCount(1);
    const engine::TemperatureUnit unit = DisplayUnit::of(c);
    for (int row = 1; row <= rows; ++row) {
        const int bin = first + row - 1;
        chart->setColumn(1);
        chart->setRow(row);
        // The bin and its temperature are shared window state, not local counters. After a view
        // with rows they are left at bin 20.
        s.currentBin = qint16(bin);
        s.currentBinTemperature = engine::SetBinTemperature(s.currentBin, s.currentBinTemperature);
        chart->setRowLabel(
            numbers::plainText(engine::ToDisplayTemperature(s.currentBinTemperature, 0, unit)));
        // A bin outside the table, such as a negative design bin, is drawn with 0 hours instead of
        // being read out of range.
        const bool inTable = bin >= 0 && bin < int(s.binHours.size());
        chart->setData(QString::number(inTable ? s.binHours[bin] : 0));
    }
    // Set after the loop, so the series has its label even when there are no rows.
    chart->setColumn(1);
    chart->setColumnLabel(QStringLiteral("Bin Hours"));
}

// With no cost chart shown the click does nothing.
void ResultsViews::vaBtn1Click(int index) {
    Chart* chart = nullptr;
    for (int candidate : ResultChart::Costs)
        if (!c.MSChart1(candidate)->isHidden()) {
            // The order of the list decides if several are shown. In Qt, isHidden tells only of an
            // explicit hide, so a chart on a tab page that is not in front still counts.
            chart = c.MSChart1(candidate);
            break;
        }
    if (!chart)
        return;
    switch (index) {
    case TurnButton::Up:
        // Up lowers the elevation and Down raises it: from 30, Up gives 25.
        chart->setElevation(chart->elevation() - 5);
        break;
    case TurnButton::Down:
        chart->setElevation(chart->elevation() + 5);
        break;
    case TurnButton::Left:
        chart->setRotation(chart->rotation() - 5);
        break;
    case TurnButton::Right:
        chart->setRotation(chart->rotation() + 5);
        break;
    default:
        break;
    }
}

} // namespace corvalith
