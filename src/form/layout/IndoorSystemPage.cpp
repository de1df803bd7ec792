/*
 * Builds the indoor equipment page: a line of data sources on top, fuel, maker, model and
 * efficiency on the left, stage outputs and references on the right, and copy, paste and search
 * buttons below. Controls go into the shared arrays of MainWindowControls, where the outdoor page
 * enters its own under other constants. The starting state is manual source and fuel None, and the
 * kW boxes are disabled to fit it.
 */
#include "form/layout/IndoorSystemPage.h"

#include "form/CaptionLabel.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/OptButton.h"
#include "form/SeerBox.h"
#include "form/UnitOption.h"
#include "form/layout/FormBuilder.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace corvalith {

namespace {
using F = FormBuilder;

// Ratings get a range open on both sides, so no value is cut here.
NumberBox* seer(MainWindowControls& c, int index) {
    return F::numeric(F::make(c.fpdseer, index), -1, -F::NoLimit, F::NoLimit);
}

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const QStringList& fuels() {
    static const QStringList list{"None", "Electric", "Nat. Gas", "LP Gas", "Fuel Oil"};
    return list;
}
} // namespace

IndoorSystemPage::IndoorSystemPage(MainWindowControls& c, QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout;
    auto* sources = new QHBoxLayout;
    auto* indoorSources = new OptionGroup(this);
    // std::pair deduces const char* for each caption, so texts of different length still give one
    // pair type, as the braced list requires.
    for (const auto& [index, caption] : {std::pair{UnitOption::IndoorGama, "GAMA Data"},
                                         std::pair{UnitOption::IndoorMfg, "MFG Data"},
                                         std::pair{UnitOption::IndoorManual, "Manual/Electric"}}) {
        auto* option = F::make(c.optunit, index, QString::fromLatin1(caption));
        indoorSources->add(option);
        sources->addWidget(option);
    }
    // The option is made all the same, so its index in c.optunit stays valid.
    c.optunit(UnitOption::IndoorMfg)->setVisible(false);
    c.optunit(UnitOption::IndoorMfg)->setEnabled(false);
    c.optunit(UnitOption::IndoorManual)->setValue(true);
    sources->addStretch();
    grid->addLayout(sources, 0, 0, 1, 4);

    auto* fuel = F::make(c.cmbfuel, FuelCombo::IndoorFuel, ComboBox::Style::PickOnly);
    fuel->addItems(fuels());
    // Comes after addItems because the combo is pick-only and "None" is an entry of its list; keep
    // it spelled as in fuels().
    fuel->setText(QStringLiteral("None"));
    F::row(grid, 1, 0, QStringLiteral("Fuel Type"), fuel);
    F::row(grid, 2, 0, QStringLiteral("Mfg."), F::make(c.cmbfuel, FuelCombo::IndoorMaker));
    F::row(grid, 3, 0, QStringLiteral("Unit Model"), F::make(c.cmbfuel, FuelCombo::IndoorModel));
    F::row(grid, 4, 0, QStringLiteral("AFUE/Eff (90 = 90%)"), seer(c, SeerBox::Afue));

    F::label(grid, 1, 3, QStringLiteral("KW"), Qt::AlignCenter);
    F::label(grid, 1, 4, QStringLiteral("BTU"), Qt::AlignCenter);
    // row() starts at column 2 here, so the kW box lands in 3 under its heading and the BTU box
    // goes in 4.
    F::row(grid, 2, 2, QStringLiteral("First Stage Output"), seer(c, SeerBox::FirstStageKw));
    grid->addWidget(seer(c, SeerBox::FirstStage), 2, 4);
    F::row(grid, 3, 2, QStringLiteral("Second Stage Output"), seer(c, SeerBox::SecondStageKw));
    grid->addWidget(seer(c, SeerBox::SecondStage), 3, 4);
    // The fuel shown first is none: no electric furnace, so no kW boxes.
    c.fpdseer(SeerBox::FirstStageKw)->setEnabled(false);
    c.fpdseer(SeerBox::SecondStageKw)->setEnabled(false);
    // The caption is entered in c.Label15 because row() neither returns nor stores the label it
    // makes. Tier below needs this to hide caption and box together.
    c.Label15.add(CaptionLabel::GamaRef, F::label(grid, 4, 2, QStringLiteral("GAMA Ref."),
                                                  Qt::AlignRight | Qt::AlignVCenter));
    grid->addWidget(seer(c, SeerBox::GamaRef), 4, 3);
    c.Label15.add(CaptionLabel::Tier,
                  F::label(grid, 5, 2, QStringLiteral("Tier"), Qt::AlignRight | Qt::AlignVCenter));
    grid->addWidget(seer(c, SeerBox::Tier), 5, 3);
    c.Label15(CaptionLabel::Tier)->setVisible(false);
    c.fpdseer(SeerBox::Tier)->setVisible(false);
    c.fpbMod = new YesNoBox(QStringLiteral("Modulating Gas Furnace"));
    grid->addWidget(c.fpbMod, 5, 0, 1, 2);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(4, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(F::make(c.vbtopt, OptButton::CopyIndoor, QStringLiteral("Copy")));
    buttons->addWidget(F::make(c.vbtopt, OptButton::PasteIndoor, QStringLiteral("Paste")));
    buttons->addWidget(F::make(c.vbtopt, OptButton::SearchIndoor, QStringLiteral("Search")));
    buttons->addStretch();

    auto* page = new QVBoxLayout(this);
    page->addLayout(grid);
    page->addLayout(buttons);
    page->addStretch();
}

} // namespace corvalith
