#pragma once

#include "WalkOracle.h"
#include "core/Error.h"
#include "data/SettingsFile.h"
#include "form/BalancePointText.h"
#include "form/CostBox.h"
#include "form/DataCheck.h"
#include "form/OptBox.h"
#include "form/SummaryKeys.h"
#include "form/SystemInputsEntries.h"
#include "reports/SavingsBoxes.h"
#include "reports/SavingsCalculation.h"
#include "reports/SavingsCalculatorControls.h"

#include <map>

namespace corvalith {

// What must hold of the window after each step of a walk. Each check gives its breaches, each
// naming the control or table cell and both values; none means it holds.
class WalkInvariants {
public:
    enum class Expect {
        Current,       // after a Calculate that ran to its end: every figure is the oracle's
        EmptyOrCurrent // after any other step: a figure is empty (or 0) or the oracle's
    };

    // The savings calculator's controls, when it was loaded; the fan flags each system's
    // figures were made with, when not those shown.
    WalkInvariants(MainWindowControls& controls, MainWindowState& state, QString dataFolder,
                   QString settingsPath, const SavingsCalculatorControls* calculator = nullptr,
                   std::optional<WalkOracle::SystemFanFlags> figureFlags = std::nullopt)
        : c(controls), s(state), m_oracle(controls, state, std::move(dataFolder), figureFlags),
          m_settingsPath(std::move(settingsPath)), m_calculator(calculator) {}

    // Whether "Calculate" has what it needs to run to its end on the inputs held now: a fan
    // type on the shown slot, the design conditions, and no slot whose calculation fails.
    bool calculateFinishes() const { return systemsCalculated() == 4; }
    // How many systems, Existing first, "Calculate" works out anew on the inputs held now: none
    // when it does not start, else those before the first whose calculation fails, which keeps
    // the figures it had in its record.
    int systemsCalculated() const {
        const SystemRecordTable records = m_oracle.records();
        const int shown = s.currentSystem.column();
        if (records.field(22, shown).isEmpty() && records.field(23, shown).isEmpty())
            return 0;
        if (!designLoadsGiven(records))
            return 0;
        const WalkOracle::Slots all = m_oracle.calculate(true);
        const auto failed = std::find_if(all.begin(), all.end(), [](const WalkOracle::Slot& slot) {
            return slot.result.status == engine::CalculationStatus::Failed;
        });
        return int(failed - all.begin());
    }

    // A Calculate starts only with the design conditions its systems use, as a program just
    // started lacks them: for a furnace the heating design temperature and a heat loss above 0
    // with its factor, for a heat pump that temperature, for a unit that cools the cooling one
    // and a heat gain above 0 with its factor.
    bool designLoadsGiven(const SystemRecordTable& records) const {
        bool heats = false;
        bool heatPump = false;
        bool cools = false;
        for (int column = 0; column < 4; ++column) {
            const QString type = records.field(8, column);
            heats = heats || records.field(7, column) != engine::names::None;
            heatPump = heatPump || engine::isHeatPumpType(type);
            cools = cools || engine::isCoolingType(type);
        }
        const auto given = [&](int box) { return !c.fpdopt(box)->isEmpty(); };
        const auto load = [&](int box, int factor, int corrected) {
            return given(box) && given(factor) && c.fpdopt(corrected)->value() > 0;
        };
        return (!(heats || heatPump) || given(OptBox::HeatingDesign)) &&
               (!cools || given(OptBox::CoolingDesign)) &&
               (!heats ||
                load(OptBox::HeatLoss, OptBox::HeatLossCfactor, OptBox::HeatLossCorrected)) &&
               (!cools ||
                load(OptBox::HeatGain, OptBox::HeatGainCfactor, OptBox::HeatGainCorrected));
    }

