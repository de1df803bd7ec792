/*
 * Builds the blower page: two motor buttons, one frame for each motor type and a check box for the
 * continuous fan watts. motorFrame runs once for each type and fills both frames from the same
 * table of cycles, so their rows match. It stores the frames, combos, cost boxes and heat-pump
 * captions in the MainWindowControls passed in. Both frames lie in the same layout cell, so code
 * that changes the motor type must show one and hide the other.
 */
#include "form/layout/FanTypePage.h"

#include "form/AriCheck.h"
#include "form/CostBox.h"
#include "form/CycleLabel.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/OptButton.h"
#include "form/layout/FormBuilder.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace corvalith {

namespace {
using F = FormBuilder;

// Built on the first call and then shared by the horsepower combos, one for each cycle.
const QStringList& horsepowers() {
    static const QStringList list{"1/8", "1/6", "1/4", "1/3", "1/2", "3/4", "1", "1 1/8"};
    return list;
}
} // namespace

FanTypePage::FanTypePage(MainWindowControls& c, QWidget* parent) : QWidget(parent) {
    auto* choice = new QHBoxLayout;
    c.Label38 = new QLabel(QStringLiteral("Please select indoor blower type."));
    c.Label38->setStyleSheet(QStringLiteral("color: red"));
    choice->addWidget(c.Label38);
    choice->addWidget(F::make(c.vbtopt, OptButton::HighEfficiencyMotor,
                              QStringLiteral("High Efficiency  Motor")));
    choice->addWidget(
        F::make(c.vbtopt, OptButton::ConventionalMotor, QStringLiteral("Conventional Motor")));
    choice->addStretch();

    // The two frames share one place; the blower type shows one of them.
    auto* frames = new QGridLayout;
    // Each call also sets c.Frame10 or c.Frame11, so both must come before Frame11 is used below.
    frames->addWidget(motorFrame(c, true), 0, 0);
    frames->addWidget(motorFrame(c, false), 0, 0);
    // The page starts with the high efficiency frame in view.
    c.Frame11->setVisible(false);

    auto* page = new QVBoxLayout(this);
    page->addLayout(choice);
    page->addLayout(frames);
    page->addWidget(F::make(c.chkari, AriCheck::ContinuousFanWatts,
                            QStringLiteral("Use ARI/MFG Cont. Fan Watts")));
    page->addStretch();
}

// Builds the frame of one motor type, with a row for each cycle. The flag picks CFM or horsepower
// for the first column, and with it the matching watts combo and cost box. The frame has no parent
// until the caller adds it to a layout.
QWidget* FanTypePage::motorFrame(MainWindowControls& c, bool highEfficiency) {
    auto* frame = new Panel(highEfficiency ? QStringLiteral("High Efficiency Motor")
                                           : QStringLiteral("Conventional  Motor"));
    (highEfficiency ? c.Frame10 : c.Frame11) = frame;
    auto* grid = new QGridLayout(frame);
    F::label(grid, 0, 1, highEfficiency ? QStringLiteral("CFM") : QStringLiteral("HP"),
             Qt::AlignCenter);
    F::label(grid, 0, 2, QStringLiteral("Watts"), Qt::AlignCenter);
    F::label(grid, 0, 3, QStringLiteral("Opt. Cost"), Qt::AlignCenter);

    // One cycle's control indexes for both motor types; each call uses only its own half. The
    // cooling row, for instance, gives CoolingCfm, CoolingEcmWatts and EcmCooling to the high
    // efficiency frame, and CoolingHp, CoolingConventionalWatts and ConventionalCooling to the
    // other.
    struct Cycle {
        const char* caption;
        int hp, convWatts, cfm, ecmWatts, convCost, ecmCost;
    };
    // -1: the heat-pump cycle has no option cost box.
    const Cycle cycles[] = {
        {"Furnace Cycle", FuelCombo::FurnaceHp, FuelCombo::FurnaceConventionalWatts,
         FuelCombo::FurnaceCfm, FuelCombo::FurnaceEcmWatts, CostBox::ConventionalFurnace,
         CostBox::EcmFurnace},
        {"Heat Pump Cycle", FuelCombo::HeatPumpHp, FuelCombo::HeatPumpConventionalWatts,
         FuelCombo::HeatPumpCfm, FuelCombo::HeatPumpEcmWatts, -1, -1},
        {"Cooling Cycle", FuelCombo::CoolingHp, FuelCombo::CoolingConventionalWatts,
         FuelCombo::CoolingCfm, FuelCombo::CoolingEcmWatts, CostBox::ConventionalCooling,
         CostBox::EcmCooling},
        {"Continuous Cycle", FuelCombo::ContinuousHp, FuelCombo::ContinuousConventionalWatts,
         FuelCombo::ContinuousCfm, FuelCombo::ContinuousEcmWatts, CostBox::ConventionalContinuous,
         CostBox::EcmContinuous}};
    // Row 0 holds the column headings, so the cycles fill rows 1 to 4.
    int row = 1;
    for (const auto& cycle : cycles) {
        auto* caption = F::label(grid, row, 0, QString::fromLatin1(cycle.caption));
        auto* first = F::make(c.cmbfuel, highEfficiency ? cycle.cfm : cycle.hp);
        // Only the horsepower combos get their choices here, with "1/2" as the starting text; the
        // CFM and watts combos are left without a list.
        if (!highEfficiency) {
            first->addItems(horsepowers());
            first->setText(QStringLiteral("1/2"));
        }
        grid->addWidget(first, row, 1);
        auto* watts = F::make(c.cmbfuel, highEfficiency ? cycle.ecmWatts : cycle.convWatts);
        grid->addWidget(watts, row, 2);
        // The hp index marks the heat-pump row in both frames, although the high efficiency frame
        // builds no horsepower combo. Its caption is kept in Label17 so that it can be reached
        // after this method returns.
        if (cycle.hp == FuelCombo::HeatPumpHp) {
            c.Label17.add(highEfficiency ? CycleLabel::HighEfficiencyHeatPump
                                         : CycleLabel::ConventionalHeatPump,
                          caption);
            // The unit type shown first is none: no heat pump, so no heat-pump cycle.
            caption->setEnabled(false);
            first->setEnabled(false);
            watts->setEnabled(false);
        }
        const int cost = highEfficiency ? cycle.ecmCost : cycle.convCost;
        // A cost of -1 leaves the cell empty. The test is >= 0 because 0 counts as a box index.
        if (cost >= 0) {
            auto* box = F::make(c.fpccost, cost);
            box->setLocked(true);
            grid->addWidget(box, row, 3);
        }
        ++row;
    }
    // The three input columns share spare width equally, and the captions keep their own.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);
    return frame;
}

} // namespace corvalith
