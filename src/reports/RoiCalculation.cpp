/*
 * Turns the cost, tick and rate boxes of the form into the figures of three comparisons. The
 * pairing calls run first, then the ticks and rates are gathered and RoiFigures does the
 * arithmetic on the table of comparisons made. Its outcome is copied into the result boxes, and
 * the chart and the summary keys are read back from those boxes, so both have to follow the
 * filling. A missing installation cost takes a shorter way out that empties chart and keys
 * instead.
 */
#include "reports/RoiCalculation.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "form/CostBox.h"
#include "form/DataCheck.h"
#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/RoiBox.h"
#include "form/SummaryKeys.h"
#include "platform/Dialogs.h"
#include "reports/ComparisonPairing.h"
#include "reports/MadeComparisons.h"
#include "reports/RoiChart.h"
#include "reports/RoiFigures.h"
#include "reports/SummaryFile.h"
#include "shell/ShowErrorBox.h"

namespace corvalith {

namespace {
// Result boxes of comparison n (1 to 3).
int savingsBox(int n) {
    // The three boxes of a kind have consecutive indexes, so comparison 3 is at Savings + 2. The
    // helpers below count the same way and do not check n.
    return CostBox::Savings + n - 1;
}
int roiBox(int n) {
    return RoiBox::Roi + n - 1;
}
int paybackBox(int n) {
    return RoiBox::Payback + n - 1;
}
int incomeBox(int n) {
    return RoiBox::IncomeInterest + n - 1;
}
int loanBox(int n) {
    return RoiBox::LoanInterest + n - 1;
}

QString amountOf(const NumberBox* box) {
    return numbers::plainText(box->value());
}
} // namespace

RoiCalculation::RoiCalculation(const FormContext& context, ComparisonPairing& pairing,
                               SummaryFile& summary)
    : c(context.controls), s(context.state), m_pairing(pairing), m_summary(summary) {}

void RoiCalculation::calculate() {
    try {
        // Only an Error is caught here; an exception of another type passes on to the caller.
        run();
    } catch (const Error& error) {
        ShowErrorNumber(error.number());
    }
}

void RoiCalculation::run() {
    // All fifteen results start from 0, because the run can end early: the comparisons it does not
    // reach then show 0 and not the figures of the last calculation.
    for (int n = 1; n <= 3; ++n) {
        for (int box : {roiBox(n), paybackBox(n), incomeBox(n), loanBox(n)})
            c.fpdroi(box)->setValue(0);
        c.fpccost(savingsBox(n))->setValue(0);
    }
    m_pairing.keepShownCosts();
    // ROIsys is called just for a current comparison of 1 to 3; with another number the step is
    // left out and the rest still runs.
    if (s.currentComparison >= 1 && s.currentComparison <= 3)
        m_pairing.ROIsys(s.currentComparison);
    m_pairing.ROIcstcalc();
    m_pairing.POPsysoc();

    RoiFigures::Options options;
    options.roi = c.chkdata(DataCheck::Roi)->value() != 0;
    options.payback = c.chkdata(DataCheck::Payback)->value() != 0;
    options.incomeInterest = c.chkdata(DataCheck::IncomeInterest)->value() != 0;
    options.loanInterest = c.chkdata(DataCheck::LoanInterest)->value() != 0;
    options.incomeRate = c.fpdroi(RoiBox::IncomeRate)->value();
    options.loanRate = c.fpdroi(RoiBox::LoanRate)->value();
    const MadeComparisons made(s.comparisons, s.records);
    const ComparisonTable& comparisons = made.table();
    // The arithmetic is finished before the first result is shown. An Error thrown here therefore
    // skips the filling loop, the chart and the keys altogether.
    const RoiFigures::Outcome outcome = RoiFigures::calculate(comparisons, options);

    // The boxes in the order they are worked out, so a missing installation cost is told
    // after the comparisons before it show their results.
    for (int n = 1; n <= 3; ++n) {
        const RoiFigures::Result& r = outcome.results[n - 1];
        if (const QString system = made.unequippedSystem(n); !system.isEmpty())
            Dialogs::instance().message(
                QStringLiteral("%1 has no unit and no furnace: Comparison %2 has no savings, "
                               "ROI or payback.")
                    .arg(system)
                    .arg(n));
        // Savings need no installation cost, so they are shown before the check. With the cost
        // missing for comparison 2, comparison 1 shows all its figures, 2 its savings only, and 3
        // stays at 0.
        c.fpccost(savingsBox(n))->setValue(r.savings);
        if (outcome.missingInstallation == n) {
            Dialogs::instance().message(
                QStringLiteral("Please enter Installation Cost for Comparison %1.").arg(n));
            // A chart of before would stand beside the figures worked out since.
            RoiChart::clear(c);
            m_summary.clear(SummaryKeys::roiKeys());
            return;
        }
        c.fpdroi(roiBox(n))->setValue(r.roi);
        c.fpdroi(paybackBox(n))->setValue(r.payback);
        c.fpdroi(incomeBox(n))->setValue(r.incomeInterest);
        c.fpdroi(loanBox(n))->setValue(r.loanInterest);
    }
    RoiChart::draw(c, comparisons);
    writeKeys(comparisons);
}

void RoiCalculation::writeKeys(const ComparisonTable& made) {
    SummaryFile::Keys keys;
    for (int n = 1; n <= 3; ++n)
        for (const SummaryKeys::ComparisonKey& key : SummaryKeys::Comparison)
            keys.append({SummaryKeys::comparisonKey(key, n), s.comparisons.cell(key.row, n)});
    // The group numbers follow the order of SummaryKeys::Results: 0 savings, 1 ROI, 2 payback. A
    // change of that order has to be made here too, or figures land under the wrong names.
    const auto resultBox = [&](int group, int n) -> const NumberBox* {
        switch (group) {
        case 0:
            return c.fpccost(savingsBox(n));
        case 1:
            return c.fpdroi(roiBox(n));
        default:
            return c.fpdroi(paybackBox(n));
        }
    };
    // A comparison not made has no figures, only the 0 its boxes start from: a proposal
    // merges it empty.
    const auto madeComparison = [&](int n) { return numbers::asNumber(made.cell(5, n)) == 1; };
    for (int group = 0; group < 3; ++group)
        for (int n = 1; n <= 3; ++n)
            keys.append({QString::fromLatin1(SummaryKeys::Results[group].name) + QString::number(n),
                         madeComparison(n) ? amountOf(resultBox(group, n)) : QString()});
    m_summary.write(keys);
}

} // namespace corvalith
