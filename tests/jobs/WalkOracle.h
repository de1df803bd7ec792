#pragma once

#include "core/Numbers.h"
#include "data/DataFolderDatabases.h"
#include "engine/BinCalculation.h"
#include "engine/WeatherBins.h"
#include "form/CostBox.h"
#include "form/DataCheck.h"
#include "form/DisplayUnit.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/OptBox.h"
#include "form/RoiBox.h"
#include "form/StartTemperatures.h"
#include "form/SystemRecordLayout.h"
#include "mainwindow/ScreenSave.h"
#include "reports/ComparisonSystems.h"
#include "reports/CostTotals.h"
#include "reports/MadeComparisons.h"
#include "reports/RoiFigures.h"

#include <array>
#include <optional>

namespace corvalith {

// What every figure of the window must be on the inputs it holds now, worked out by the walk
// itself and not read back from the window's calculation: each slot's system from its record
// (the shown slot as leaving it would store the editor), the job-wide boxes, the station's bin
// hours from the bin database, the window's stage tables, then the engine, the cost totals and
// the ROI arithmetic on what the engine gives.
class WalkOracle {
public:
    // The fan flags (chkfan) by index, and those of each system: the flags are the
    // installation's, not the job's, so a job's saved figures were made with the flags in force
    // when they were worked out, which an Open does not give back.
    using FanFlags = std::array<bool, 12>;
    using SystemFanFlags = std::array<FanFlags, 4>;

    struct Slot {
        engine::SystemInputs inputs;
        engine::SystemResult result;
        // The engine asked for the outdoor model's stage tables, which only the window's
        // equipment loaders give: its figures cannot be worked out here.
        bool needsReload = false;
    };
    using Slots = std::array<Slot, 4>;

    // figureFlags: the flags each system's figures were made with, when not those shown.
    WalkOracle(MainWindowControls& controls, const MainWindowState& state, QString dataFolder,
               std::optional<SystemFanFlags> figureFlags = std::nullopt)
        : c(controls), m_state(state), m_dataFolder(std::move(dataFolder)),
          m_figureFlags(figureFlags) {}

    static FanFlags fanFlags(const MainWindowControls& c) {
        FanFlags flags{};
        for (int index : c.chkfan.indexes())
            if (index >= 0 && index < int(flags.size()))
                flags[index] = c.chkfan(index)->value() != 0;
        return flags;
    }

    // The four records with the shown slot's editor stored into its column.
    SystemRecordTable records() const {
        MainWindowState copy = m_state;
        ScreenSave(c, copy).save(copy.currentSystem.column());
        return copy.records;
    }

    // Each system's figures: with the fan flags they were made with, or with those shown.
    Slots calculate(bool shownFlags = false) const {
        const SystemRecordTable table = records();
        const std::array<qint32, 30> hours = stationHours();
        Slots result;
        for (int column = 0; column < 4; ++column) {
            Slot& slot = result[column];
            slot.inputs = inputs(table, column, hours);
            if (m_figureFlags && !shownFlags)
                slot.inputs.fanFlags = (*m_figureFlags)[column];
            slot.result =
                engine::Existing(slot.inputs, [&](engine::StageTables&, engine::RatingValues&) {
                    slot.needsReload = true;
                });
        }
        return result;
    }

