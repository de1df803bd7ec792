/*
 * Answers a pick in a blower combo by setting the watts combo paired with it in one of two tables.
 * A horsepower goes through a motor calculation that reads the default motor boxes; an air flow
 * takes the entry at the same list position of its watts combo. Both isChoice and pick search
 * these tables, so an index that one accepts is handled by the other.
 */
#include "selection/BlowerChoices.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "engine/BlowerPower.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/SeerBox.h"
#include "form/UnitOption.h"

namespace corvalith {

namespace {

struct Pair {
    int choice;
    int watts;
};
// Each cycle's choice and the watts it sets: the conventional motor's horsepower, then the
// high-efficiency motor's air flow.
constexpr Pair Horsepowers[] = {{FuelCombo::HeatPumpHp, FuelCombo::HeatPumpConventionalWatts},
                                {FuelCombo::FurnaceHp, FuelCombo::FurnaceConventionalWatts},
                                {FuelCombo::CoolingHp, FuelCombo::CoolingConventionalWatts},
                                {FuelCombo::ContinuousHp, FuelCombo::ContinuousConventionalWatts}};
constexpr Pair AirFlows[] = {{FuelCombo::HeatPumpCfm, FuelCombo::HeatPumpEcmWatts},
                             {FuelCombo::ContinuousCfm, FuelCombo::ContinuousEcmWatts},
                             {FuelCombo::CoolingCfm, FuelCombo::CoolingEcmWatts},
                             {FuelCombo::FurnaceCfm, FuelCombo::FurnaceEcmWatts}};

// The parameter binds to arrays of exactly four pairs, so a table of another length does not
// compile. The pointer returned leads into a constant table and stays valid after the call; null
// means the index is not in it.
const Pair* find(const Pair (&pairs)[4], int index) {
    for (const Pair& pair : pairs)
        if (pair.choice == index)
            return &pair;
    return nullptr;
}

// The motor defaults that made the division fail.
Error zeroDefaults(const MainWindowControls& c) {
    // Each default that reads as 0 is collected, so two zero boxes are named together in one
    // message.
    QStringList zero;
    const std::pair<int, const char*> defaults[] = {{SeerBox::MotorVolts, "Volts"},
                                                    {SeerBox::MotorEfficiency, "Efficiency"},
                                                    {SeerBox::MotorPowerFactor, "Power-Factor"}};
    for (const auto& [box, name] : defaults)
        if (numbers::asNumber(c.fpdseer(box)->text()) == 0)
            zero << QStringLiteral("%1 (fpdseer(%2))").arg(QLatin1String(name)).arg(box);
    // The list is empty when none of the three reads as 0 although the calculation divided by
    // zero; the message then names their product.
    const QString which = zero.isEmpty()
                              ? QStringLiteral("the product of Volts, Efficiency and Power-Factor")
                              : zero.join(QStringLiteral(", "));
    return Error(ErrorNumber::DivisionByZero,
                 QStringLiteral("Division by zero: the blower watts need motor defaults above 0; "
                                "%1 is 0 (Default Motor and Fan Specifications).")
                     .arg(which));
}

} // namespace

bool BlowerChoices::isChoice(int index) {
    return find(Horsepowers, index) || find(AirFlows, index);
}

// An index in neither table changes nothing.
void BlowerChoices::pick(int index) {
    if (const Pair* pair = find(Horsepowers, index)) {
        horsepower(pair->choice, pair->watts);
        return;
    }
    if (const Pair* pair = find(AirFlows, index)) {
        airFlow(pair->choice, pair->watts);
        // A manufacturer furnace gives one continuous entry per cooling entry.
        if (index == FuelCombo::CoolingCfm && c.optunit(UnitOption::IndoorMfg)->value()) {
            // The cooling list's position selects both continuous entries: position 2 puts the
            // third watts and the third air flow into their combos. Each list is checked against
            // its own length, so a short one keeps its text while the other is still set.
            const int position = c.cmbfuel(FuelCombo::CoolingCfm)->listIndex();
            for (int combo : {FuelCombo::ContinuousEcmWatts, FuelCombo::ContinuousCfm}) {
                ComboBox* list = c.cmbfuel(combo);
                if (position >= 0 && position < list->count())
                    list->setText(list->itemText(position));
            }
        }
    }
}

void BlowerChoices::horsepower(int hpCombo, int wattsCombo) {
    qint32 watts = 0;
    try {
        watts =
            engine::MotorCalc(c.cmbfuel(hpCombo)->text(), c.fpdseer(SeerBox::MotorVolts)->text(),
                              c.fpdseer(SeerBox::MotorEfficiency)->text(),
                              c.fpdseer(SeerBox::MotorPowerFactor)->text());
    } catch (const Error& error) {
        // Any other error leaves before the watts combo is touched, which keeps its earlier text.
        if (error.number() != ErrorNumber::DivisionByZero)
            throw;
        // Written before the throw, so that the watts of an earlier pick do not stay beside the
        // new horsepower.
        c.cmbfuel(wattsCombo)->setText(QStringLiteral("0"));
        throw zeroDefaults(c);
    }
    c.cmbfuel(wattsCombo)->setText(QString::number(watts));
}

void BlowerChoices::airFlow(int cfmCombo, int wattsCombo) {
    // A negative position changes nothing. Nor does position 3 when the watts list has three
    // entries, since its last is at position 2.
    const int position = c.cmbfuel(cfmCombo)->listIndex();
    ComboBox* watts = c.cmbfuel(wattsCombo);
    // A watts list shorter than its air flows keeps the text it shows.
    if (position >= 0 && position < watts->count())
        watts->setText(watts->itemText(position));
}

} // namespace corvalith
