#pragma once

#include "FreshProgram.h"
#include "WalkWindow.h"
#include "fixtures/WindowDump.h"
#include "form/SummaryKeys.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace corvalith {

// A saved job against the program started again: a fresh program on copies of the window's
// data folder and settings file opens it, and what it shows is compared with the window.
class ReopenedJob {
public:
    // A fresh program opens the job: its figures against the oracle, and what it shows
    // against what the window shows, each slot shown in turn in both, then the slot shown
    // before.
    static QStringList check(WalkWindow& w, const QString& jobNumber) {
        const bool current = w.invariants().figures(WalkInvariants::Expect::Current).isEmpty();
        FreshProgram fresh(w.world.dataFolder(), w.world.settingsPath());
        if (!fresh.started())
            return {QStringLiteral("a fresh program did not start")};
        // The fan flags are the installation's motor defaults, which no job holds: the fresh
        // program is given the window's, and the figures it shows of the job's save go with
        // the flags they were made with.
        for (int flag : w.c().chkfan.indexes())
            fresh.c().chkfan(flag)->setValue(w.c().chkfan(flag)->value());
        // So are the "Graphs" and "ROI" tabs' ticks, but for the comparison's Compare tick.
        for (int tick : w.c().chkdata.indexes())
            if (tick != CompareTick)
                fresh.c().chkdata(tick)->setValue(w.c().chkdata(tick)->value());
        // Those ticks change what the fresh program shows, so its Open offers to save first:
        // the user declines, there being no job to save.
        const auto standing = w.answers.answerTo(MainWindowJobs::SaveQuestion);
        w.answers.answer(MainWindowJobs::SaveQuestion, MessageAnswer::No);
        const QString fault = fresh.open(jobNumber);
        w.answers.answer(MainWindowJobs::SaveQuestion, standing);
        if (!fault.isEmpty())
            return {QStringLiteral("a fresh program did not open Job# %1: %2 [it was told: %3]")
                        .arg(jobNumber, fault, w.answers.takeMessages().join(QLatin1String("; ")))};
        w.answers.takeMessages();
        const int calculated =
            WalkInvariants(fresh.c(), fresh.s(), fresh.dataFolder(), fresh.settingsPath())
                .systemsCalculated();
        const WalkInvariants invariants(fresh.c(), fresh.s(), fresh.dataFolder(),
                                        fresh.settingsPath(), nullptr,
                                        w.openedFlags(jobNumber, calculated));
        const bool finished = calculated == 4;
        QStringList breaches = invariants.figures(
            finished ? WalkInvariants::Expect::Current : WalkInvariants::Expect::EmptyOrCurrent);
        // The same view: the comparison shown on the ROI tab, the main tab and the run-hour tab.
        if (w.s().currentComparison >= 1 && w.s().currentComparison <= 3)
            fresh.c().optcomp(w.s().currentComparison - 1)->setValue(true);
        fresh.c().SSTab1->setCurrentTab(w.c().SSTab1->currentTab());
        fresh.c().gridTab->setCurrentTab(w.c().gridTab->currentTab());
        const int views[] = {0, 1, 2, 3, w.s().currentSystem.column()};
        for (int view = 0; view < 5; ++view) {
            const int column = views[view];
            w.c().optsys(column)->setValue(true);
            fresh.c().optsys(column)->setValue(true);
            const bool last = breaches.size() >= 6 || view == 4;
            const QStringList found = differences(
                last ? fullDump(w.c(), w.s(), w.world.settingsPath()) : WindowDump::controls(w.c()),
                last ? fullDump(fresh.c(), fresh.s(), fresh.settingsPath())
                     : WindowDump::controls(fresh.c()),
                current && finished, w.c(), w.s(), fresh.c());
            for (const QString& difference : found)
                breaches << SystemRecordLayout::caption(column) + QStringLiteral(" shown: ") +
                                difference;
            if (last)
                break;
        }
        w.answers.takeMessages();
        return breaches;
    }