    // A slot's inputs from its record and the job-wide boxes, as the calculation reads them.
    engine::SystemInputs inputs(const SystemRecordTable& table, int column,
                                const std::array<qint32, 30>& hours) const {
        using L = SystemRecordLayout;
        const auto f = [&](int n) { return table.field(n, column); };
        const SystemSlot system(column);
        engine::SystemInputs in;
        in.system = system.engineCode();
        in.unit = DisplayUnit::of(c);
        in.unitType = f(8);
        in.seer = box(f(31));
        in.eer = box(f(72));
        in.coolingBtuh = box(f(64));
        using Outdoor = engine::OutdoorSource;
        in.outdoorSource = chosen<Outdoor>(
            f, {{42, Outdoor::AriMfgData}, {43, Outdoor::MfgData}, {46, Outdoor::Manual}});
        in.heatPumpMode = f(L::ModeField);
        in.manualCutoffPosition = f(L::ManualCutoffField).isEmpty()
                                      ? -1
                                      : int(numbers::asNumber(f(L::ManualCutoffField)));
        const auto stage = [&](const std::array<int, 6>& fields, int toggle) {
            engine::StageRatings r;
            engine::BoxValue* boxes[] = {&r.capacity17, &r.capacity47, &r.kw17,
                                         &r.kw47,       &r.cop17,      &r.cop47};
            for (int i = 0; i < 6; ++i)
                *boxes[i] = box(f(fields[i]));
            // A heat pump's ratings are completed as when it is shown: both toggles released.
            r.copTogglePressed = !engine::isHeatPumpType(f(8)) && c.vbthp(toggle)->isPressed();
            return r;
        };
        in.ratings.low = stage({32, 33, 34, 35, 59, 60}, 0);
        in.ratings.high = stage({36, 37, 38, 39, 61, 62}, 1);
        in.ratings.thermalBalancePoint = temperature(f(L::ThermalBalanceBox.field));
        in.ratings.economicBalancePoint = temperature(f(L::EconomicBalanceBox.field));
        in.stageTables = m_state.stageTables(system);

        in.fuel = f(7);
        in.firstStageOutput = box(f(28));
        in.secondStageOutput = box(f(26));
        in.afue = box(f(29));
        in.modulating = numbers::asNumber(f(L::ModulatingField));
        using Indoor = engine::IndoorSource;
        in.indoorSource = chosen<Indoor>(
            f, {{45, Indoor::GamaData}, {44, Indoor::MfgData}, {47, Indoor::ManualElectric}});

        in.designHeatLoss = value(18);
        in.correctedHeatLoss = product(18, 13);
        in.correctedHeatGain = product(19, 20);
        in.heatingDesignBox = c.fpdopt(OptBox::HeatingDesign)->text();
        in.coolingDesignBox = c.fpdopt(OptBox::CoolingDesign)->text();
        in.startCooling = StartTemperatures::fahrenheit(c, StartTemperatures::Cooling);
        in.startHeating = StartTemperatures::fahrenheit(c, StartTemperatures::Heating);
        in.binCostFactor = 1.0;
        in.rates = rates(in.fuel, numbers::asNumber(f(L::UseHpRateField)) != 0);
        in.summerRate = engine::BoxValue(c.fpccost(CostBox::SummerElectric)->text());
        in.highEfficiency = {f(20), f(75), f(21), f(22)};
        in.conventional = {f(25), f(77), f(24), f(23)};
        in.fanFlags = fanFlags(c);
        in.stationHours = hours;
        return in;
    }

    // Bins 1 to 30 of the station the lists show, read from the bin database.
    std::array<qint32, 30> stationHours() const {
        std::array<qint32, 30> hours{};
        auto db = DataFolderDatabases(m_dataFolder)
                      .open(QStringLiteral("wbin.mdb"), Database::Mode::ReadOnly);
        const auto row = db.firstRowIfAny(
            QStringLiteral("SELECT * FROM \"bindata\" WHERE \"state\" = ? AND \"city\" = ?"),
            {c.cmbbindata(1)->text(), c.cmbbindata(0)->text()});
        if (row)
            for (int bin = 1; bin <= engine::BinCount; ++bin)
                hours[bin - 1] =
                    qint32(numbers::asNumber(row->text(QString::number(5 * bin - 40))));
        return hours;
    }

    // Fields 48 to 55 as the engine's costs make them.
    static std::array<QString, 8> costFields(const engine::AnnualCosts& k) {
        const double costs[] = {k.heating,       k.cooling,     k.ecmFurnace,  k.ecmCooling,
                                k.ecmContinuous, k.convFurnace, k.convCooling, k.convContinuous};
        std::array<QString, 8> fields;
        for (int i = 0; i < 8; ++i)
            fields[i] = numbers::plainText(costs[i]);
        return fields;
    }
    // A system whose calculation fails has no costs: what it had worked out goes nowhere.
    static SystemRecordTable costRecords(const Slots& all) {
        SystemRecordTable table;
        for (int column = 0; column < 4; ++column) {
            if (all[column].result.status == engine::CalculationStatus::Failed)
                continue;
            const std::array<QString, 8> fields = costFields(all[column].result.costs);
            for (int i = 0; i < 8; ++i)
                table.setField(48 + i, column, fields[i]);
        }
        return table;
    }

