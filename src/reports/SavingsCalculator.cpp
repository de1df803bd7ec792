/*
 * Drives the savings calculator window: a change in a box is mapped to its comparison and role,
 * the payment and savings arithmetic runs on that comparison's boxes, and the results go back into
 * the same boxes. Writing them raises change events again, so m_calculating marks the calculator's
 * own writes and the handlers ignore them. A failure travels from m_failure, set while
 * calculating, to m_held, kept while the user is still typing, and is told when a box is left.
 * Refresh takes its figures from the main window and tells a failure at once.
 */
#include "reports/SavingsCalculator.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "form/ComparisonOption.h"
#include "form/CostBox.h"
#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowProcedures.h"
#include "form/MainWindowState.h"
#include "form/ProposalWindows.h"
#include "form/SummaryKeys.h"
#include "platform/Dialogs.h"
#include "reports/MadeComparisons.h"
#include "reports/SavingsBoxes.h"
#include "reports/SavingsButton.h"
#include "reports/SavingsCalculation.h"
#include "reports/SavingsCalculatorControls.h"
#include "shell/ShowErrorBox.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <iterator>
#include <utility>

namespace corvalith {

namespace {
using R = SavingsRole;

// The button indexes are not in comparison order, so they are mapped by name. Whatever is not
// listed counts as comparison 3, so the caller has to pass a refresh or preview index.
int comparisonOfButton(int index) {
    switch (index) {
    case SavingsButton::PreviewFirst:
    case SavingsButton::RefreshFirst:
        return 1;
    case SavingsButton::RefreshSecond:
    case SavingsButton::PreviewSecond:
        return 2;
    default:
        return 3;
    }
}

bool isPaymentInput(SavingsRole role) {
    return role == R::InterestRate || role == R::Term;
}

bool isSavingsInput(SavingsRole role) {
    return role == R::Life || role == R::Inflation;
}

// Every division this calculator makes is by a figure the user gives (term, life, the
// financed cost of the investment): failing, it means a figure is still missing, not a fault.
bool isIncomplete(const Error& error) {
    return error.number() == ErrorNumber::Overflow || error.number() == ErrorNumber::DivisionByZero;
}
} // namespace

SavingsCalculator::SavingsCalculator(SavingsCalculatorControls& controls,
                                     const FormContext& context)
    : c(controls), m_context(context), m_summary(context.settings) {}

void SavingsCalculator::connect() {
    c.vbtyear.connect(&CommandButton::clicked, [this](int index) { vbtyearClick(index); });
    c.fdsrate.connect(&NumberBox::changed, [this](int index) { fdsrateChange(index); });
    c.fdsrate.connect(&InputBox::validate, [this](int index) { fdsrateValidate(index); });
    c.fpccost.connect(&NumberBox::changed, [this](int index) { fpccostChange(index); });
    // Leaving a currency box calculates nothing; it only tells what an earlier change left held.
    c.fpccost.connect(&InputBox::validate, [this](int) { boxLeft(); });
}

void SavingsCalculator::vbtyearClick(int index) {
    switch (index) {
    case SavingsButton::RefreshFirst:
    case SavingsButton::RefreshSecond:
    case SavingsButton::RefreshThird:
        Refresh(comparisonOfButton(index));
        break;
    case SavingsButton::PreviewFirst:
    case SavingsButton::PreviewSecond:
    case SavingsButton::PreviewThird:
        m_context.proposalWindows().frmprt1();
        break;
    case SavingsButton::Close:
        // The form is hidden, not destroyed, so the boxes and the flags kept here outlast the
        // closing.
        c.form->hide();
        break;
    default:
        break;
    }
}

void SavingsCalculator::fdsrateChange(int index) {
    const std::optional<SavingsBoxes::Figure> figure = SavingsBoxes::figureOf(false, index);
    // While m_calculating is set the change comes from the calculator's own writing; going on
    // would start a calculation inside the running one.
    if (!figure || m_calculating)
        return;
    if (isPaymentInput(figure->role))
        recalculate(figure->comparison, Order::PaymentFirst);
    else if (isSavingsInput(figure->role))
        recalculate(figure->comparison, Order::SavingsFirst);
    else
        return;
    // A half-typed number may well fail, so the failure is held and no message interrupts the
    // typing.
    holdFailure();
    SetIni();
}

void SavingsCalculator::fdsrateValidate(int index) {
    const std::optional<SavingsBoxes::Figure> figure = SavingsBoxes::figureOf(false, index);
    if (!figure || m_calculating)
        return;
    // The inputs are calculated again on leaving, so the failure told below belongs to the value
    // the box ends with. Other boxes only pass on what is already held.
    if (isPaymentInput(figure->role))
        recalculate(figure->comparison, Order::PaymentFirst);
    else if (isSavingsInput(figure->role))
        recalculate(figure->comparison, Order::SavingsFirst);
    else
        return boxLeft();
    holdFailure();
    boxLeft();
}

void SavingsCalculator::fpccostChange(int index) {
    const std::optional<SavingsBoxes::Figure> figure = SavingsBoxes::figureOf(true, index);
    if (!figure)
        return;
    // The colour follows every value, the calculations' own too.
    if (figure->role == R::MonthlyInvestment) {
        colourMonthlyInvestment(index);
        return;
    }
    if (m_calculating)
        return;
    if (figure->role == R::Investment || figure->role == R::FirstYearSavings) {
        // From now on SetIni writes this comparison's figures; until then it writes its keys
        // empty.
        m_given[figure->comparison - 1] = true;
        recalculate(figure->comparison, Order::PaymentFirst);
    } else if (figure->role == R::MonthlyPayment)
        PayCalc(figure->comparison);
    else
        return;
    holdFailure();
}

template <typename Step> void SavingsCalculator::run(Step step, int comparison) {
    // The rollback restores the former value, not false. Inside Refresh the flag therefore stays
    // set between the two calculations and until Refresh ends.
    QScopedValueRollback busy(m_calculating, true);
    SavingsBoxes boxes(c, comparison);
    try {
        step(boxes);
    } catch (const Error& error) {
        // The first failure wins. If the payment fails and the savings then fail for want of its
        // result, the cause is told and not the consequence.
        if (!m_failure)
            m_failure = Failure{error, comparison};
    }
}

void SavingsCalculator::PayCalc(int comparison) {
    run(&SavingsCalculation::PayCalc, comparison);
}

void SavingsCalculator::CalcSavings(int comparison) {
    run(&SavingsCalculation::CalcSavings, comparison);
}

void SavingsCalculator::SetIni() {
    SummaryFile::Keys keys;
    int name = 0;
    // The names are matched to the roles by position, so SummaryOrder and
    // SummaryKeys::SavingsCalculator must keep the same order. Thirteen roles for three
    // comparisons give 39 keys, such as the first name followed by 1, 2 and 3.
    for (SavingsRole role : SavingsBoxes::SummaryOrder) {
        for (int n = 1; n <= 3; ++n)
            keys.append({QString::fromLatin1(SummaryKeys::SavingsCalculator[name].name) +
                             QString::number(n),
                         m_given[n - 1] ? SavingsBoxes(c, n).box(role)->text() : QString()});
        ++name;
    }
    m_summary.write(keys);
}

void SavingsCalculator::Refresh(int comparison) {
    QScopedValueRollback busy(m_calculating, true);
    MainWindowControls& main = m_context.controls;
    // The installation boxes have no index per comparison, unlike the savings boxes, so this
    // comparison's option is set before they are read.
    main.optcomp(ComparisonOption::First + comparison - 1)->setValue(true);
    SavingsBoxes boxes(c, comparison);
    boxes.setValue(R::Investment,
                   numbers::roundHalfEven(main.fpccost(CostBox::InstallationTo)->value() -
                                              main.fpccost(CostBox::InstallationFrom)->value(),
                                          4));
    // An emptied "System Savings" box, or the 0 of a comparison no ROI Calculate made, is no
    // saving: the savings figures stay empty.
    const CurrencyBox* savings = main.fpccost(CostBox::Savings + comparison - 1);
    const MadeComparisons made(m_context.state.comparisons, m_context.state.records);
    if (savings->isEmpty() || made.table().cell(5, comparison) != QLatin1String("1"))
        boxes.clear(R::FirstYearSavings);
    else
        boxes.setValue(R::FirstYearSavings, savings->value());
    // Older failures are dropped first: run keeps the first one it finds, and a leftover would
    // hide the failure of this calculation.
    m_failure.reset();
    m_held.reset();
    m_toldIncomplete[comparison - 1] = false; // asked again, it is told again
    m_given[comparison - 1] = true;
    PayCalc(comparison);
    CalcSavings(comparison);
    SetIni();
    m_context.main().comparisonFiguresShown();
    tell(std::exchange(m_failure, std::nullopt));
}

void SavingsCalculator::recalculate(int comparison, Order order) {
    // The savings figures use the financed cost and the monthly payment, so a changed payment
    // input needs PayCalc first. Life and inflation do not enter the payment; there the order only
    // decides which failure is kept. The second calculation runs even if the first fails.
    if (order == Order::PaymentFirst) {
        PayCalc(comparison);
        CalcSavings(comparison);
    } else {
        CalcSavings(comparison);
        PayCalc(comparison);
    }
}

void SavingsCalculator::holdFailure() {
    // A change that calculates again in full has nothing left to tell.
    m_held = std::exchange(m_failure, std::nullopt);
}

void SavingsCalculator::boxLeft() {
    // The exchange empties m_held, so a failure is told once and not again at the next box.
    tell(std::exchange(m_held, std::nullopt));
}

void SavingsCalculator::tell(const std::optional<Failure>& failure) {
    if (!failure)
        return;
    if (!isIncomplete(failure->error)) {
        ShowErrorBox(failure->error, QStringLiteral("frmyear"),
                     QStringLiteral("Calculate Savings %1").arg(failure->comparison));
    } else if (!std::exchange(m_toldIncomplete[failure->comparison - 1], true)) {
        Dialogs::instance().message(QStringLiteral("Incomplete Information, please click on "
                                                   "refresh or enter information in ROI Screen\""));
    }
}

void SavingsCalculator::reset() {
    // Without the flag, each 0 written below would count as user input, start a calculation and
    // mark its comparison as given again.
    QScopedValueRollback busy(m_calculating, true);
    m_given = {};
    for (int index : c.fpccost.indexes())
        c.fpccost(index)->setValue(0);
    for (int index : c.fdsrate.indexes())
        c.fdsrate(index)->setValue(0);
    // Its 0 would read as a saving of nothing: there is none until a refresh or the user gives it.
    for (int n = 1; n <= 3; ++n)
        SavingsBoxes(c, n).clear(R::FirstYearSavings);
}

void SavingsCalculator::clearResults() {
    QScopedValueRollback busy(m_calculating, true);
    m_given = {};
    // These four inputs keep their values; the other eleven roles go to 0, and the first-year
    // savings are then emptied, since CalcSavings takes an empty box, not a 0, as no figure.
    static constexpr SavingsRole typed[] = {R::Life, R::Inflation, R::InterestRate, R::Term};
    for (int n = 1; n <= 3; ++n) {
        SavingsBoxes boxes(c, n);
        for (int role = 0; role < SavingsBoxes::RoleCount; ++role)
            if (std::find(std::begin(typed), std::end(typed), SavingsRole(role)) == std::end(typed))
                boxes.setValue(SavingsRole(role), 0);
        boxes.clear(R::FirstYearSavings);
    }
}

void SavingsCalculator::colourMonthlyInvestment(int index) {
    CurrencyBox* box = c.fpccost(index);
    // A negative value means the average monthly savings exceed the payment: a payment of 80
    // against savings of 100 gives -20 and a green box. From 0 upwards it is cyan.
    box->setBackColor(box->value() < 0 ? QColor(0, 255, 0) : QColor(0, 255, 255));
}

} // namespace corvalith