    // The differences between the dump of a window and that of a fresh program that opened
    // the same job, beside those allowed: the inputs' first, then the results'. Results are
    // compared only when the window's are current: a window whose inputs changed since its
    // Calculate saves them empty, and the Open calculates them.
    static QStringList differences(const WindowDump::Entries& window,
                                   const WindowDump::Entries& fresh, bool resultsCurrent,
                                   const MainWindowControls& c, const MainWindowState& s,
                                   const MainWindowControls& reopenedControls) {
        const auto allowed = [&](const QString& name) {
            return allowedDifference(name, s) || (!resultsCurrent && completedByCalculate(name)) ||
                   (inHiddenRatingTabs(name, c) && inHiddenRatingTabs(name, reopenedControls)) ||
                   inSearchPanels(name, c);
        };
        QHash<QString, QString> reopenedValues;
        for (const auto& [name, value] : fresh)
            reopenedValues.insert(name, value);
        QStringList inputs;
        QStringList results;
        for (const auto& [name, value] : window) {
            if (allowed(name))
                continue;
            const bool result = isResult(name);
            if (result && !resultsCurrent)
                continue;
            QStringList& list = result ? results : inputs;
            const auto other = reopenedValues.constFind(name);
            if (other != reopenedValues.constEnd() && other->isEmpty() &&
                isSavingsCalculatorKey(name))
                continue;
            if (other == reopenedValues.constEnd())
                list << name + QStringLiteral(": not shown by the reopened job");
            else if (*other != value)
                list << QStringLiteral("%1: saved window \"%2\", reopened \"%3\"")
                            .arg(name, value, *other);
        }
        QSet<QString> shown;
        for (const auto& entry : window)
            shown.insert(entry.first);
        for (const auto& [name, value] : fresh) {
            if (shown.contains(name) || allowed(name) || (isResult(name) && !resultsCurrent))
                continue;
            (isResult(name) ? results : inputs)
                << name + QStringLiteral(": only in the reopened job, \"") + value + '"';
        }
        return inputs.mid(0, 10) + results.mid(0, 4);
    }

    // Whether a dump entry holds a result: a figure, or what a calculation leaves behind.
    static bool isResult(const QString& name) {
        static const QSet<QString> names = [] {
            QSet<QString> set;
            const auto add = [&](const char* array, std::initializer_list<int> indexes) {
                for (int index : indexes)
                    set.insert(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index));
            };
            add("fpccost", {6, 7, 8, 9, 10, 12, 15, 17, 21, 22, 23, 24, 25, 26});
            add("fpdroi", {0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14});
            add("fpcsys", {0, 1, 2, 3});
            add("fpdopt", {2, 3, 8, 12}); // run hours
            add("fpdseer", {9, 41});      // the balance points found
            add("fptShow", {8, 10, 11});  // and their echoes
            add("annualCosts", {0, 1, 2, 3});
            add("roiCosts", {0, 1, 2, 3});
            add("runHours", {1, 2, 3, 4});
            add("fuelRates", {1, 2, 3, 4});
            for (int column = 0; column < 4; ++column) {
                for (int field : {27, 48, 49, 50, 51, 52, 53, 54, 55, 63})
                    set.insert(QStringLiteral("record(%1,%2)").arg(field).arg(column));
            }
            for (int n = 1; n <= 3; ++n)
                for (int row : {10, 11})
                    set.insert(QStringLiteral("comparison(%1,%2)").arg(row).arg(n));
            return set;
        }();
        // The bin grids, the comparison grid, the charts' data, the bin hours the calculation
        // folds, and the job summary, written with the figures.
        static const QRegularExpression prefixed(
            QStringLiteral("^(vsfdata\\(([2-9]|10)\\)|MSChart1\\(|binHours\\(|summary\\.)"));
        return names.contains(name) || prefixed.match(name).hasMatch();
    }