    // The operating cost of each system with the ROI tab's cost parts.
    RoiCostTable operatingCosts(const Slots& all) const {
        const CostTotals::Parts parts{c.chkdata(DataCheck::RoiCooling)->value() != 0,
                                      c.chkdata(DataCheck::RoiHeating)->value() != 0,
                                      c.chkdata(DataCheck::RoiFan)->value() != 0};
        const SystemRecordTable table = costRecords(all);
        RoiCostTable costs = m_state.roiCosts;
        for (int system = 0; system < 4; ++system)
            costs[system] = CostTotals::systemTotal(table, system, parts);
        return costs;
    }

    // The comparisons with the operating costs of these results.
    ComparisonTable comparisons(const RoiCostTable& costs) const {
        ComparisonTable table = m_state.comparisons;
        ComparisonSystems::fillOperatingCosts(table, costs);
        ComparisonSystems::fillInstallationCosts(table, costs);
        return table;
    }

    RoiFigures::Outcome roi(const ComparisonTable& table) const {
        RoiFigures::Options options;
        options.roi = c.chkdata(DataCheck::Roi)->value() != 0;
        options.payback = c.chkdata(DataCheck::Payback)->value() != 0;
        options.incomeInterest = c.chkdata(DataCheck::IncomeInterest)->value() != 0;
        options.loanInterest = c.chkdata(DataCheck::LoanInterest)->value() != 0;
        options.incomeRate = c.fpdroi(RoiBox::IncomeRate)->value();
        options.loanRate = c.fpdroi(RoiBox::LoanRate)->value();
        return RoiFigures::calculate(made(table), options);
    }

    // The table with the comparisons a slot with neither a unit nor a furnace keeps from being
    // made unflagged.
    ComparisonTable made(const ComparisonTable& table) const {
        ComparisonTable made = table;
        for (int n = 1; n <= ComparisonTable::ComparisonCount; ++n)
            for (int row : {6, 7})
                if (const int system = ComparisonSystems::indexOf(table.cell(row, n));
                    system >= 0 && MadeComparisons::hasNoEquipment(m_state.records, system))
                    made.setCell(5, n, QStringLiteral("0"));
        return made;
    }

private:
    // The data source whose option field reads "True", in the order the calculation asks.
    template <class Source, class Field>
    static Source chosen(const Field& f, std::initializer_list<std::pair<int, Source>> options) {
        for (const auto& [field, source] : options)
            if (f(field) == QLatin1String("True"))
                return source;
        return Source::None;
    }
    // A record text as a number box holding it reads back.
    static engine::BoxValue box(const QString& text) {
        if (text.trimmed().isEmpty())
            return {};
        if (!numbers::isNumeric(text))
            return engine::BoxValue(text);
        return engine::BoxValue::of(numbers::converted(text));
    }
    // A stored °F balance point as its box shows it.
    engine::BoxValue temperature(const QString& text) const {
        if (text.trimmed().isEmpty())
            return {};
        return box(numbers::plainText(
            engine::ToDisplayTemperature(numbers::asNumber(text), 0, DisplayUnit::of(c))));
    }
    double value(int box) const { return c.fpdopt(box)->value(); }
    double product(int box, int factor) const {
        return c.fpdopt(box)->isEmpty() || c.fpdopt(factor)->isEmpty() ? 0
                                                                       : value(box) * value(factor);
    }
    engine::FuelRates rates(const QString& fuel, bool heatPumpRate) const {
        const double electric = heatPumpRate ? c.fpccost(CostBox::HeatPumpElectric)->value()
                                             : c.fpccost(CostBox::WinterElectric)->value();
        struct Fuel {
            const QString& name;
            double price;
            int btuBox;
        };
        const Fuel fuels[] = {{engine::names::Electric, electric, 4},
                              {engine::names::NatGas, c.fpccost(CostBox::NaturalGas)->value(), 5},
                              {engine::names::LpGas, c.fpccost(CostBox::Propane)->value(), 6},
                              {engine::names::FuelOil, c.fpccost(CostBox::FuelOil)->value(), 7}};
        engine::FuelRates rates;
        for (const Fuel& candidate : fuels)
            if (fuel == candidate.name) {
                rates.price = candidate.price;
                rates.btuPerUnit = value(candidate.btuBox);
            }
        rates.electricRate = electric;
        return rates;
    }

    MainWindowControls& c;
    const MainWindowState& m_state;
    QString m_dataFolder;
    std::optional<SystemFanFlags> m_figureFlags;
};

} // namespace corvalith
