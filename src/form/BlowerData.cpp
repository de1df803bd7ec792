/*
 * Fills the blower combos from database records: Fandata from a furnace, ARIFandata from an
 * outdoor unit. The ARI check box decides who supplies the cooling watts: unticked, the furnace
 * record does and ARIFandata returns at once; ticked, Fandata leaves both cooling watts combos
 * alone and ARIFandata sets one of them. In both, the record's fan field chooses between the ECM
 * and the conventional combos. Combos are emptied before they are filled, so nothing of an earlier
 * record mixes with the new one.
 */
#include "form/BlowerData.h"

#include "data/Row.h"
#include "form/AriCheck.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"

namespace corvalith {

namespace {

using F = FuelCombo;

// The match is exact and case-sensitive; any other fan text, blank included, takes the
// conventional path. Furnace and outdoor records are both tested this way.
bool isVariableSpeed(const Row& record) {
    return record.text(QStringLiteral("fan")) == QLatin1String("v");
}

// The two watts members are column names to look up in the furnace record, whereas the two cfm
// members are the very texts put into the lists. Continuous airflow is half the cooling airflow in
// each row.
struct BlowerSize {
    const char* coolingWatts;
    const char* continuousWatts;
    const char* cfm;
    const char* continuousCfm;
};

// 1.5 to 5 tons, in the order the lists offer them.
constexpr BlowerSize Sizes[] = {
    {"15cfm", "15cont", "600", "300"},  {"20cfm", "20cont", "800", "400"},
    {"25cfm", "25cont", "1000", "500"}, {"30cfm", "30cont", "1200", "600"},
    {"35cfm", "35cont", "1400", "700"}, {"40cfm", "40cont", "1600", "800"},
    {"50cfm", "50cont", "2000", "1000"}};

} // namespace

// Keeps a reference, so the controls must outlive this object.
BlowerData::BlowerData(MainWindowControls& controls) : c(controls) {}

// Removes the items and also blanks the text, leaving no earlier choice showing.
void BlowerData::empty(std::initializer_list<int> combos) {
    for (int index : combos) {
        c.cmbfuel(index)->clear();
        c.cmbfuel(index)->setText(QString());
    }
}

// A conventional blower has one value per cycle, so its boxes get a text and no list items. A
// variable-speed record is handed over whole to variableSpeedFurnace.
void BlowerData::Fandata(const Row& furnace) {
    const bool ariWatts = c.chkari(AriCheck::ContinuousFanWatts)->value() != 0;
    if (isVariableSpeed(furnace)) {
        variableSpeedFurnace(furnace, ariWatts);
        return;
    }
    // When ticked, the cooling and heat-pump ECM combos keep what they hold, because the cooling
    // figures then come from the outdoor unit.
    if (!ariWatts) {
        empty({F::HeatPumpCfm, F::HeatPumpEcmWatts, F::CoolingHp, F::CoolingCfm, F::CoolingEcmWatts,
               F::CoolingConventionalWatts});
        c.cmbfuel(FuelCombo::CoolingConventionalWatts)
            ->setText(furnace.text(QStringLiteral("clgcfm")));
    }
    empty({F::HeatPumpConventionalWatts, F::FurnaceHp, F::ContinuousHp, F::ContinuousCfm,
           F::FurnaceCfm, F::FurnaceEcmWatts, F::ContinuousEcmWatts, F::ContinuousConventionalWatts,
           F::FurnaceConventionalWatts});
    // One heating value serves both the furnace and the heat-pump box.
    const QString heating = furnace.text(QStringLiteral("htgcfm"));
    c.cmbfuel(FuelCombo::FurnaceConventionalWatts)->setText(heating);
    c.cmbfuel(FuelCombo::HeatPumpConventionalWatts)->setText(heating);
    c.cmbfuel(FuelCombo::ContinuousConventionalWatts)
        ->setText(furnace.text(QStringLiteral("clgcont")));
}

// Builds parallel lists with one item per size the record has watts for. Position links them: the
// n-th airflow belongs to the n-th watts, so an item must be added to each list in the same pass.
// With only 30cfm and 35cfm filled, the cooling airflows are 1200 and 1400, the continuous ones
// 600 and 700, and 1200 and 600 are preselected.
void BlowerData::variableSpeedFurnace(const Row& furnace, bool ariWatts) {
    empty({F::HeatPumpConventionalWatts, F::HeatPumpCfm, F::HeatPumpEcmWatts, F::FurnaceHp,
           F::ContinuousHp, F::ContinuousCfm, F::CoolingCfm, F::FurnaceCfm, F::FurnaceEcmWatts,
           F::ContinuousEcmWatts, F::ContinuousConventionalWatts, F::FurnaceConventionalWatts});
    if (!ariWatts)
        empty({F::CoolingHp, F::CoolingEcmWatts, F::CoolingConventionalWatts});
    bool first = true;
    for (const BlowerSize& size : Sizes) {
        const QString watts = furnace.text(QString::fromLatin1(size.coolingWatts));
        // An empty cooling column skips the whole size, its continuous values too. An empty
        // continuous column is still added as a blank item, which keeps the lists aligned.
        if (watts.isEmpty())
            continue;
        const QString cfm = QString::fromLatin1(size.cfm);
        const QString continuousWatts = furnace.text(QString::fromLatin1(size.continuousWatts));
        const QString continuousCfm = QString::fromLatin1(size.continuousCfm);
        if (!ariWatts) {
            c.cmbfuel(FuelCombo::CoolingCfm)->addItem(cfm);
            c.cmbfuel(FuelCombo::HeatPumpCfm)->addItem(cfm);
            c.cmbfuel(FuelCombo::CoolingEcmWatts)->addItem(watts);
            c.cmbfuel(FuelCombo::HeatPumpEcmWatts)->addItem(watts);
        }
        c.cmbfuel(FuelCombo::ContinuousEcmWatts)->addItem(continuousWatts);
        // Writes the same text on each pass, but sits inside the loop, so the box stays empty when
        // the record has no size at all.
        c.cmbfuel(FuelCombo::FurnaceEcmWatts)->setText(furnace.text(QStringLiteral("htgcfm")));
        c.cmbfuel(FuelCombo::ContinuousCfm)->addItem(continuousCfm);
        // The first size found, not the first row of Sizes, becomes the shown choice. The same
        // size is chosen in each list so that airflow and watts match.
        if (first) {
            if (!ariWatts) {
                c.cmbfuel(FuelCombo::CoolingCfm)->setText(cfm);
                c.cmbfuel(FuelCombo::HeatPumpCfm)->setText(cfm);
                c.cmbfuel(FuelCombo::CoolingEcmWatts)->setText(watts);
                c.cmbfuel(FuelCombo::HeatPumpEcmWatts)->setText(watts);
            }
            c.cmbfuel(FuelCombo::ContinuousEcmWatts)->setText(continuousWatts);
            c.cmbfuel(FuelCombo::ContinuousCfm)->setText(continuousCfm);
            first = false;
        }
    }
}

void BlowerData::ARIFandata(const Row& outdoor) {
    if (c.chkari(AriCheck::ContinuousFanWatts)->value() == 0)
        return;
    // Without a furnace no furnace record stands behind the remaining combos, so they are emptied
    // as well. With one, its furnace and continuous values stay.
    const bool noFurnace = c.cmbfuel(FuelCombo::IndoorFuel)->text() == QLatin1String("None");
    const QString watts = outdoor.text(QStringLiteral("indoorfanwatts"));
    if (isVariableSpeed(outdoor)) {
        // The heat-pump combos are not in this list: beside a furnace they keep their contents,
        // unlike in the branch below, which empties the heat-pump airflow and ECM watts either
        // way.
        empty({F::CoolingHp, F::CoolingCfm, F::CoolingEcmWatts, F::CoolingConventionalWatts});
        if (noFurnace)
            empty({F::HeatPumpConventionalWatts, F::HeatPumpCfm, F::HeatPumpEcmWatts, F::FurnaceHp,
                   F::ContinuousHp, F::ContinuousCfm, F::FurnaceCfm, F::FurnaceEcmWatts,
                   F::ContinuousEcmWatts, F::ContinuousConventionalWatts,
                   F::FurnaceConventionalWatts});
        // Set after the emptying above, which would otherwise wipe it.
        c.cmbfuel(FuelCombo::CoolingEcmWatts)->setText(watts);
    } else {
        empty({F::HeatPumpCfm, F::HeatPumpEcmWatts, F::CoolingHp, F::CoolingCfm, F::CoolingEcmWatts,
               F::CoolingConventionalWatts});
        if (noFurnace)
            empty({F::HeatPumpConventionalWatts, F::FurnaceHp, F::ContinuousHp, F::ContinuousCfm,
                   F::FurnaceCfm, F::FurnaceEcmWatts, F::ContinuousEcmWatts,
                   F::ContinuousConventionalWatts, F::FurnaceConventionalWatts});
        c.cmbfuel(FuelCombo::CoolingConventionalWatts)->setText(watts);
    }
}

} // namespace corvalith
