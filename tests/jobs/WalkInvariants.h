#pragma once

#include "WalkOracle.h"
#include "fixtures/WindowDump.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace corvalith {

// What must hold of the window after each step of a walk. Each check gives its breaches, each
// naming the control or table cell and both values; none means it holds.
class WalkInvariants {
public:
    enum class Expect {
        Current,       // after a Calculate that ran to its end: every figure is the oracle's
        EmptyOrCurrent // after any other step: a figure is empty (or 0) or the oracle's
    };

    WalkInvariants(MainWindowControls& controls, MainWindowState& state, QString dataFolder)
        : c(controls), s(state), m_oracle(controls, state, std::move(dataFolder)) {}

    // Whether "Calculate" has what it needs to run to its end on the inputs held now: a fan
    // type on the shown slot, and no slot whose calculation fails.
    bool calculateFinishes() const {
        const SystemRecordTable records = m_oracle.records();
        const int shown = s.currentSystemColumn;
        if (records.field(22, shown).isEmpty() && records.field(23, shown).isEmpty())
            return false;
        const WalkOracle::Slots all = m_oracle.calculate();
        return std::none_of(all.begin(), all.end(), [](const WalkOracle::Slot& slot) {
            return slot.result.status == engine::CalculationStatus::Failed;
        });
    }

    // Every figure of the four slots and of the ROI tab against the oracle.
    QStringList figures(Expect expect) const {
        Breaches b{expect, {}};
        const WalkOracle::Slots all = m_oracle.calculate();
        for (int column = 0; column < 4; ++column) {
            if (all[column].needsReload) {
                if (expect == Expect::Current)
                    b.add(QStringLiteral("%1: the engine needs the outdoor model reloaded after "
                                         "a Calculate")
                              .arg(SystemRecordLayout::caption(column)));
                continue;
            }
            slotFigures(b, column, all[column].result);
        }
        shownSlotBoxes(b, all);
        roiFigures(b, all);
        return b.list;
    }

    // A value the window shows in two boxes agrees: an electric furnace's output is its kW.
    QStringList twoBoxes() const {
        QStringList breaches;
        const SystemRecordTable records = m_oracle.records();
        for (int column = 0; column < 4; ++column) {
            if (records.field(7, column) != engine::names::Electric ||
                records.field(30, column).isEmpty())
                continue;
            const double kw = numbers::asNumber(records.field(30, column));
            const double btu = numbers::asNumber(records.field(28, column));
            if (std::abs(btu - kw * 3413) > 0.5)
                breaches << QStringLiteral("%1 electric furnace: kW box %2 (%3 BTU) but BTU box %4")
                                .arg(SystemRecordLayout::caption(column), records.field(30, column),
                                     numbers::plainText(kw * 3413), records.field(28, column));
        }
        return breaches;
    }

