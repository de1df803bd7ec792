/*
 * Builds the pages that show calculation results: the bin grids, the cost charts and the
 * return-on-investment comparisons. Each constructor creates its controls, registers them in the
 * shared MainWindowControls under fixed indices, and lays them out; no figures are computed here.
 * The pages draw on the same control arrays, so an index used on one page must not be reused on
 * another: chkdata, vbt1 and MSChart1 are split between Graphs and ROI. Adding the layouts to a
 * page makes their widgets its children, so they are destroyed with it.
 */
#include "mainwindow/ResultTabs.h"

#include "mainwindow/FormBuilder.h"
#include "mainwindow/MainWindowControls.h"

#include <QChart>
#include <QChartView>
#include <QFrame>
#include <QHBoxLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <limits>

namespace corvalith {

namespace {
using F = FormBuilder;
// The largest finite double, used with a minus sign for the lower bound as well;
// numeric_limits::min() would be the smallest positive value, not the most negative.
constexpr double NoLimit = std::numeric_limits<double>::max();

// Creates a chart view and registers it in MSChart1, which is how other code reaches it by index.
// The caller still has to place it in a layout and decide whether it starts visible.
QChartView* chart(MainWindowControls& c, int index, const QString& title) {
    auto* view = new QChartView;
    view->chart()->setTitle(title);
    view->setMinimumHeight(200);
    c.MSChart1.add(index, view);
    return view;
}

// For result boxes: the program writes them and the user cannot edit them. The range is left open
// because a result may be negative or very large.
NumberBox* lockedNumber(ControlArray<NumberBox>& array, int index, int decimals) {
    auto* box = F::numeric(F::make(array, index), decimals, -NoLimit, NoLimit);
    box->setLocked(true);
    return box;
}

// The same box serves as an entry (locked false) or as a result (locked true); index is its place
// in fpccost, which the whole window shares.
CurrencyBox* currency(MainWindowControls& c, int index, bool locked) {
    auto* box = F::make(c.fpccost, index);
    box->setLocked(locked);
    return box;
}
} // namespace

BinAnalysisTab::BinAnalysisTab(MainWindowControls& c, QWidget* parent) : QWidget(parent) {
    // The tab pages are empty widgets. The tabs serve only as a selector, and the grids below them
    // are shared by all four systems.
    c.gridTab = new TabControl;
    for (const char* caption : {"Existing", "System 1", "System 2", "System 3"})
        c.gridTab->addTab(new QWidget, QString::fromLatin1(caption));
    // Capping the height at the tab bar plus 4 pixels hides the empty pages. It has to follow the
    // addTab calls, since the bar's size hint depends on its tabs.
    c.gridTab->setMaximumHeight(c.gridTab->widget()->tabBar()->sizeHint().height() + 4);

    c.Label33 = new QLabel;
    QFont bold = c.Label33->font();
    bold.setBold(true);
    bold.setPointSize(12);
    c.Label33->setFont(bold);

    // The bin grids lie on one another; the grid buttons show one at a time.
    auto* grids = new QGridLayout;
    // Indices 2 to 13 make twelve grids in one layout cell. Grid 9 alone is visible at the start;
    // code that shows another must hide the current one, or they overlap.
    for (int index = 2; index <= 13; ++index) {
        auto* grid = F::make(c.vsfdata, index);
        grids->addWidget(grid, 0, 0);
        grid->setVisible(index == 9);
    }

    auto* buttons = new QVBoxLayout;
    const char* captions[] = {"Cooling Grid", "Heating Grid",           "Print Grid - Portrait",
                              "$/MBTUH Grid", "Print Grid - Landscape", "Save Grid to File"};
    // The list gives the order on screen, while captions is looked up by control index. Index 3,
    // "$/MBTUH Grid", therefore stands above index 2, "Print Grid - Portrait". Reordering captions
    // would put the wrong text on a button.
    for (int index : {0, 1, 3, 2, 4, 5})
        buttons->addWidget(F::make(c.vbtgrd, index, QString::fromLatin1(captions[index])));
    buttons->addSpacing(12);
    auto* totals = new QGridLayout;
    // Each caption is tied to its fpdopt index, which follows no sequence, so rows can be moved
    // here without changing which box receives which total.
    const std::pair<int, const char*> hours[] = {{2, "Total Cooling Hours"},
                                                 {3, "Total Furnace Hours"},
                                                 {12, "Total Heat Pump Hours"},
                                                 {8, "Continuous Fan Hours"}};
    int row = 0;
    for (const auto& [index, caption] : hours) {
        totals->addWidget(new QLabel(QString::fromLatin1(caption)), row, 0);
        // The row advances only after both the label and the box have used it. After the four
        // totals it stands at 4, where the font size goes.
        totals->addWidget(lockedNumber(c.fpdopt, index, -1), row++, 1);
    }
    // Whole sizes from 8 to 72, starting at 12.
    c.fpdfont = F::numeric(new NumberBox, 0, 8, 72);
    c.fpdfont->setValue(12);
    totals->addWidget(new QLabel(QStringLiteral("Font Size")), row, 0);
    totals->addWidget(c.fpdfont, row, 1);
    // Room for a run-hour total in full (they are not rounded).
    totals->setColumnMinimumWidth(1, 150);
    buttons->addLayout(totals);
    buttons->addStretch();

    auto* body = new QHBoxLayout;
    body->addLayout(grids, 1);
    body->addLayout(buttons);

    auto* page = new QVBoxLayout(this);
    page->addWidget(c.gridTab);
    page->addWidget(c.Label33);
    page->addLayout(body, 1);
}

GraphsTab::GraphsTab(MainWindowControls& c, QWidget* parent) : QWidget(parent) {
    auto* charts = new QGridLayout;
    // Chart index 2 is left out because RoiTab creates it.
    const std::pair<int, const char*> views[] = {{0, "Results"},
                                                 {1, "Approximate Cost Comparisons"},
                                                 {3, "Cost per MBTUH"},
                                                 {4, "Fuel Cost per Bin"}};
    for (const auto& [index, title] : views) {
        auto* view = chart(c, index, QString::fromLatin1(title));
        charts->addWidget(view, 0, 0);
        // All four views share one cell, so just one may show at a time; the cost comparison comes
        // first.
        view->setVisible(index == 1);
    }
    auto* turn = new QHBoxLayout;
    turn->addStretch();
    for (int i = 0; i < 4; ++i) {
        // One letter of the string per button: index 0 is U, 1 is D, 2 is L and 3 is R.
        auto* button = F::make(c.vaBtn1, i, QString(QLatin1Char("UDLR"[i])));
        button->setMaximumWidth(32);
        turn->addWidget(button);
    }
    charts->addLayout(turn, 1, 0);

    auto* side = new QVBoxLayout;
    auto* totals = new QGridLayout;
    const char* names[] = {"Existing", "System I", "System II", "System III"};
    // The loop index is at once the row, the position in names and the fpcsys index, so the order
    // of names has to match the system order.
    for (int s = 0; s < 4; ++s) {
        totals->addWidget(new QLabel(QString::fromLatin1(names[s])), s, 0);
        auto* box = F::make(c.fpcsys, s);
        box->setLocked(true);
        totals->addWidget(box, s, 1);
    }
    side->addLayout(totals);

    auto* include = new Panel(QStringLiteral("Include Systems"));
    auto* inc = new QGridLayout(include);
    // Two boxes to a row: s = 2 gives row 1, column 0. chkdata 0 to 3 stand for the systems in the
    // order of names, all ticked at the start.
    for (int s = 0; s < 4; ++s) {
        auto* box = F::make(c.chkdata, s, QString::fromLatin1(names[s]));
        box->setValue(1);
        inc->addWidget(box, s / 2, s % 2);
    }
    auto* options = new Panel(QStringLiteral("System Options"));
    auto* opt = new QHBoxLayout(options);
    // Indices 5 to 7 carry on the chkdata array after the four systems; 4 is taken by the ROI
    // page.
    const std::pair<int, const char*> parts[] = {{5, "Continuous Fan"}, {6, "Heating"}, {7, "A/C"}};
    for (const auto& [index, caption] : parts) {
        auto* box = F::make(c.chkdata, index, QString::fromLatin1(caption));
        box->setValue(1);
        opt->addWidget(box);
    }
    auto* type = new Panel(QStringLiteral("Graph Type"));
    auto* typ = new QHBoxLayout(type);
    auto* typeGroup = new OptionGroup(type);
    const char* kinds[] = {"2D", "3D", "Pie"};
    for (int i = 0; i < 3; ++i) {
        auto* option = F::make(c.optdata, i, QString::fromLatin1(kinds[i]));
        typeGroup->add(option);
        typ->addWidget(option);
    }
    // 2D is chosen once all three options are in the group.
    c.optdata(0)->setValue(true);
    side->addWidget(include);
    side->addWidget(options);
    side->addWidget(type);

    auto* views2 = new QGridLayout;
    // The order matters: entries alternate between a view button and its print button, so the
    // two-column grid puts each pair on one row. With i = 4 and 5, "Operating Hours (Heating)" and
    // "Print Operating Hours" share row 2. Indices 0, 1, 5 and 11 of vbt1 belong to the ROI page.
    const std::pair<int, const char*> buttons[] = {
        {7, "View Operating Cost"},       {4, "Print Cost Comparison"},
        {2, "View Heat Loss Graph"},      {3, "Print Heat Loss Graph"},
        {6, "Operating Hours (Heating)"}, {8, "Print Operating Hours"},
        {10, "View Hours Per Bin"},       {9, "Print Hours Per Bin"},
        {13, "View Cost per MBTUH"},      {12, "Print Cost per MBTUH"},
        {15, "View Fuel Cost per Bin"},   {14, "Print Fuel Cost per Bin"}};
    int i = 0;
    for (const auto& [index, caption] : buttons) {
        views2->addWidget(F::make(c.vbt1, index, QString::fromLatin1(caption)), i / 2, i % 2);
        ++i;
    }
    side->addLayout(views2);
    side->addStretch();

    auto* page = new QHBoxLayout(this);
    // The charts get three fifths of the spare width and the controls two fifths.
    page->addLayout(charts, 3);
    page->addLayout(side, 2);
}

RoiTab::RoiTab(MainWindowControls& c, QWidget* parent) : QWidget(parent) {
    auto* comparisons = new QHBoxLayout;
    auto* compareGroup = new OptionGroup(this);
    const char* names[] = {"Comparison I", "Comparison II", "Comparison III"};
    for (int i = 0; i < 3; ++i) {
        auto* option = F::make(c.optcomp, i, QString::fromLatin1(names[i]));
        compareGroup->add(option);
        comparisons->addWidget(option);
    }
    comparisons->addStretch();

    auto* frame = F::make(c.Frame8, 0, QStringLiteral("Comparisons"));
    auto* f = new QGridLayout(frame);
    const QStringList systems{"Existing", "System I", "System II", "System III"};
    for (int i = 0; i < 2; ++i) {
        auto* combo = F::make(c.cmbcpr, i);
        combo->addItems(systems);
        // The pair starts as Existing against System I, so the two sides differ from the outset.
        combo->setText(systems[i]);
    }
    f->addWidget(c.cmbcpr(0), 0, 1);
    F::label(f, 0, 2, QStringLiteral("To"), Qt::AlignCenter);
    f->addWidget(c.cmbcpr(1), 0, 3);
    f->addWidget(F::make(c.chkdata, 18, QStringLiteral("Compare")), 0, 4);
    F::label(f, 1, 2, QStringLiteral(">"), Qt::AlignCenter);
    // Unlike the savings boxes further down, these costs can be edited. Boxes 9 and 4 belong to
    // the first system, 10 and 5 to the second.
    F::row(f, 1, 0, QStringLiteral("Operating Cost"), currency(c, 9, false));
    f->addWidget(currency(c, 10, false), 1, 3);
    F::row(f, 2, 0, QStringLiteral("Installation Cost"), currency(c, 4, false));
    f->addWidget(currency(c, 5, false), 2, 3);
    f->addWidget(F::make(c.vbtloc, 0, QStringLiteral("+")), 2, 4);

    auto* include = new Panel(QStringLiteral("Include"));
    auto* inc = new QHBoxLayout(include);
    // These ticks are separate controls from the cost parts on the Graphs page (chkdata 5 to 7),
    // so changing one set does not change the other.
    for (const auto& [index, caption] :
         {std::pair{4, "A/C"}, std::pair{8, "Heating"}, std::pair{9, "Continuous Fan"}}) {
        auto* box = F::make(c.chkdata, index, QString::fromLatin1(caption));
        box->setValue(1);
        inc->addWidget(box);
    }

    auto* calculate = new Panel(QStringLiteral("Calculate"));
    auto* calc = new QGridLayout(calculate);
    const std::pair<int, const char*> items[] = {
        {10, "ROI"}, {11, "Payback"}, {12, "Income Int."}, {13, "Loan Int."}};
    int row = 0;
    for (const auto& [index, caption] : items) {
        auto* box = F::make(c.chkdata, index, QString::fromLatin1(caption));
        box->setValue(1);
        calc->addWidget(box, row, 0);
        // Just the two interest items need a rate: item 12 gets fpdroi 7 and item 13 gets fpdroi
        // 8, each limited to 0 to 100 with two decimals.
        if (index >= 12)
            calc->addWidget(F::numeric(F::make(c.fpdroi, index == 12 ? 7 : 8), 2, 0, 100), row, 1);
        ++row;
    }

    auto* calculations = new Panel(QStringLiteral("Calculations"));
    auto* results = new QGridLayout(calculations);
    const char* heads[] = {"System Savings", "ROI (%)", "Payback (Yrs.)", "Income Interest",
                           "Loan Interest"};
    for (int col = 0; col < 5; ++col)
        F::label(results, 0, col + 1, QString::fromLatin1(heads[col]), Qt::AlignCenter);
    // One row per comparison, below the headings in row 0. For n = 1 the savings go in fpccost 7
    // and the other figures in fpdroi 1, 4, 10 and 13. The step from 3 + n to 9 + n keeps clear of
    // the rate boxes 7 and 8.
    for (int n = 0; n < 3; ++n) {
        F::label(results, n + 1, 0, QString::fromLatin1(names[n]));
        results->addWidget(currency(c, 6 + n, true), n + 1, 1);
        results->addWidget(lockedNumber(c.fpdroi, n, 2), n + 1, 2);
        results->addWidget(lockedNumber(c.fpdroi, 3 + n, 2), n + 1, 3);
        results->addWidget(lockedNumber(c.fpdroi, 9 + n, 2), n + 1, 4);
        results->addWidget(lockedNumber(c.fpdroi, 12 + n, 2), n + 1, 5);
    }

    auto* formulas = new QGridLayout;
    const char* formula[][3] = {
        {"ROI (%)", "Operating Cost Savings", "Initial System Investment"},
        {"Payback (Yrs.)", "Initial System Investment", "Operating Cost Savings"}};
    const Qt::Alignment byTheFraction = Qt::AlignRight | Qt::AlignVCenter;
    // Each formula spans two grid rows, so i = 1 fills rows 2 and 3 and the interest lines follow
    // in rows 4 and 5.
    for (int i = 0; i < 2; ++i) {
        formulas->addWidget(F::label(QString::fromLatin1(formula[i][0]) + QStringLiteral(" =")),
                            i * 2, 0, 2, 1, byTheFraction);
        // Numerator over a rule over denominator, as the formula is written.
        auto* fraction = new QWidget;
        auto* parts = new QVBoxLayout(fraction);
        parts->setContentsMargins(0, 0, 0, 0);
        parts->setSpacing(1);
        parts->addWidget(F::label(QString::fromLatin1(formula[i][1])), 0, Qt::AlignHCenter);
        auto* rule = new QFrame;
        rule->setFrameShape(QFrame::HLine);
        parts->addWidget(rule);
        parts->addWidget(F::label(QString::fromLatin1(formula[i][2])), 0, Qt::AlignHCenter);
        formulas->addWidget(fraction, i * 2, 1, 2, 1, Qt::AlignLeft);
    }
    F::label(formulas, 4, 0, QStringLiteral("Interest Income ="), byTheFraction);
    F::label(formulas, 5, 0, QStringLiteral("Loan Interest ="), byTheFraction);
    // Each fraction stays beside its "=": the long explanations span the free column.
    formulas->addWidget(
        F::label(QStringLiteral("Interest lost from income used to purchase new system")), 4, 1, 1,
        2);
    formulas->addWidget(
        F::label(QStringLiteral("Loan interest used to finance new system if needed")), 5, 1, 1, 2);
    formulas->setColumnStretch(2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(F::make(c.vbt1, 0, QStringLiteral("Calculate")));
    auto* graph = F::make(c.vbt1, 1, QStringLiteral("View Graph"));
    // Has to be set before ResultsFollowInputs::watch runs, which connects two-state buttons and
    // passes over plain ones.
    graph->setTwoState(true);
    buttons->addWidget(graph);
    buttons->addWidget(F::make(c.vbt1, 5, QStringLiteral("Print")));
    buttons->addWidget(F::make(c.vbt1, 11, QStringLiteral("Savings Calculator")));
    buttons->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(frame, 2);
    auto* checks = new QVBoxLayout;
    checks->addWidget(include);
    checks->addWidget(calculate);
    top->addLayout(checks, 1);

    // The ROI chart, hidden at start, shows over the results.
    auto* lower = new QGridLayout;
    auto* resultsArea = new QVBoxLayout;
    resultsArea->addWidget(calculations);
    resultsArea->addLayout(formulas);
    resultsArea->addStretch();
    lower->addLayout(resultsArea, 0, 0);
    auto* roiChart = chart(c, 2, QStringLiteral("Return on Investment Cost Comparisons"));
    // Same cell as the results, and added after them so that it stacks on top when shown.
    lower->addWidget(roiChart, 0, 0);
    roiChart->setVisible(false);

    auto* page = new QVBoxLayout(this);
    page->addLayout(comparisons);
    page->addLayout(top);
    page->addLayout(lower, 1);
    page->addLayout(buttons);
}

} // namespace corvalith
