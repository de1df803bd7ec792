/*
 * Builds the outdoor equipment page: data source, type, maker, model, coil and ratings on top,
 * then copy, paste and search buttons, then the heat pump panel. heatPumpInfo() makes that panel
 * and calls ratingTab() once for the low stage and once for the high one. Several boxes share a
 * grid cell there, and visibility decides which one is seen. Controls go into the shared arrays of
 * MainWindowControls, so code that switches type or toggle can reach them by index. Starting
 * values are manual source and type None, with the hidden and disabled controls set to fit.
 */
#include "form/layout/OutdoorSystemPage.h"

#include "form/CaptionLabel.h"
#include "form/CutoffLabels.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/OptButton.h"
#include "form/SeerBox.h"
#include "form/StageToggle.h"
#include "form/UnitOption.h"
#include "form/layout/FormBuilder.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace corvalith {

namespace {
using F = FormBuilder;

// Used for all rating boxes of this page; callers that want two decimals pass the result through
// numeric() again.
NumberBox* seer(MainWindowControls& c, int index) {
    return F::numeric(F::make(c.fpdseer, index), -1, -F::NoLimit, F::NoLimit);
}
} // namespace

OutdoorSystemPage::OutdoorSystemPage(MainWindowControls& c, QWidget* parent) : QWidget(parent) {
    auto* top = new QGridLayout;

    auto* sources = new QHBoxLayout;
    auto* outdoorSources = new OptionGroup(this);
    for (const auto& [index, caption] : {std::pair{UnitOption::OutdoorAri, "ARI/MFG Data"},
                                         std::pair{UnitOption::OutdoorMfg, "MFG Data"},
                                         std::pair{UnitOption::OutdoorManual, "Manual"}}) {
        auto* option = F::make(c.optunit, index, QString::fromLatin1(caption));
        outdoorSources->add(option);
        sources->addWidget(option);
    }
    // Hidden but still made and grouped, so its index in c.optunit stays valid.
    c.optunit(UnitOption::OutdoorMfg)->setVisible(false);
    c.optunit(UnitOption::OutdoorManual)->setValue(true);
    sources->addStretch();
    top->addLayout(sources, 0, 0, 1, 4);

    auto* type = F::make(c.cmbfuel, FuelCombo::OutdoorType, ComboBox::Style::PickOnly);
    type->addItems({"None", "Air Conditioner", "Air to Air Heat Pump",
                    "Ground Loop Geothermal/Closed Loop", "Ground Water Geothermal/Open Loop"});
    // Not offered, but a stored system may carry it.
    type->setTextsOutsideList({QStringLiteral("Water Loop Geothermal")});
    // Set after the list is filled, because the combo is pick-only and "None" is one of its items.
    type->setText(QStringLiteral("None"));
    F::row(top, 1, 0, QStringLiteral("A/C - HP"), type);
    // Not pick-only, unlike the type: the list is empty at this point, yet "None" can stand as
    // text.
    auto* maker = F::make(c.cmbfuel, FuelCombo::OutdoorMaker);
    maker->setText(QStringLiteral("None"));
    F::row(top, 2, 0, QStringLiteral("Mfg."), maker);
    F::row(top, 3, 0, QStringLiteral("Unit Model"), F::make(c.cmbfuel, FuelCombo::OutdoorModel));
    F::row(top, 4, 0, QStringLiteral("Indoor Coil"), F::make(c.cmbfuel, FuelCombo::IndoorCoil));

    F::row(top, 1, 2, QStringLiteral("SEER"), seer(c, SeerBox::Seer));
    // These captions are placed with label() and entered in c.Label15 so they can be hidden or
    // changed later; row() would keep no pointer to them.
    c.Label15.add(CaptionLabel::Eer,
                  F::label(top, 2, 2, QStringLiteral("EER"), Qt::AlignRight | Qt::AlignVCenter));
    top->addWidget(seer(c, SeerBox::Eer), 2, 3);
    c.Label15.add(CaptionLabel::Capacity,
                  F::label(top, 3, 2, QStringLiteral("BTUH"), Qt::AlignRight | Qt::AlignVCenter));
    top->addWidget(seer(c, SeerBox::Capacity), 3, 3);
    c.Label15.add(CaptionLabel::AriRef, F::label(top, 4, 2, QStringLiteral("ARI Ref."),
                                                 Qt::AlignRight | Qt::AlignVCenter));
    top->addWidget(seer(c, SeerBox::AriRef), 4, 3);
    // Capacity and reference are kept for the record but not shown.
    for (int index : {CaptionLabel::Capacity, CaptionLabel::AriRef})
        c.Label15(index)->setVisible(false);
    // Captions and boxes are separate widgets with separate index sets, so each has to be hidden
    // on its own.
    c.fpdseer(SeerBox::Capacity)->setVisible(false);
    c.fpdseer(SeerBox::AriRef)->setVisible(false);
    top->setColumnStretch(1, 2);
    top->setColumnStretch(3, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(F::make(c.vbtopt, OptButton::CopyOutdoor, QStringLiteral("Copy")));
    buttons->addWidget(F::make(c.vbtopt, OptButton::PasteOutdoor, QStringLiteral("Paste")));
    buttons->addWidget(F::make(c.vbtopt, OptButton::SearchOutdoor, QStringLiteral("Search")));
    buttons->addStretch();

    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addLayout(buttons);
    page->addWidget(heatPumpInfo(c));
    page->addStretch();
}

// Makes the panel with the operation mode, lockout temperature, balance points and the two rating
// tabs. The mode combo gets its items but no text, which is why the lockout combo starts disabled.
QWidget* OutdoorSystemPage::heatPumpInfo(MainWindowControls& c) {
    c.Frame22 = new Panel(QStringLiteral("Additional Heat Pump Info"));
    auto* grid = new QGridLayout(c.Frame22);
    c.chkHPKW = new CheckBox(QStringLiteral("Use HP rate"));
    grid->addWidget(c.chkHPKW, 0, 0, 1, 2);
    c.Label15.add(CaptionLabel::HeatPumpMode,
                  F::label(grid, 1, 0, QStringLiteral("Select Heat Pump Operation Mode")));
    auto* mode = F::make(c.cmbfuel, FuelCombo::HeatPumpMode, ComboBox::Style::PickOnly);
    mode->addItems({"Operate Heat Pump Down to EBP", "Operate Heat Pump Down to TBP",
                    "Set Manual Cutoff For Heat Pump"});
    grid->addWidget(mode, 1, 1, 1, 3);
    c.cmbManual = new ComboBox(ComboBox::Style::PickOnly);
    // The texts are for Fahrenheit, the unit the general tab starts with; they hold only as long
    // as that unit is chosen.
    c.cmbManual->addItems(CutoffLabels::texts(engine::TemperatureUnit::Fahrenheit));
    // The mode shown first is none: no manual cut-off to choose.
    c.cmbManual->setEnabled(false);
    F::row(grid, 2, 0, QStringLiteral("Lockout Temp"), c.cmbManual);
    F::row(grid, 3, 0, QStringLiteral("HSPF"), seer(c, SeerBox::Hspf));
    F::row(grid, 3, 2, QStringLiteral("Econ. Bal Pt."), seer(c, SeerBox::EconomicBalance));
    F::row(grid, 4, 2, QStringLiteral("Therm. Bal. Pt."), seer(c, SeerBox::ThermalBalance));

    c.SSTab3 = new TabControl;
    // The bool picks the index set: false gives the low-stage boxes, true the high-stage ones.
    c.SSTab3->addTab(ratingTab(c, false), QStringLiteral("Low"));
    c.SSTab3->addTab(ratingTab(c, true), QStringLiteral("High"));
    grid->addWidget(c.SSTab3, 5, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    // A type that is not a heat pump shows none of the heat-pump controls.
    c.SSTab3->setVisible(false);
    c.Label15(CaptionLabel::HeatPumpMode)->setVisible(false);
    mode->setVisible(false);
    return c.Frame22;
}

// Builds one stage's page from a table of eight box indexes. Entries 0 to 2 are capacity, kW and
// COP at 17 F, 3 to 5 the same at 47 F, 6 and 7 the geothermal pair. Both tables must keep this
// order, because the code below addresses them by position.
QWidget* OutdoorSystemPage::ratingTab(MainWindowControls& c, bool high) {
    // capacity, kW and COP boxes at 17 and 47 F, then the geothermal capacity and COP.
    const int low[] = {SeerBox::LowCapacity17,  SeerBox::LowKw17,  SeerBox::LowCop17,
                       SeerBox::LowCapacity47,  SeerBox::LowKw47,  SeerBox::LowCop47,
                       SeerBox::LowGeoCapacity, SeerBox::LowGeoCop};
    const int highStage[] = {SeerBox::HighCapacity17,  SeerBox::HighKw17,  SeerBox::HighCop17,
                             SeerBox::HighCapacity47,  SeerBox::HighKw47,  SeerBox::HighCop47,
                             SeerBox::HighGeoCapacity, SeerBox::HighGeoCop};
    // Points into the local arrays, so it is good only during this call; just the indexes are
    // passed on.
    const int* b = high ? highStage : low;
    const int labels[] = {high ? CaptionLabel::HighAt17 : CaptionLabel::LowAt17,
                          high ? CaptionLabel::HighAt47 : CaptionLabel::LowAt47};

    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    F::label(grid, 0, 0, QStringLiteral("Temp."), Qt::AlignCenter);
    F::label(grid, 0, 1, high ? QStringLiteral("CAP (MBH)") : QStringLiteral("CAP (MHB)"),
             Qt::AlignCenter);
    // The toggle starts pressed while the kW boxes show and the COP boxes are hidden. Whatever
    // switches it has to keep both rows in step.
    auto* toggle =
        F::make(c.vbthp, high ? StageToggle::High : StageToggle::Low, QStringLiteral("COP"));
    toggle->setTwoState(true);
    toggle->setPressed(true);
    grid->addWidget(toggle, 0, 2);

    // point 0 is 17 F and point 1 is 47 F; grid row 0 holds the headings, hence point + 1. For the
    // high stage, point 1 reads b[3], b[4] and b[5]: HighCapacity47, HighKw47 and HighCop47.
    for (int point = 0; point < 2; ++point) {
        c.Label15.add(labels[point],
                      F::label(grid, point + 1, 0,
                               point == 0 ? QStringLiteral("17 F.") : QStringLiteral("47 F."),
                               Qt::AlignCenter));
        grid->addWidget(seer(c, b[point * 3]), point + 1, 1);
        // kW and COP share one place; the toggle shows one of them.
        // Power and COP are read to two decimals; the boxes keep the full values.
        grid->addWidget(F::numeric(seer(c, b[point * 3 + 1]), 2, -F::NoLimit, F::NoLimit),
                        point + 1, 2);
        // numeric() runs a second time here: it replaces the decimals seer() set and leaves the
        // range as open as before.
        auto* cop = F::numeric(seer(c, b[point * 3 + 2]), 2, -F::NoLimit, F::NoLimit);
        grid->addWidget(cop, point + 1, 2);
        // Without this the COP box would lie over the kW box in the same cell.
        cop->setVisible(false);
    }
    // The geothermal single rating stands in the place of the 17 F row.
    auto* geoCapacity = seer(c, b[6]);
    // Goes in cell (1, 2), which then holds three boxes: kW and COP at 17 F and this one. At most
    // one of them may be visible at a time.
    auto* geoCop = F::numeric(seer(c, b[7]), 2, -F::NoLimit, F::NoLimit);
    grid->addWidget(geoCapacity, 1, 1);
    grid->addWidget(geoCop, 1, 2);
    // Both start hidden, so row 1 opens with the 17 F capacity and kW boxes.
    geoCapacity->setVisible(false);
    geoCop->setVisible(false);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    // The page has no parent yet; heatPumpInfo() hands it to the tab control.
    return page;
}

} // namespace corvalith