private:
    static constexpr int CompareTick = 18;

    // The savings calculator's keys: its life, inflation, interest and term entries belong to
    // no job (the job file has no place for them, and the dump sets its boxes aside), and an
    // Open empties them with its boxes, so that no proposal carries another job's figures. A
    // reopened job shows them empty; any other value would come from elsewhere.
    static bool isSavingsCalculatorKey(const QString& name) {
        static const QSet<QString> keys = [] {
            QSet<QString> set;
            for (const QString& key : SummaryKeys::savingsCalculatorKeys())
                set.insert(QStringLiteral("summary.") + key);
            return set;
        }();
        return keys.contains(name);
    }

    // Entries a fresh program that opened the job may show otherwise, each for its reason.
    static bool allowedDifference(const QString& name, const MainWindowState& s) {
        // The finder: the fresh program showed it to open the job, the window need not have.
        static const QStringList finder{"vsffind", "txtfind", "optfind", "fropen", "vbtclose"};
        if (std::any_of(finder.begin(), finder.end(),
                        [&](const QString& control) { return name.startsWith(control); }))
            return true;
        // The fuel rates of a system without a fuel: it keeps those of the fuel it had, which
        // no figure reads and an Open does not give.
        static const QRegularExpression rates(QStringLiteral("^fuelRates\\(([1-4])\\)$"));
        if (const QRegularExpressionMatch m = rates.match(name); m.hasMatch()) {
            static const QStringList fuels{engine::names::Electric, engine::names::NatGas,
                                           engine::names::LpGas, engine::names::FuelOil};
            const int code = m.captured(1).toInt();
            const std::array<SystemSlot, 4> systems = SystemSlot::all();
            const SystemSlot system = *std::ranges::find_if(
                systems, [&](SystemSlot slot) { return slot.code() == code; });
            return !fuels.contains(s.records.field(7, system.column()));
        }
        // The equipment and rebate searches' criteria (cmbfuel 5, 6, 26 to 31, the unit types),
        // the rebate programs' terms they show (txtShow, Text4), their result grids and counts
        // (vsflexunit, Text2, Text3), which no job holds.
        static const QRegularExpression search(
            QStringLiteral("^(cmbfuel\\(([56]|2[6-9]|3[01])\\)|opttype\\(|txtShow\\(|Text4\\(|"
                           "vsflexunit\\(|Text[23]$)"));
        if (search.match(name).hasMatch())
            return true;
        // The furnace makers of a slot whose furnace comes from the hidden manufacturer source:
        // no user move lists them (the walk reaches that source by the fixture's shortcut), so
        // the list keeps the previous source's makers.
        const auto manufacturerFurnace = [&](int column) {
            return column >= 0 && column <= 3 &&
                   s.records.field(44, column) == QLatin1String("True");
        };
        if (name.startsWith(QLatin1String("cmbfuel(15).")))
            return manufacturerFurnace(s.currentSystem.column());
        static const QRegularExpression savedList(
            QStringLiteral("^pickList\\((\\d),cmbfuel\\(15\\)\\)$"));
        const QRegularExpressionMatch list = savedList.match(name);
        return list.hasMatch() && manufacturerFurnace(list.captured(1).toInt());
    }

    // What a Calculate writes into its inputs: the kW or COP boxes it completes from the others,
    // with their record fields, and the stage tables it builds for a manual heat pump. A window
    // saved without current figures has them as typed or loaded; the Open's Calculate writes
    // them, as the window's next one would.
    static bool completedByCalculate(const QString& name) {
        static const QRegularExpression completed(
            QStringLiteral("^(stageTables\\(|fpdseer\\((26|37|39|43|44|45|46|47)\\)$|"
                           "record\\((34|35|38|39|59|60|61|62),\\d\\)$)"));
        return completed.match(name).hasMatch();
    }

    // A box or caption of the equipment searches' panels: their ranges and captions follow
    // the unit type searched for, which no job holds.
    static bool inSearchPanels(const QString& name, const MainWindowControls& c) {
        const QWidget* widget = ratingControl(name, c);
        return widget && (c.Frame17->isAncestorOf(widget) || c.Frame24->isAncestorOf(widget));
    }
    static const QWidget* ratingControl(const QString& name, const MainWindowControls& c) {
        static const QRegularExpression control(QStringLiteral("^(fpdseer|Label15)\\((\\d+)\\)"));
        const QRegularExpressionMatch m = control.match(name);
        if (!m.hasMatch())
            return nullptr;
        const int index = m.captured(2).toInt();
        if (m.captured(1) == QLatin1String("fpdseer") && c.fpdseer.contains(index))
            return c.fpdseer(index);
        if (m.captured(1) == QLatin1String("Label15") && c.Label15.contains(index))
            return c.Label15(index);
        return nullptr;
    }

    // A heat pump's rating box or caption while the rating tabs are hidden (a system without
    // a heat pump): it keeps the layout of the system shown before, which no one sees.
    static bool inHiddenRatingTabs(const QString& name, const MainWindowControls& c) {
        const QWidget* widget = ratingControl(name, c);
        return widget && c.SSTab3->isHidden() && c.SSTab3->isAncestorOf(widget);
    }
};

} // namespace corvalith