    using AllInputs = std::array<engine::SystemInputs, 4>;
    // Every slot's inputs as the calculation reads them now.
    AllInputs systemInputs() const {
        const SystemRecordTable table = m_oracle.records();
        const std::array<qint32, 30> hours = m_oracle.stationHours();
        AllInputs all;
        for (int column = 0; column < 4; ++column)
            all[column] = m_oracle.inputs(table, column, hours);
        return all;
    }
    // What a step that must change no input changed.
    static QStringList changedInputs(const AllInputs& before, const AllInputs& after) {
        QStringList breaches;
        for (int column = 0; column < 4; ++column)
            for (const QString& change :
                 SystemInputsEntries::differences(before[column], after[column]))
                breaches << SystemRecordLayout::caption(column) + QStringLiteral(" input ") +
                                change;
        return breaches;
    }

    // Every figure against the oracle: the four slots' records, run hours, bin grids and
    // comparison-grid columns, the editor's cost and run-hour boxes, the yearly totals and the
    // annual cost chart, the ROI tab, the comparisons and the ROI cost table, the job summary's
    // figures and the savings calculator's.
    QStringList figures(Expect expect) const {
        Breaches b{expect, {}};
        const WalkOracle::Slots all = m_oracle.calculate();
        const SystemRecordTable records = m_oracle.records();
        for (int column = 0; column < 4; ++column) {
            if (all[column].needsReload) {
                if (expect == Expect::Current)
                    b.add(QStringLiteral("%1: the engine needs the outdoor model reloaded after "
                                         "a Calculate")
                              .arg(SystemRecordLayout::caption(column)));
                continue;
            }
            slotFigures(b, column, all[column].result, records);
        }
        shownSlotBoxes(b, all);
        if (std::none_of(all.begin(), all.end(),
                         [](const WalkOracle::Slot& slot) { return slot.needsReload; })) {
            annualTotals(b, all);
            roiFigures(b, all);
            summaryKeys(b, all);
            savingsCalculator(b, all);
        }
        return b.list;
    }

    // The amounts a report may print now: every current figure, the sums the reports make of
    // them, and the prices and installation costs entered. None when the oracle cannot tell.
    QList<double> printableAmounts() const {
        const WalkOracle::Slots all = m_oracle.calculate();
        if (std::any_of(all.begin(), all.end(),
                        [](const WalkOracle::Slot& slot) { return slot.needsReload; }))
            return {};
        QList<double> amounts;
        const SystemRecordTable costs = WalkOracle::costRecords(all);
        for (int column = 0; column < 4; ++column) {
            const auto cost = [&](int field) {
                return numbers::asNumber(costs.field(field, column));
            };
            for (int field = 48; field <= 55; ++field)
                amounts << cost(field);
            const double fan = cost(52) + cost(55);
            amounts << fan << cost(48) + cost(49) + fan;
            // The reports' totals add the parts made whole.
            const CostTotals::WholeParts whole = CostTotals::wholeParts(costs, column);
            amounts << whole.continuousFan << whole.cooling + whole.heating + whole.continuousFan
                    << whole.cooling + whole.heating;
        }
        try {
            for (qint32 total : expectedTotals(all))
                amounts << total;
        } catch (const Error&) {
        }
        const RoiCostTable operating = m_oracle.operatingCosts(all);
        amounts.append(QList<double>(operating.begin(), operating.end()));
        const ComparisonTable table = m_oracle.comparisons(operating);
        const auto row = [&](int r, int n) { return numbers::asNumber(table.cell(r, n)); };
        const RoiFigures::Outcome outcome = m_oracle.roi(table);
        for (int n = 1; n <= 3; ++n) {
            amounts << row(8, n) << row(9, n) << row(10, n) << row(11, n) << row(9, n) - row(8, n)
                    << row(10, n) - row(11, n);
            const RoiFigures::Result& r = outcome.results[n - 1];
            amounts << r.savings << r.roi << r.payback << r.incomeInterest << r.loanInterest;
        }
        for (int box : {0, 1, 2, 3, 4, 5, 11, 16})
            amounts << c.fpccost(box)->value();
        return amounts;
    }

