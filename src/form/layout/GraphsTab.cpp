/*
 * Builds the graph tab: stacked charts with turning buttons on the left; totals, include boxes,
 * graph type and view or print buttons on the right. Each block runs a small table of index and
 * caption pairs through a loop that makes the control, enters it in its array in
 * MainWindowControls and places it. The starting state is set along the way and has to agree: 2D
 * is chosen, so the turning buttons are hidden. No signals are connected here, and the charts get
 * titles but no data.
 */
#include "form/layout/GraphsTab.h"

#include "form/DataCheck.h"
#include "form/GraphTypeOption.h"
#include "form/MainWindowControls.h"
#include "form/ResultButton.h"
#include "form/ResultChart.h"
#include "form/TurnButton.h"
#include "form/layout/FormBuilder.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace corvalith {

namespace {
using F = FormBuilder;
} // namespace

GraphsTab::GraphsTab(MainWindowControls& c, QWidget* parent) : QWidget(parent) {
    // The four charts share one place; the annual cost chart shows at start.
    auto* charts = new QGridLayout;
    // The results chart starts with an empty title; its axis titles follow below.
    const std::pair<int, const char*> views[] = {
        {ResultChart::Results, ""},
        {ResultChart::AnnualCost, "Approximate Cost Comparisons"},
        {ResultChart::CostPerMbtuh, "Cost per MBTUH"},
        {ResultChart::FuelCostPerBin, "Fuel Cost per Bin"}};
    for (const auto& [index, title] : views) {
        auto* chart = F::chart(c.MSChart1, index, QString::fromLatin1(title));
        chart->setLegendShown(true);
        charts->addWidget(chart, 0, 0);
        // All charts lie in cell (0, 0), so whatever shows another one must also hide the current
        // one, or they overlap.
        chart->setVisible(index == ResultChart::AnnualCost);
    }
    c.MSChart1(ResultChart::Results)
        ->setCategoryAxisTitle(QStringLiteral("Outside Air Temperature"));
    c.MSChart1(ResultChart::Results)->setValueAxisTitle(QStringLiteral("BTU Loss 1000's"));
    for (int index : {ResultChart::CostPerMbtuh, ResultChart::FuelCostPerBin})
        c.MSChart1(index)->setChartType(ChartType::Lines2D);
    // The turning buttons show while "3D" is chosen.
    auto* turn = new QHBoxLayout;
    turn->addStretch();
    const std::pair<int, char> turns[] = {{TurnButton::Up, 'U'},
                                          {TurnButton::Down, 'D'},
                                          {TurnButton::Left, 'L'},
                                          {TurnButton::Right, 'R'}};
    for (const auto& [index, caption] : turns) {
        auto* button = F::make(c.vaBtn1, index, QString(QLatin1Char(caption)));
        button->setMaximumWidth(32);
        // Hidden to match the 2D choice made further down; change both together.
        button->setVisible(false);
        turn->addWidget(button);
    }
    charts->addLayout(turn, 1, 0);

    auto* side = new QVBoxLayout;
    auto* totals = new QGridLayout;
    const char* names[] = {"Existing", "System I", "System II", "System III"};
    // s is the row, the index into names and the index in c.fpcsys at once: 0 is Existing, 3 is
    // System III.
    for (int s = 0; s < 4; ++s) {
        totals->addWidget(new QLabel(QString::fromLatin1(names[s])), s, 0);
        auto* box = F::make(c.fpcsys, s);
        box->setLocked(true);
        totals->addWidget(box, s, 1);
    }
    side->addLayout(totals);

    auto* include = new Panel(QStringLiteral("Include Systems"));
    auto* inc = new QGridLayout(include);
    for (int s = 0; s < 4; ++s) {
        // Needs four consecutive indexes from DataCheck::System on. The fan, heating and A/C boxes
        // below share c.chkdata, so their indexes must lie outside that run.
        auto* box = F::make(c.chkdata, DataCheck::System + s, QString::fromLatin1(names[s]));
        box->setValue(1);
        // Fills two by two: s = 2 goes to row 1, column 0, and s = 3 to row 1, column 1.
        inc->addWidget(box, s / 2, s % 2);
    }
    auto* options = new Panel(QStringLiteral("System Options"));
    auto* opt = new QHBoxLayout(options);
    const std::pair<int, const char*> parts[] = {{DataCheck::GraphFan, "Continuous Fan"},
                                                 {DataCheck::GraphHeating, "Heating"},
                                                 {DataCheck::GraphCooling, "A/C"}};
    for (const auto& [index, caption] : parts) {
        auto* box = F::make(c.chkdata, index, QString::fromLatin1(caption));
        box->setValue(1);
        opt->addWidget(box);
    }
    auto* type = new Panel(QStringLiteral("Graph Type"));
    auto* typ = new QHBoxLayout(type);
    auto* typeGroup = new OptionGroup(type);
    const std::pair<int, const char*> kinds[] = {{GraphTypeOption::TwoD, "2D"},
                                                 {GraphTypeOption::ThreeD, "3D"},
                                                 {GraphTypeOption::Pie, "Pie"}};
    for (const auto& [index, caption] : kinds) {
        auto* option = F::make(c.optdata, index, QString::fromLatin1(caption));
        typeGroup->add(option);
        typ->addWidget(option);
    }
    c.optdata(GraphTypeOption::TwoD)->setValue(true);
    // Only hidden: the pie option stays in the array and the group, so a lookup by its index still
    // finds it.
    c.optdata(GraphTypeOption::Pie)->setVisible(false);
    side->addWidget(include);
    side->addWidget(options);
    side->addWidget(type);

    auto* views2 = new QGridLayout;
    using B = ResultButton;
    // Order matters: entries alternate between showing and printing, which puts the first kind in
    // the left column and the second in the right. A single entry added in the middle would swap
    // the columns for all that follow.
    const std::pair<int, const char*> buttons[] = {
        {B::OperatingCost, "View Operating Cost"},
        {B::PrintCostComparison, "Print Cost Comparison"},
        {B::HeatLossGraph, "View Heat Loss Graph"},
        {B::PrintHeatLossGraph, "Print Heat Loss Graph"},
        {B::OperatingHours, "Operating Hours (Heating)"},
        {B::PrintOperatingHours, "Print Operating Hours"},
        {B::HoursPerBin, "View Hours Per Bin"},
        {B::PrintHoursPerBin, "Print Hours Per Bin"},
        {B::CostPerMbtuh, "View Cost per MBTUH"},
        {B::PrintCostPerMbtuh, "Print Cost per MBTUH"},
        {B::FuelCostPerBin, "View Fuel Cost per Bin"},
        {B::PrintFuelCostPerBin, "Print Fuel Cost per Bin"}};
    // i counts places in the grid, while index is the button's key in c.vbt1. Entry i = 5, Print
    // Operating Hours, lands in row 2, column 1.
    int i = 0;
    for (const auto& [index, caption] : buttons) {
        views2->addWidget(F::make(c.vbt1, index, QString::fromLatin1(caption)), i / 2, i % 2);
        ++i;
    }
    side->addLayout(views2);
    side->addStretch();

    auto* page = new QHBoxLayout(this);
    page->addLayout(charts, 3);
    page->addLayout(side, 2);
}

} // namespace corvalith
