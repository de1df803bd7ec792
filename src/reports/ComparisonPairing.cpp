/*
 * Keeps three places in step: the tab's boxes, the comparison table with a column for each of
 * comparisons 1 to 3, and the ROI cost table with operating costs in entries 0 to 3 and
 * installation costs in 4 to 7. Operating costs are worked out from the system records and spread
 * to the comparisons; installation costs start from what is typed and are spread the same way.
 * Switching comparisons stores the boxes in the column being left before the new column is loaded.
 * While handlers load boxes under a ProgramWrite, fpccostChange ignores the changes.
 */
#include "reports/ComparisonPairing.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "form/ComparisonCombo.h"
#include "form/ComparisonOption.h"
#include "form/CostBox.h"
#include "form/DataCheck.h"
#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/ProgramWrite.h"
#include "reports/ComparisonSystems.h"
#include "reports/CostTotals.h"
#include "shell/ShowErrorBox.h"

#include <QSignalBlocker>
#include <optional>

namespace corvalith {

namespace {

bool isPairedCostBox(int index) {
    return index == CostBox::InstallationFrom || index == CostBox::InstallationTo ||
           index == CostBox::OperatingFrom || index == CostBox::OperatingTo;
}

QString whole(qint32 amount) {
    return QString::number(amount);
}
} // namespace

ComparisonPairing::ComparisonPairing(const FormContext& context)
    : c(context.controls), s(context.state) {}

// Catches Error alone; an exception of another type passes on to the caller.
void ComparisonPairing::guarded(const QString& procedure, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const Error& error) {
        ShowErrorBox(error, QStringLiteral("frmopt"), procedure);
    }
}

// The first ticked option decides. Comparisons count from 1, which leaves 0 free to mean that none
// is ticked.
int ComparisonPairing::chosenComparison() const {
    for (int option = ComparisonOption::First; option < ComparisonOption::Count; ++option)
        if (c.optcomp(option)->value())
            return option + 1;
    return 0;
}

// A blank or all-space amount empties the box, so a cost that was not entered does not look like a
// cost of 0.
void ComparisonPairing::show(CurrencyBox* box, const QString& amount) {
    if (amount.trimmed().isEmpty())
        box->clear();
    else
        box->setValue(numbers::asNumber(amount));
}

void ComparisonPairing::ROIcstcalc() {
    const CostTotals::Parts parts{c.chkdata(DataCheck::RoiCooling)->value() != 0,
                                  c.chkdata(DataCheck::RoiHeating)->value() != 0,
                                  c.chkdata(DataCheck::RoiFan)->value() != 0};
    // The totals are collected here first, so an error in one system leaves the ROI cost table
    // unchanged. The copy then replaces entries 0 to 3 and leaves the installation costs in 4 to 7
    // alone.
    std::array<qint32, 4> costs{};
    for (int system = 0; system < 4; ++system)
        costs[system] = CostTotals::systemTotal(s.records, system, parts);
    std::copy(costs.begin(), costs.end(), s.roiCosts.begin());
}

void ComparisonPairing::POPsysoc() {
    ComparisonSystems::fillOperatingCosts(s.comparisons, s.roiCosts);
}

// A system's installation cost is the ROI cost table's: every comparison that names the system
// shows it, whichever one it was typed in.
void ComparisonPairing::followInstallationCosts() {
    ComparisonSystems::fillInstallationCosts(s.comparisons, s.roiCosts);
}

void ComparisonPairing::ROIsys(int comparison) {
    ComparisonTable& t = s.comparisons;
    // The rows used throughout: 5 is the "Compare" tick, 6 and 7 the from and to systems, 8 and 9
    // their installation costs, 10 and 11 their operating costs.
    t.setCell(5, comparison,
              c.chkdata(DataCheck::Compare)->value() ? QStringLiteral("1") : QStringLiteral("0"));
    t.setCell(6, comparison, c.cmbcpr(ComparisonCombo::From)->text());
    t.setCell(7, comparison, c.cmbcpr(ComparisonCombo::To)->text());
    t.setCell(8, comparison, c.fpccost(CostBox::InstallationFrom)->text());
    t.setCell(9, comparison, c.fpccost(CostBox::InstallationTo)->text());
    t.setCell(10, comparison, c.fpccost(CostBox::OperatingFrom)->text());
    t.setCell(11, comparison, c.fpccost(CostBox::OperatingTo)->text());
}