    // The differences between the dump of a window and that of a fresh program that opened
    // the same job, beside those allowed: the inputs' first, then the results'. Results are
    // compared only when the window's are current: a window whose inputs changed since its
    // Calculate saves them empty, and the Open calculates them.
    static QStringList reopened(const WindowDump::Entries& window, const WindowDump::Entries& fresh,
                                bool resultsCurrent, const MainWindowControls& c,
                                const MainWindowState& s,
                                const MainWindowControls& reopenedControls) {
        const auto allowed = [&](const QString& name) {
            return allowedDifference(name, s) ||
                   (inHiddenRatingTabs(name, c) && inHiddenRatingTabs(name, reopenedControls));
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
    // Entries a fresh program that opened the job may show otherwise, each for its reason.
    static bool allowedDifference(const QString& name, const MainWindowState& s) {
        // The finder: the fresh program showed it to open the job, the window need not have.
        static const QStringList finder{"vsffind", "txtfind", "optfind", "fropen", "vbtclose"};
        if (std::any_of(finder.begin(), finder.end(),
                        [&](const QString& control) { return name.startsWith(control); }))
            return true;
        // The furnace makers of a slot whose furnace comes from the hidden manufacturer source:
        // no user move lists them (the walk reaches that source by the fixture's shortcut), so
        // the list keeps the previous source's makers.
        const auto manufacturerFurnace = [&](int column) {
            return column >= 0 && column <= 3 &&
                   s.records.field(44, column) == QLatin1String("True");
        };
        if (name.startsWith(QLatin1String("cmbfuel(15).")))
            return manufacturerFurnace(s.currentSystemColumn);
        static const QRegularExpression savedList(
            QStringLiteral("^pickList\\((\\d),cmbfuel\\(15\\)\\)$"));
        const QRegularExpressionMatch list = savedList.match(name);
        return list.hasMatch() && manufacturerFurnace(list.captured(1).toInt());
    }

    // A heat pump's rating box or caption while the rating tabs are hidden (a system without
    // a heat pump): it keeps the layout of the system shown before, which no one sees.
    static bool inHiddenRatingTabs(const QString& name, const MainWindowControls& c) {
        static const QRegularExpression control(QStringLiteral("^(fpdseer|Label15)\\((\\d+)\\)"));
        const QRegularExpressionMatch m = control.match(name);
        if (!m.hasMatch() || !c.SSTab3->isHidden())
            return false;
        const int index = m.captured(2).toInt();
        const QWidget* widget = nullptr;
        if (m.captured(1) == QLatin1String("fpdseer") && c.fpdseer.contains(index))
            widget = c.fpdseer(index);
        else if (m.captured(1) == QLatin1String("Label15") && c.Label15.contains(index))
            widget = c.Label15(index);
        return widget && c.SSTab3->isAncestorOf(widget);
    }

    struct Breaches {
        Expect expect;
        QStringList list;

        void add(const QString& text) {
            if (list.size() < 8)
                list << text;
        }
        static bool isEmpty(const QString& text) {
            return text.isEmpty() || (numbers::isNumeric(text) && numbers::converted(text) == 0);
        }
        void check(const QString& name, const QString& shown, const QString& expected) {
            if (shown == expected || (expect == Expect::EmptyOrCurrent && isEmpty(shown)))
                return;
            add(QStringLiteral("%1: expected \"%2\"%3, got \"%4\"")
                    .arg(name, expected,
                         expect == Expect::EmptyOrCurrent ? QStringLiteral(" or empty") : QString(),
                         shown));
        }
        void number(const QString& name, double shown, double expected) {
            check(name, numbers::plainText(shown), numbers::plainText(expected));
        }
    };

    void slotFigures(Breaches& b, int column, const engine::SystemResult& r) const {
        const QString slot = SystemRecordLayout::caption(column);
        const std::array<QString, 8> expected = WalkOracle::costFields(r.costs);
        for (int field = 48; field <= 55; ++field)
            b.check(QStringLiteral("%1 record field %2").arg(slot).arg(field),
                    s.records.field(field, column), expected[field - 48]);
        const engine::RunHours& hours = s.runHourColumns[SystemRecordLayout::codeOf(column) - 1];
        b.number(slot + QStringLiteral(" heat-pump run hours"), hours.heatPump,
                 r.runHours.heatPump);
        b.number(slot + QStringLiteral(" furnace run hours"), hours.furnace, r.runHours.furnace);
        b.number(slot + QStringLiteral(" cooling run hours"), hours.cooling, r.runHours.cooling);
        grid(b, QStringLiteral("vsfdata(%1)").arg(std::array{2, 3, 4, 5}[column]), r.coolingRows);
        grid(b, QStringLiteral("vsfdata(%1)").arg(std::array{9, 6, 7, 8}[column]), r.heatingRows);
        comparisonColumns(b, column, r);
    }

    void grid(Breaches& b, const QString& name, const std::vector<engine::GridRow>& rows) const {
        const int index = name.mid(8, name.size() - 9).toInt();
        const Grid& g = *c.vsfdata(index);
        const int shownRows = g.rows() - 1;
        if (shownRows == 0 && b.expect == Expect::EmptyOrCurrent)
            return;
        if (shownRows != int(rows.size())) {
            b.add(QStringLiteral("%1: expected %2 rows, got %3")
                      .arg(name)
                      .arg(rows.size())
                      .arg(shownRows));
            return;
        }
        for (int row = 1; row <= shownRows; ++row) {
            QStringList cells;
            for (int col = 0; col < rows[row - 1].count; ++col)
                cells << g.text(row, col);
            b.check(QStringLiteral("%1 row %2").arg(name).arg(row), cells.join(QLatin1Char('\t')),
                    rows[row - 1].text());
        }
    }

    // The slot's three columns of the HP/furnace comparison grid, the temperatures aside.
    void comparisonColumns(Breaches& b, int column, const engine::SystemResult& r) const {
        const Grid& g = *c.vsfdata(10);
        const int base = std::array{1, 5, 9, 13}[column];
        const engine::ComparisonColumns& k = r.comparison;
        const bool refused = r.status == engine::CalculationStatus::Refused;
        for (int t = 1; t <= 65 && t < g.rows(); ++t) {
            const engine::ComparisonRow& row = k.rows[t];
            std::array<QString, 3> cells;
            if (!refused && k.source == engine::ComparisonColumns::Source::FurnaceCost &&
                row.hasFurnace)
                cells[1] = row.furnaceCostText();
            if (!refused && k.source == engine::ComparisonColumns::Source::BalancePointSearch &&
                row.hasHeatPump)
                cells = {row.heatPumpCostText(), row.furnaceCostText(), row.copText()};
            for (int i = 0; i < 3; ++i)
                if (base + i < g.cols())
                    b.check(QStringLiteral("vsfdata(10) row %1 column %2 (%3)")
                                .arg(t)
                                .arg(base + i)
                                .arg(SystemRecordLayout::caption(column)),
                            g.text(t, base + i), cells[i]);
        }
    }

    // The editor's cost boxes, the continuous-fan cost and the run-hour boxes.
    void shownSlotBoxes(Breaches& b, const WalkOracle::Slots& all) const {
        const int shown = s.currentSystemColumn;
        if (shown < 0 || shown > 3 || all[shown].needsReload)
            return;
        const SystemRecordTable expected = WalkOracle::costRecords(all);
        for (const BoxField& box : SystemRecordLayout::CostBoxes)
            b.check(QStringLiteral("fpccost(%1)").arg(box.box), c.fpccost(box.box)->text(),
                    expected.field(box.field, shown));
        b.check(QStringLiteral("fpccost(12)"), c.fpccost(12)->text(),
                expected.field(c.Frame10->isHidden() ? 55 : 52, shown));
        const int tab = c.gridTab->currentTab();
        const int hoursColumn = tab >= 0 && tab <= 2 ? tab : 3;
        if (all[hoursColumn].needsReload)
            return;
        const engine::RunHours& hours = all[hoursColumn].result.runHours;
        const std::pair<int, double> boxes[] = {{2, hours.cooling},
                                                {3, hours.furnace},
                                                {12, hours.heatPump},
                                                {8, hours.continuousFan()}};
        for (const auto& [box, value] : boxes)
            if (!c.fpdopt(box)->isEmpty() || b.expect == Expect::Current)
                b.check(QStringLiteral("fpdopt(%1)").arg(box), c.fpdopt(box)->text(),
                        numbers::plainText(value));
    }

    // Operating costs, the comparisons' cost rows, and savings, ROI, payback and interest.
    void roiFigures(Breaches& b, const WalkOracle::Slots& all) const {
        if (std::any_of(all.begin(), all.end(),
                        [](const WalkOracle::Slot& slot) { return slot.needsReload; }))
            return;
        const RoiCostTable costs = m_oracle.operatingCosts(all);
        for (int system = 0; system < 4; ++system)
            b.check(QStringLiteral("ROI cost table entry %1").arg(system),
                    QString::number(s.roiCosts[system]), QString::number(costs[system]));
        const ComparisonTable table = m_oracle.comparisons(costs);
        for (int n = 1; n <= 3; ++n)
            for (int row : {10, 11})
                b.check(QStringLiteral("comparison %1 row %2").arg(n).arg(row),
                        s.comparisons.cell(row, n), table.cell(row, n));
        if (s.currentComparison >= 1 && s.currentComparison <= 3)
            for (int box : {9, 10})
                b.number(QStringLiteral("fpccost(%1)").arg(box), c.fpccost(box)->value(),
                         numbers::asNumber(table.cell(box + 1, s.currentComparison)));
        const RoiFigures::Outcome outcome = m_oracle.roi(table);
        for (int n = 1; n <= 3; ++n) {
            const RoiFigures::Result& r = outcome.results[n - 1];
            b.number(QStringLiteral("fpccost(%1) savings %2").arg(5 + n).arg(n),
                     c.fpccost(5 + n)->value(), r.savings);
            const bool told = outcome.missingInstallation == n;
            b.number(QStringLiteral("fpdroi(%1) ROI %2").arg(n - 1).arg(n),
                     c.fpdroi(n - 1)->value(), told ? 0 : r.roi);
            b.number(QStringLiteral("fpdroi(%1) payback %2").arg(2 + n).arg(n),
                     c.fpdroi(2 + n)->value(), told ? 0 : r.payback);
            b.number(QStringLiteral("fpdroi(%1) income interest %2").arg(8 + n).arg(n),
                     c.fpdroi(8 + n)->value(), told ? 0 : r.incomeInterest);
            b.number(QStringLiteral("fpdroi(%1) loan interest %2").arg(11 + n).arg(n),
                     c.fpdroi(11 + n)->value(), told ? 0 : r.loanInterest);
        }
    }

    MainWindowControls& c;
    MainWindowState& s;
    WalkOracle m_oracle;
};

} // namespace corvalith
