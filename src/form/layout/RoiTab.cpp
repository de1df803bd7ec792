/*
 * Builds the whole return-on-investment page in the constructor: the choice of comparison, the two
 * systems with their costs, the check boxes, a locked result table, the written formulas and a
 * chart. Cost entries are editable and results are locked, so the page takes input and displays
 * figures but calculates nothing itself. The controls are filed in MainWindowControls by index,
 * which is how other code reads the inputs and fills the results. Chart and results share one grid
 * cell, and the order in which the page is put together decides which of them lies on top.
 */
#include "form/layout/RoiTab.h"

#include "form/ComparisonCombo.h"
#include "form/ComparisonOption.h"
#include "form/CostBox.h"
#include "form/DataCheck.h"
#include "form/ImportButton.h"
#include "form/MainWindowControls.h"
#include "form/ResultButton.h"
#include "form/ResultChart.h"
#include "form/RoiBox.h"
#include "form/RoiFrame.h"
#include "form/layout/FormBuilder.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace corvalith {

namespace {
using F = FormBuilder;

// Inputs and results live in the same fpccost array; the flag separates them, false for the costs
// the user enters and true for the savings in the result table.
CurrencyBox* currency(MainWindowControls& c, int index, bool locked) {
    auto* box = F::make(c.fpccost, index);
    box->setLocked(locked);
    return box;
}
} // namespace