void ComparisonPairing::keepShownCosts() {
    // Works on a copy because toLong can fail: both sides must convert before the table changes.
    // If both combos name the same system, the to side is read last and its amounts stay.
    RoiCostTable costs = s.roiCosts;
    for (int side = ComparisonCombo::From; side <= ComparisonCombo::To; ++side) {
        const int system = ComparisonSystems::indexOf(c.cmbcpr(side)->text());
        if (system < 0)
            continue;
        // Adding side to a From box reaches its To box. With "System I" (1) on the from side, the
        // installation cost goes to entry 5 and the operating cost to entry 1.
        costs[4 + system] = numbers::toLong(c.fpccost(CostBox::InstallationFrom + side)->value());
        costs[system] = numbers::toLong(c.fpccost(CostBox::OperatingFrom + side)->value());
    }
    s.roiCosts = costs;
    followInstallationCosts();
}

void ComparisonPairing::cmbcprClick(int index) {
    guarded(QStringLiteral("cmbcpr Click"), [&] { cmbcprClickUnguarded(index); });
}

void ComparisonPairing::cmbcprClickUnguarded(int index) {
    if (index != ComparisonCombo::From && index != ComparisonCombo::To)
        return;
    const ProgramWrite writing(s, ProgramWrite::Reason::SystemLoad);
    ROIcstcalc();
    POPsysoc();
    using O = ComparisonOption;
    // Comparison 3 is taken when neither of the first two options is ticked, so unlike
    // chosenComparison() this has no value for none chosen.
    const int chosen = c.optcomp(O::First)->value() ? 1 : c.optcomp(O::Second)->value() ? 2 : 3;
    const QString name = c.cmbcpr(index)->text();
    s.comparisons.setCell(6 + index, chosen, name);
    const int system = ComparisonSystems::indexOf(name);
    // A text that names no system is still stored as the comparison's name, but the boxes keep the
    // costs they show.
    if (system >= 0) {
        c.fpccost(CostBox::InstallationFrom + index)->setText(whole(s.roiCosts[4 + system]));
        c.fpccost(CostBox::OperatingFrom + index)->setText(whole(s.roiCosts[system]));
        // The rows were filled before the name was: they take the named system's costs now.
        POPsysoc();
        followInstallationCosts();
    }
}

void ComparisonPairing::optcompClick(int index) {
    guarded(QStringLiteral("optcomp Click"), [&] {
        try {
            optcompClickUnguarded(index);
        } catch (const Error&) {
            // The boxes still show the comparison being left: so does its option, and
            // choosing the other one again is a Click again.
            if (s.currentComparison >= 1 && s.currentComparison <= 3) {
                OptionButton* shown = c.optcomp(ComparisonOption::First + s.currentComparison - 1);
                // With its signals blocked, ticking the option again does not start another
                // switch. The rethrow below lets guarded() show the error.
                const QSignalBlocker quiet(shown);
                shown->setValue(true);
            }
            throw;
        }
    });
}

