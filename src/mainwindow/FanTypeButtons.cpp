/*
 * Switches the shown system between two kinds of blower motor and fills the chosen kind's boxes
 * with defaults. Both button methods ask mayChange first, then store the type letter, swap the
 * frames, empty the other kind's watts and load their own values. The high efficiency kind finds
 * its rows from the design heat gain by way of designCfm and ecmBandCfm; the conventional kind
 * computes watts for one default horsepower. When GAMA data is chosen, both end by replacing
 * furnace figures, so that step has to follow the general defaults.
 */
#include "mainwindow/FanTypeButtons.h"

#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "core/Numbers.h"
#include "data/DataFolderDatabases.h"
#include "engine/BlowerPower.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/OptBox.h"
#include "form/ProgramWrite.h"
#include "form/SeerBox.h"
#include "form/ShownSystem.h"
#include "form/UnitOption.h"
#include "platform/Dialogs.h"

#include "form/SystemRecordField.h"
#include <cmath>

namespace corvalith {

namespace {
using F = FuelCombo;

const QString MotorFile = QStringLiteral("motor.mdb");
// The default of 1/2 that ConventionalMotor sets and passes to MotorCalc is one of these entries,
// so keep the spelling the same in all three places.
const QStringList Horsepowers = {"1/8", "1/6", "1/4", "1/3", "1/2", "3/4", "1", "1 1/8"};

void setTexts(MainWindowControls& c, std::initializer_list<int> combos, const QString& text) {
    for (int index : combos)
        c.cmbfuel(index)->setText(text);
}

void clearLists(MainWindowControls& c, std::initializer_list<int> combos) {
    for (int index : combos)
        c.cmbfuel(index)->clear();
}

std::vector<Row> ecmRows(DataFolderDatabases& databases, int cfm) {
    auto db = databases.open(MotorFile, Database::Mode::ReadOnly);
    // The match on cfm is exact, so callers pass a value that the table lists. The fixed row order
    // decides which row supplies the shown defaults.
    return db.rows(QStringLiteral("SELECT * FROM \"ecm\" WHERE \"cfm\" = ? ORDER BY rowid"), {cfm});
}
} // namespace

FanTypeButtons::FanTypeButtons(MainWindowControls& controls, MainWindowState& state,
                               DataFolderDatabases& databases)
    : c(controls), s(state), m_databases(databases) {}

qint16 FanTypeButtons::designCfm(double heatGain) {
    // The fraction is dropped, not rounded: a gain of 31000 gives 1033.33 and so 1033, which
    // ecmBandCfm then places at 1000.
    return numbers::toInteger(std::floor(heatGain / 12000 * 400));
}

std::optional<int> FanTypeButtons::ecmBandCfm(int cfm) {
    struct Band {
        int upTo;
        int ecm;
    };
    // No 900 band: 851 to 1050 take 1000.
    static const Band bands[] = {{450, 400},   {550, 500},   {650, 600},   {750, 700},
                                 {850, 800},   {1050, 1000}, {1250, 1200}, {1450, 1400},
                                 {1650, 1600}, {6000, 2000}};
    if (cfm < 1)
        return std::nullopt;
    // The first band whose upper limit is not below cfm wins, so the limits are inclusive and must
    // stay in ascending order: 450 gives 400, 451 gives 500, and 1651 already gives 2000.
    for (const Band& band : bands)
        if (cfm <= band.upTo)
            return band.ecm;
    return std::nullopt;
}

int FanTypeButtons::coolingTons(double capacity) {
    // The tie rule works both ways: 2.5 tons become 2, while 42000 BTU per hour is 3.5 tons and
    // becomes 4.
    return int(numbers::roundHalfEven(capacity / 12000));
}

bool FanTypeButtons::gamaChosen() const {
    return c.optunit(UnitOption::IndoorGama)->value();
}

bool FanTypeButtons::mayChange() {
    // The question is asked only when GAMA data is chosen and the click does not come from the
    // program's own fan type choice, which must run without a dialog.
    if (!gamaChosen() || ProgramWrite::active(s, ProgramWrite::Reason::FanTypeChoice))
        return true;
    return Dialogs::instance().message(
               QStringLiteral(
                   "Fan type was selected based on GAMA data. Are you sure you wish to change it?"),
               MessageButtons::YesNo, MessageIcon::Question) == MessageAnswer::Yes;
}

void FanTypeButtons::setBlowerType(const QString& type) {
    // The type goes into the column of the system now shown; the other systems keep theirs.
    s.records.setField(SystemRecordField::motType, ShownSystem::of(c).column(), type);
}

std::optional<QString> FanTypeButtons::gamaFurnaceWatts() {
    auto db = m_databases.open(QStringLiteral("gasdata.mdb"), Database::Mode::ReadOnly);
    const auto row = db.firstRowIfAny(
        QStringLiteral("SELECT \"pe\" FROM \"furn\" WHERE \"mfg\" = ? AND \"Model\" = ?"),
        {c.cmbfuel(FuelCombo::IndoorMaker)->text(), c.cmbfuel(FuelCombo::IndoorModel)->text()});
    // No matching furnace is a normal result, and the callers then keep the watts they have
    // already set.
    if (!row)
        return std::nullopt;
    return row->text(0);
}

void FanTypeButtons::HighEfficiencyMotor() {
    if (!mayChange())
        return;
    setBlowerType(QStringLiteral("v"));
    c.Frame11->setVisible(false);
    c.Frame10->setVisible(true);
    setTexts(c,
             {F::FurnaceConventionalWatts, F::CoolingConventionalWatts,
              F::ContinuousConventionalWatts, F::HeatPumpConventionalWatts},
             QString());

    // A heat gain under 30 BTU per hour comes to 0 CFM, which has no band and ends in the Error
    // below.
    const qint16 cfm = designCfm(numbers::asNumber(c.fpdopt(OptBox::HeatGain)->text()));
    const std::optional<int> band = ecmBandCfm(cfm);
    if (!band)
        throw Error(ErrorNumber::NoCurrentRecord,
                    QStringLiteral("No ECM row fits a design air flow of %1 CFM.").arg(cfm));
    const std::vector<Row> rows = ecmRows(m_databases, *band);
    if (rows.empty())
        throw Error(
            ErrorNumber::NoCurrentRecord,
            QStringLiteral("No current record: motor.mdb has no ECM row of %1 CFM.").arg(*band));
    // Cleared only after the band and its rows are found, so a failed lookup leaves these lists as
    // they were.
    clearLists(c, {F::HeatPumpCfm, F::HeatPumpEcmWatts, F::ContinuousCfm, F::CoolingCfm,
                   F::FurnaceCfm, F::FurnaceEcmWatts, F::CoolingEcmWatts, F::ContinuousEcmWatts});

    bool continuousSet = false;
    bool staticSet = false;
    for (const Row& row : rows) {
        const QString ecmCfm = row.text(QStringLiteral("cfm"));
        // The 25static column feeds the continuous fan and the 50static column feeds cooling,
        // furnace and heat pump. One row can serve both, and a column at 0 or below is passed
        // over.
        if (row.number(QStringLiteral("25static")) > 0) {
            const QString watts = row.text(QStringLiteral("25static"));
            // The first usable row becomes the shown default. Later rows only extend the lists,
            // where watts and CFM are added together so that equal positions belong to the same
            // row.
            if (!continuousSet) {
                c.cmbfuel(FuelCombo::ContinuousEcmWatts)->setText(watts);
                c.cmbfuel(FuelCombo::ContinuousCfm)->setText(ecmCfm);
                continuousSet = true;
            }
            c.cmbfuel(FuelCombo::ContinuousEcmWatts)->addItem(watts);
            c.cmbfuel(FuelCombo::ContinuousCfm)->addItem(ecmCfm);
        }
        if (row.number(QStringLiteral("50static")) > 0) {
            const QString watts = row.text(QStringLiteral("50static"));
            if (!staticSet) {
                setTexts(c, {F::CoolingEcmWatts, F::FurnaceEcmWatts, F::HeatPumpEcmWatts}, watts);
                setTexts(c, {F::FurnaceCfm, F::CoolingCfm, F::HeatPumpCfm}, ecmCfm);
                staticSet = true;
            }
            for (int index : {F::CoolingEcmWatts, F::FurnaceEcmWatts, F::HeatPumpEcmWatts})
                c.cmbfuel(index)->addItem(watts);
            for (int index : {F::CoolingCfm, F::FurnaceCfm, F::HeatPumpCfm})
                c.cmbfuel(index)->addItem(ecmCfm);
        }
    }

    if (!gamaChosen())
        return;
    // The furnace watts may now come from the GAMA record instead of an ECM row, so the CFM of
    // that row is removed. This happens even if no record is found.
    c.cmbfuel(FuelCombo::FurnaceCfm)->clear();
    if (const auto watts = gamaFurnaceWatts())
        c.cmbfuel(FuelCombo::FurnaceEcmWatts)->setText(*watts);
    const double capacity = numbers::asNumber(c.fpdseer(SeerBox::Capacity)->text());
    if (capacity > 1) {
        // Cooling and heat pump are sized by capacity instead of heat gain: 36000 gives 3 tons and
        // 1200 CFM. A size without an ECM row keeps the values set above.
        const int tonsCfm = 400 * coolingTons(capacity);
        const std::vector<Row> sized = ecmRows(m_databases, tonsCfm);
        if (!sized.empty()) {
            setTexts(c, {F::CoolingCfm, F::HeatPumpCfm}, sized.front().text(QStringLiteral("cfm")));
            setTexts(c, {F::CoolingEcmWatts, F::HeatPumpEcmWatts},
                     sized.front().text(QStringLiteral("50static")));
        }
    }
}

void FanTypeButtons::ConventionalMotor() {
    if (!mayChange())
        return;
    setBlowerType(QStringLiteral("m"));
    c.Frame11->setVisible(true);
    c.Frame10->setVisible(false);
    setTexts(c,
             {F::HeatPumpEcmWatts, F::FurnaceEcmWatts, F::CoolingEcmWatts, F::ContinuousEcmWatts},
             QString());
    clearLists(c, {F::FurnaceHp, F::CoolingHp, F::ContinuousHp, F::FurnaceConventionalWatts,
                   F::CoolingConventionalWatts, F::ContinuousConventionalWatts, F::HeatPumpHp,
                   F::HeatPumpConventionalWatts});
    // All four lists offer the same sizes and must be refilled after the clearing above, before
    // the default is set.
    for (int index : {F::FurnaceHp, F::HeatPumpHp, F::CoolingHp, F::ContinuousHp})
        c.cmbfuel(index)->addItems(Horsepowers);
    setTexts(c, {F::FurnaceHp, F::CoolingHp, F::ContinuousHp, F::HeatPumpHp},
             QStringLiteral("1/2"));
    qint32 watts = 0;
    try {
        watts = engine::MotorCalc(QStringLiteral("1/2"), c.fpdseer(SeerBox::MotorVolts)->text(),
                                  c.fpdseer(SeerBox::MotorEfficiency)->text(),
                                  c.fpdseer(SeerBox::MotorPowerFactor)->text());
    } catch (const Error& error) {
        // Only a division by zero is reworded to name the settings to correct; other errors pass
        // on unchanged.
        if (error.number() != ErrorNumber::DivisionByZero)
            throw;
        throw Error(ErrorNumber::DivisionByZero,
                    QStringLiteral("The conventional motor's Volts, Efficiency and Power-Factor "
                                   "(Motor and Fan Settings) must be greater than 0."));
    }
    // One result serves all four uses because they share the same default horsepower and motor
    // settings.
    setTexts(c,
             {F::FurnaceConventionalWatts, F::HeatPumpConventionalWatts,
              F::CoolingConventionalWatts, F::ContinuousConventionalWatts},
             QString::number(watts));

    if (!gamaChosen())
        return;
    // A furnace rated by GAMA watts has no horsepower default, so the 1/2 set above is removed
    // again.
    c.cmbfuel(FuelCombo::FurnaceHp)->clear();
    if (const auto furnaceWatts = gamaFurnaceWatts())
        c.cmbfuel(FuelCombo::FurnaceConventionalWatts)->setText(*furnaceWatts);
}

} // namespace corvalith