// The constructor uses c only while building and keeps no reference to it. The widgets become
// children of this tab through its layouts, so the entries in c are usable only as long as the tab
// lives.
RoiTab::RoiTab(MainWindowControls& c, QWidget* parent) : QWidget(parent) {
    auto* comparisons = new QHBoxLayout;
    auto* compareGroup = new OptionGroup(this);
    const char* names[] = {"Comparison I", "Comparison II", "Comparison III"};
    // The option value is also the index into names, so the values from First up to Count must
    // stay within the three captions. The result table below uses the same captions for its rows.
    for (int i = ComparisonOption::First; i < ComparisonOption::Count; ++i) {
        auto* option = F::make(c.optcomp, i, QString::fromLatin1(names[i]));
        compareGroup->add(option);
        comparisons->addWidget(option);
    }
    c.optcomp(ComparisonOption::First)->setValue(true);
    comparisons->addStretch();

    auto* frame = F::make(c.Frame8, RoiFrame::Comparisons, QStringLiteral("Comparisons"));
    auto* f = new QGridLayout(frame);
    const QStringList systems{"Existing", "System I", "System II", "System III"};
    // The side is used twice, as the index of the combo and as the position of its starting entry:
    // From picks systems[0], "Existing", and To picks systems[1], "System I". Renumbering
    // ComparisonCombo would change the preselected systems. Both combos must exist before they are
    // placed below.
    for (int side = ComparisonCombo::From; side <= ComparisonCombo::To; ++side) {
        auto* combo = F::make(c.cmbcpr, side);
        combo->addItems(systems);
        combo->setText(systems[side]); // Existing to System I
    }
    f->addWidget(c.cmbcpr(ComparisonCombo::From), 0, 1);
    F::label(f, 0, 2, QStringLiteral("To"), Qt::AlignCenter);
    f->addWidget(c.cmbcpr(ComparisonCombo::To), 0, 3);
    f->addWidget(F::make(c.chkdata, DataCheck::Compare, QStringLiteral("Compare")), 0, 4);
    F::label(f, 1, 2, QStringLiteral(">"), Qt::AlignCenter);
    // The costs follow the columns of the combos above, with the "from" system in column 1 and the
    // "to" system in column 3, so each amount stands under the system it belongs to.
    F::row(f, 1, 0, QStringLiteral("Operating Cost"), currency(c, CostBox::OperatingFrom, false));
    f->addWidget(currency(c, CostBox::OperatingTo, false), 1, 3);
    F::row(f, 2, 0, QStringLiteral("Installation Cost"),
           currency(c, CostBox::InstallationFrom, false));
    f->addWidget(currency(c, CostBox::InstallationTo, false), 2, 3);
    f->addWidget(F::make(c.vbtloc, ImportButton::InstalledPrices, QStringLiteral("+")), 2, 4);

    auto* include = new Panel(QStringLiteral("Include"));
    auto* inc = new QHBoxLayout(include);
    // The pairs must all have one type for the braced list to compile. They do, because std::pair
    // deduces const char* from each literal whatever its length.
    for (const auto& [index, caption] :
         {std::pair{DataCheck::RoiCooling, "A/C"}, std::pair{DataCheck::RoiHeating, "Heating"},
          std::pair{DataCheck::RoiFan, "Continuous Fan"}}) {
        auto* box = F::make(c.chkdata, index, QString::fromLatin1(caption));
        // The parts to include start ticked, as do the calculations in the next panel.
        box->setValue(1);
        inc->addWidget(box);
    }

    auto* calculate = new Panel(QStringLiteral("Calculate"));
    auto* calc = new QGridLayout(calculate);
    const std::pair<int, const char*> items[] = {{DataCheck::Roi, "ROI"},
                                                 {DataCheck::Payback, "Payback"},
                                                 {DataCheck::IncomeInterest, "Income Int."},
                                                 {DataCheck::LoanInterest, "Loan Int."}};
    int row = 0;
    for (const auto& [index, caption] : items) {
        auto* box = F::make(c.chkdata, index, QString::fromLatin1(caption));
        box->setValue(1);
        calc->addWidget(box, row, 0);
        // Only the two interest checks get a rate box, and the test relies on DataCheck numbering
        // them after Roi and Payback. IncomeInterest gets IncomeRate and any other index that
        // passes gets LoanRate, so a new check with a higher number needs its own case here. Loan
        // interest, for instance, is the fourth item and gets its rate in row 3, column 1, limited
        // to 0 to 100 with two decimals.
        if (index >= DataCheck::IncomeInterest)
            calc->addWidget(
                F::numeric(F::make(c.fpdroi, index == DataCheck::IncomeInterest ? RoiBox::IncomeRate
                                                                                : RoiBox::LoanRate),
                           2, 0, 100),
                row, 1);
        ++row;
    }

    auto* calculations = new Panel(QStringLiteral("Calculations"));
    auto* results = new QGridLayout(calculations);
    const char* heads[] = {"System Savings", "ROI (%)", "Payback (Yrs.)", "Income Interest",
                           "Loan Interest"};
    // Headings start at column 1 because column 0 holds the comparison names, just as row 0 holds
    // the headings.
    for (int col = 0; col < 5; ++col)
        F::label(results, 0, col + 1, QString::fromLatin1(heads[col]), Qt::AlignCenter);
    // Each result kind occupies three consecutive indexes, one per comparison. For n = 1,
    // "Comparison II", row 2 shows Savings + 1, Roi + 1, Payback + 1 and so on; the enumerations
    // must keep those runs free of other boxes.
    for (int n = 0; n < 3; ++n) {
        F::label(results, n + 1, 0, QString::fromLatin1(names[n]));
        results->addWidget(currency(c, CostBox::Savings + n, true), n + 1, 1);
        results->addWidget(F::lockedNumber(c.fpdroi, RoiBox::Roi + n, 2), n + 1, 2);
        results->addWidget(F::lockedNumber(c.fpdroi, RoiBox::Payback + n, 2), n + 1, 3);
        results->addWidget(F::lockedNumber(c.fpdroi, RoiBox::IncomeInterest + n, 2), n + 1, 4);
        results->addWidget(F::lockedNumber(c.fpdroi, RoiBox::LoanInterest + n, 2), n + 1, 5);
    }

    auto* formulas = new QGridLayout;
    const char* formula[][3] = {
        {"ROI (%)", "Operating Cost Savings", "Initial System Investment"},
        {"Payback (Yrs.)", "Initial System Investment", "Operating Cost Savings"}};
    const Qt::Alignment byTheFraction = Qt::AlignRight | Qt::AlignVCenter;
    // Each formula takes two grid rows, i = 0 rows 0 and 1, i = 1 rows 2 and 3, which is why the
    // interest lines start at row 4. Every entry holds the name, the numerator and the
    // denominator; the second fraction is the first one turned over.
    for (int i = 0; i < 2; ++i) {
        formulas->addWidget(F::label(QString::fromLatin1(formula[i][0]) + QStringLiteral(" =")),
                            i * 2, 0, 2, 1, byTheFraction);
        // Numerator over a rule over denominator, as the formula is written.
        auto* fraction = new QWidget;
        auto* parts = new QVBoxLayout(fraction);
        // Without margins and with a spacing of 1, the three parts read as a single fraction.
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
    // Column 2 holds only the ends of the long explanations. Its stretch takes the spare width, so
    // column 1 is not pulled wide.
    formulas->setColumnStretch(2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(F::make(c.vbt1, ResultButton::Calculate, QStringLiteral("Calculate")));
    auto* graph = F::make(c.vbt1, ResultButton::RoiGraph, QStringLiteral("View Graph"));
    // Unlike its neighbours this button has two states, so it can stay pressed.
    graph->setTwoState(true);
    buttons->addWidget(graph);
    buttons->addWidget(F::make(c.vbt1, ResultButton::PrintRoi, QStringLiteral("Print")));
    buttons->addWidget(
        F::make(c.vbt1, ResultButton::SavingsCalculator, QStringLiteral("Savings Calculator")));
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
    // The results and the chart both go into cell (0, 0), which a grid layout allows; they get the
    // same area and overlap.
    lower->addLayout(resultsArea, 0, 0);
    auto* roiChart = F::chart(c.MSChart1, ResultChart::Roi,
                              QStringLiteral("Return on Investment Cost Comparisons"));
    roiChart->setFootnote(QStringLiteral(
        "Actual ROI's will vary depending on Life Style. These are estimated costs only."));
    roiChart->setCategoryAxisTitle(QStringLiteral("Comparisons"));
    roiChart->setValueAxisTitle(QStringLiteral("% ROI & Interest"));
    roiChart->setLegendShown(true);
    lower->addWidget(roiChart, 0, 0);
    roiChart->setVisible(false);

    // The nested layouts had no parent until now. Adding them to the page makes their widgets
    // children of this tab, and stretch 1 gives spare height to the results and chart.
    auto* page = new QVBoxLayout(this);
    page->addLayout(comparisons);
    page->addLayout(top);
    page->addLayout(lower, 1);
    page->addLayout(buttons);
    // Stacking is decided among siblings, so this must come after the page layout has given both
    // the same parent.
    roiChart->raise(); // over the results, which the layout parented after it
}

} // namespace corvalith