void ComparisonPairing::optcompClickUnguarded(int index) {
    if (index < ComparisonOption::First || index > ComparisonOption::Third)
        return;
    const int n = index - ComparisonOption::First + 1;
    const ProgramWrite writing(s, ProgramWrite::Reason::SystemLoad);
    // Both steps read the boxes, so they come before any box is loaded. This one goes first
    // because its conversion can fail, and at that point neither table has changed.
    keepShownCosts();
    if (s.currentComparison >= 1 && s.currentComparison <= 3)
        ROIsys(s.currentComparison);

    // Each cell is read as its box is written: showing "Compare" refreshes the cost rows.
    const auto row = [&](int r) { return s.comparisons.cell(r, n); };
    show(c.fpccost(CostBox::OperatingFrom), row(10));
    show(c.fpccost(CostBox::OperatingTo), row(11));
    c.chkdata(DataCheck::Compare)->setValue(numbers::toInteger(numbers::asNumber(row(5))));
    c.cmbcpr(ComparisonCombo::From)->setText(row(6));
    c.cmbcpr(ComparisonCombo::To)->setText(row(7));
    show(c.fpccost(CostBox::InstallationFrom), row(8));
    show(c.fpccost(CostBox::InstallationTo), row(9));
    // The operating costs are written a second time because a refresh set off by the "Compare" box
    // runs while the combos still name the old systems, and chkdataClick puts those systems' costs
    // into these boxes.
    show(c.fpccost(CostBox::OperatingFrom), row(10));
    show(c.fpccost(CostBox::OperatingTo), row(11));
    // Changed only once the boxes are loaded: if an earlier step fails, the handler in
    // optcompClick still finds the comparison being left.
    s.currentComparison = n;

    // Treats both systems as just picked, so the boxes end with costs from the ROI cost table
    // rather than the column's stored text. The unguarded form lets a failure reach optcompClick.
    cmbcprClickUnguarded(ComparisonCombo::From);
    cmbcprClickUnguarded(ComparisonCombo::To);
}

void ComparisonPairing::fpccostChange(int index) {
    if (s.SystemLoadInProgress() || !isPairedCostBox(index))
        return;
    guarded(QStringLiteral("fpccost Change"), [&] {
        const int side = index == CostBox::InstallationFrom || index == CostBox::OperatingFrom
                             ? ComparisonCombo::From
                             : ComparisonCombo::To;
        const int system = ComparisonSystems::indexOf(c.cmbcpr(side)->text());
        // Converted before anything is stored, so an amount beyond 32 bits changes nothing.
        std::optional<std::pair<qint32, qint32>> costs;
        if (system >= 0)
            costs = std::pair{numbers::toLong(c.fpccost(CostBox::InstallationFrom + side)->value()),
                              numbers::toLong(c.fpccost(CostBox::OperatingFrom + side)->value())};
        // Just the installation rows are stored here; ROIsys stores the operating boxes when the
        // comparison is left.
        if (const int chosen = chosenComparison()) {
            s.comparisons.setCell(8, chosen, c.fpccost(CostBox::InstallationFrom)->text());
            s.comparisons.setCell(9, chosen, c.fpccost(CostBox::InstallationTo)->text());
        }
        if (costs) {
            s.roiCosts[4 + system] = costs->first;
            s.roiCosts[system] = costs->second;
            followInstallationCosts();
        }
    });
}

void ComparisonPairing::chkdataClick(int index) {
    guarded(QStringLiteral("chkdata Click"), [&] {
        // The "Include" ticks decide which parts a system's total has, so the totals are worked
        // out again before the rows and boxes that show them.
        ROIcstcalc();
        POPsysoc();
        for (int side = ComparisonCombo::From; side <= ComparisonCombo::To; ++side) {
            const int system = ComparisonSystems::indexOf(c.cmbcpr(side)->text());
            if (system >= 0)
                c.fpccost(CostBox::OperatingFrom + side)->setText(whole(s.roiCosts[system]));
        }
        // This tick belongs to one comparison and is kept in its column; the "Include" ticks are
        // read from their boxes each time ROIcstcalc runs.
        if (index == DataCheck::Compare) {
            if (const int chosen = chosenComparison())
                s.comparisons.setCell(5, chosen,
                                      c.chkdata(DataCheck::Compare)->value() ? QStringLiteral("1")
                                                                             : QStringLiteral("0"));
        }
    });
}

} // namespace corvalith