    // A value the window shows in two places agrees: an electric furnace's output and its kW,
    // the System Information panel and the editor's boxes it repeats, the ROI tab's boxes and
    // the comparison they show.
    QStringList twoBoxes() const {
        QStringList breaches;
        if (const int n = s.currentComparison; n >= 1 && n <= 3) {
            const std::pair<QString, int> shown[] = {
                {c.cmbcpr(0)->text(), 6},
                {c.cmbcpr(1)->text(), 7},
                {c.fpccost(CostBox::InstallationFrom)->text(), 8},
                {c.fpccost(CostBox::InstallationTo)->text(), 9},
                {QString::number(c.chkdata(DataCheck::Compare)->value()), 5}};
            const char* names[] = {"cmbcpr(0)", "cmbcpr(1)", "fpccost(4)", "fpccost(5)",
                                   "chkdata(18)"};
            for (int i = 0; i < 5; ++i) {
                const QString& cell = s.comparisons.cell(shown[i].second, n);
                const bool same = i >= 2
                                      ? numbers::asNumber(shown[i].first) == numbers::asNumber(cell)
                                      : shown[i].first == cell;
                if (!same)
                    breaches << QStringLiteral("ROI tab %1 \"%2\" but comparison %3 row %4 \"%5\"")
                                    .arg(QLatin1String(names[i]), shown[i].first)
                                    .arg(n)
                                    .arg(shown[i].second)
                                    .arg(cell);
            }
        }
        // fptShow(n) repeats fpdseer(box).
        static const std::pair<int, int> echoes[] = {{0, 25}, {1, 1},   {2, 2},  {4, 4}, {5, 22},
                                                     {6, 5},  {12, 28}, {10, 9}, {8, 41}};
        for (const auto& [panel, box] : echoes)
            if (c.fptShow(panel)->text() != c.fpdseer(box)->text())
                breaches << QStringLiteral("System Information fptShow(%1) \"%2\" but fpdseer(%3) "
                                           "\"%4\"")
                                .arg(panel)
                                .arg(c.fptShow(panel)->text())
                                .arg(box)
                                .arg(c.fpdseer(box)->text());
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

private:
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

    // records: the shown system's as leaving it would store the editor, whose balance-point
    // boxes are what it keeps.
    void slotFigures(Breaches& b, int column, const engine::SystemResult& r,
                     const SystemRecordTable& records) const {
        const QString slot = SystemRecordLayout::caption(column);
        const std::array<QString, 8> expected = WalkOracle::costFields(r.costs);
        for (int field = 48; field <= 55; ++field)
            b.check(QStringLiteral("%1 record field %2").arg(slot).arg(field),
                    s.records.field(field, column), expected[field - 48]);
        if (r.status == engine::CalculationStatus::Done)
            for (const auto& [field, degree] : balancePoints(r))
                b.check(QStringLiteral("%1 record field %2").arg(slot).arg(field),
                        records.field(field, column), degree);
        const engine::RunHours& hours = s.runHours(SystemSlot(column));
        b.number(slot + QStringLiteral(" heat-pump run hours"), hours.heatPump,
                 r.runHours.heatPump);
        b.number(slot + QStringLiteral(" furnace run hours"), hours.furnace, r.runHours.furnace);
        b.number(slot + QStringLiteral(" cooling run hours"), hours.cooling, r.runHours.cooling);
        grid(b, QStringLiteral("vsfdata(%1)").arg(std::array{2, 3, 4, 5}[column]), r.coolingRows);
        grid(b, QStringLiteral("vsfdata(%1)").arg(std::array{9, 6, 7, 8}[column]), r.heatingRows);
        comparisonColumns(b, column, r);
    }

    // The record fields of the balance points a calculation found, in whole °F.
    static std::array<std::pair<int, QString>, 2> balancePoints(const engine::SystemResult& r) {
        const auto text = [](const std::optional<qint16>& degree) {
            return degree ? QString::number(*degree) : QString();
        };
        return {{{SystemRecordLayout::ThermalBalanceBox.field, text(r.thermalBalanceDegree)},
                 {SystemRecordLayout::EconomicBalanceBox.field, text(r.economicBalanceDegree)}}};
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
        const int shown = s.currentSystem.column();
        if (shown < 0 || shown > 3 || all[shown].needsReload)
            return;
        const SystemRecordTable expected = WalkOracle::costRecords(all);
        for (const BoxField& box : SystemRecordLayout::CostBoxes)
            b.check(QStringLiteral("fpccost(%1)").arg(box.box), c.fpccost(box.box)->text(),
                    expected.field(box.field, shown));
        b.check(QStringLiteral("fpccost(12)"), c.fpccost(CostBox::ContinuousFan)->text(),
                expected.field(c.Frame10->isHidden() ? 55 : 52, shown));
        if (all[shown].result.status == engine::CalculationStatus::Done)
            for (const auto& [field, degree] : balancePoints(all[shown].result)) {
                const int box = field == SystemRecordLayout::ThermalBalanceBox.field
                                    ? SystemRecordLayout::ThermalBalanceBox.box
                                    : SystemRecordLayout::EconomicBalanceBox.box;
                b.check(QStringLiteral("fpdseer(%1)").arg(box), c.fpdseer(box)->text(),
                        BalancePointText::of(degree, DisplayUnit::of(c)));
            }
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

    std::array<qint32, 4> expectedTotals(const WalkOracle::Slots& all) const {
        std::array<bool, 4> included{};
        for (int column = 0; column < 4; ++column)
            included[column] = c.chkdata(column)->value() != 0;
        const CostTotals::Parts parts{c.chkdata(DataCheck::GraphCooling)->value() != 0,
                                      c.chkdata(DataCheck::GraphHeating)->value() != 0,
                                      c.chkdata(DataCheck::GraphFan)->value() != 0};
        return CostTotals::annualCosts(WalkOracle::costRecords(all), included, parts);
    }

    // The "Graphs" tab's yearly totals, the window's table of them and the annual cost chart.
    void annualTotals(Breaches& b, const WalkOracle::Slots& all) const {
        std::array<qint32, 4> totals;
        try {
            totals = expectedTotals(all);
        } catch (const Error&) {
            return; // a total beyond 32 bits: the window shows the error instead
        }
        const ChartData& chart = c.MSChart1(1)->model();
        for (int column = 0; column < 4; ++column) {
            const QString total = QString::number(totals[column]);
            const QString slot = SystemRecordLayout::caption(column);
            b.check(QStringLiteral("fpcsys(%1)").arg(column), c.fpcsys(column)->text(), total);
            b.check(slot + QStringLiteral(" annual cost"), QString::number(s.annualCosts[column]),
                    total);
            if (chart.rowCount() == 1 && chart.columnCount() == 4)
                b.check(QStringLiteral("MSChart1(1) annual cost of ") + slot,
                        numbers::plainText(chart.value(1, column + 1)), total);
        }
    }

    // The figures of the job summary: each system's costs, the comparisons' operating costs
    // and their savings, ROI and payback.
    void summaryKeys(Breaches& b, const WalkOracle::Slots& all) const {
        const SystemRecordTable costs = WalkOracle::costRecords(all);
        QList<std::pair<QString, QString>> expected;
        std::optional<std::array<qint32, 4>> totals;
        try {
            totals = expectedTotals(all);
        } catch (const Error&) {
        }
        for (int column = 0; column < 4; ++column) {
            const QString k = SummaryKeys::sizePrefix(column);
            expected.append({k + QStringLiteral("htgcost"), costs.field(48, column)});
            expected.append({k + QStringLiteral("clgcost"), costs.field(49, column)});
            expected.append({k + QStringLiteral("contcost"),
                             numbers::plainText(numbers::asNumber(costs.field(55, column)) +
                                                numbers::asNumber(costs.field(52, column)))});
            if (totals)
                expected.append(
                    {k + QStringLiteral("syscost"), numbers::plainText((*totals)[column])});
        }
        const ComparisonTable table = m_oracle.comparisons(m_oracle.operatingCosts(all));
        const RoiFigures::Outcome outcome = m_oracle.roi(table);
        const ComparisonTable made = m_oracle.made(table);
        // An ROI Calculate told of a missing installation cost leaves its keys empty, and a
        // comparison not made has no figures.
        const bool roiStops = outcome.missingInstallation != 0;
        for (int n = 1; n <= 3; ++n) {
            for (const SummaryKeys::ComparisonKey& key : SummaryKeys::Comparison)
                if (key.row == 10 || key.row == 11)
                    expected.append({SummaryKeys::comparisonKey(key, n),
                                     roiStops ? QString() : table.cell(key.row, n)});
            const RoiFigures::Result& r = outcome.results[n - 1];
            const double results[] = {r.savings, r.roi, r.payback};
            for (int group = 0; group < 3; ++group)
                expected.append(
                    {QString::fromLatin1(SummaryKeys::Results[group].name) + QString::number(n),
                     roiStops || numbers::asNumber(made.cell(5, n)) != 1
                         ? QString()
                         : numbers::plainText(results[group])});
        }
        QStringList keys;
        for (const auto& [key, value] : expected)
            keys << key;
        const QStringList values =
            SettingsFile(m_settingsPath).readBatch(SummaryKeys::section(), keys);
        for (qsizetype i = 0; i < keys.size(); ++i)
            b.check(QStringLiteral("summary key ") + keys[i], values.value(i), expected[i].second);
    }

    // Each comparison's figures in the savings calculator: what its refresh and calculations
    // give from the comparison's savings and installation costs and the calculator's own terms.
    void savingsCalculator(Breaches& b, const WalkOracle::Slots& all) const {
        if (!m_calculator)
            return;
        // Figures never written read as empty.
        struct Figures : SavingsFigures {
            std::map<SavingsRole, double> values;
            double value(SavingsRole role) const override {
                const auto found = values.find(role);
                return found == values.end() ? 0 : found->second;
            }
            void setValue(SavingsRole role, double value) override { values[role] = value; }
            bool isEmpty(SavingsRole role) const override { return !values.count(role); }
            void clear(SavingsRole role) override { values.erase(role); }
        };
        using R = SavingsRole;
        const ComparisonTable table = m_oracle.comparisons(m_oracle.operatingCosts(all));
        const RoiFigures::Outcome outcome = m_oracle.roi(table);
        for (int n = 1; n <= 3; ++n) {
            const SavingsBoxes boxes(*m_calculator, n);
            Figures expected;
            for (R role : {R::Life, R::Inflation, R::InterestRate, R::Term})
                if (!boxes.isEmpty(role))
                    expected.setValue(role, boxes.value(role));
            expected.setValue(R::Investment,
                              numbers::roundHalfEven(numbers::asNumber(table.cell(9, n)) -
                                                         numbers::asNumber(table.cell(8, n)),
                                                     4));
            expected.setValue(R::FirstYearSavings, outcome.results[n - 1].savings);
            try {
                SavingsCalculation::PayCalc(expected);
                SavingsCalculation::CalcSavings(expected);
            } catch (const Error&) {
                // The failing figure and those after it are left empty.
            }
            static const std::pair<R, const char*> shown[] = {
                {R::Investment, "investment"},
                {R::FirstYearSavings, "first year savings"},
                {R::MonthlyPayment, "monthly payment"},
                {R::FinancedCost, "financed cost"},
                {R::TotalMonthlyPayment, "total monthly payment"},
                {R::TotalSavings, "total savings"},
                {R::SavingsLessInvestment, "savings less investment"},
                {R::TotalRoi, "total ROI"},
                {R::AnnualRoi, "annual ROI"},
                {R::AverageMonthlySavings, "average monthly savings"},
                {R::MonthlyInvestment, "monthly investment"}};
            const auto text = [](const SavingsFigures& figures, R role) {
                return figures.isEmpty(role) ? QString() : numbers::plainText(figures.value(role));
            };
            for (const auto& [role, name] : shown) {
                Breaches calculator{Expect::EmptyOrCurrent, {}};
                calculator.check(QStringLiteral("savings calculator %1 %2").arg(n).arg(name),
                                 text(boxes, role), text(expected, role));
                for (const QString& breach : calculator.list)
                    b.add(breach);
            }
        }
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
    QString m_settingsPath;
    const SavingsCalculatorControls* m_calculator;
};

} // namespace corvalith
