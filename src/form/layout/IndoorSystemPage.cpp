#include "form/layout/IndoorSystemPage.h"

#include "form/MainWindowControls.h"
#include "form/layout/FormBuilder.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace corvalith {

namespace {
using F = FormBuilder;

NumberBox* seer(MainWindowControls& c, int index) {
    return F::numeric(F::make(c.fpdseer, index), -1, -F::NoLimit, F::NoLimit);
}

const QStringList& fuels() {
    static const QStringList list{"None", "Electric", "Nat. Gas", "LP Gas", "Fuel Oil"};
    return list;
}
} // namespace

IndoorSystemPage::IndoorSystemPage(MainWindowControls& c, QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout;
    auto* sources = new QHBoxLayout;
    auto* indoorSources = new OptionGroup(this);
    for (const auto& [index, caption] : {std::pair{11, "GAMA Data"}, std::pair{10, "MFG Data"},
                                         std::pair{13, "Manual/Electric"}}) {
        auto* option = F::make(c.optunit, index, QString::fromLatin1(caption));
        indoorSources->add(option);
        sources->addWidget(option);
    }
    c.optunit(10)->setVisible(false);
    c.optunit(10)->setEnabled(false);
    c.optunit(13)->setValue(true);
    sources->addStretch();
    grid->addLayout(sources, 0, 0, 1, 4);

    auto* fuel = F::make(c.cmbfuel, 7, ComboBox::Style::PickOnly);
    fuel->addItems(fuels());
    fuel->setText(QStringLiteral("None"));
    F::row(grid, 1, 0, QStringLiteral("Fuel Type"), fuel);
    F::row(grid, 2, 0, QStringLiteral("Mfg."), F::make(c.cmbfuel, 15));
    F::row(grid, 3, 0, QStringLiteral("Unit Model"), F::make(c.cmbfuel, 14));
    F::row(grid, 4, 0, QStringLiteral("AFUE/Eff (90 = 90%)"), seer(c, 22));

    F::label(grid, 1, 3, QStringLiteral("KW"), Qt::AlignCenter);
    F::label(grid, 1, 4, QStringLiteral("BTU"), Qt::AlignCenter);
    F::row(grid, 2, 2, QStringLiteral("First Stage Output"), seer(c, 23));
    grid->addWidget(seer(c, 21), 2, 4);
    F::row(grid, 3, 2, QStringLiteral("Second Stage Output"), seer(c, 0));
    grid->addWidget(seer(c, 8), 3, 4);
    c.Label15.add(
        20, F::label(grid, 4, 2, QStringLiteral("GAMA Ref."), Qt::AlignRight | Qt::AlignVCenter));
    grid->addWidget(seer(c, 5), 4, 3);
    c.Label15.add(21,
                  F::label(grid, 5, 2, QStringLiteral("Tier"), Qt::AlignRight | Qt::AlignVCenter));
    grid->addWidget(seer(c, 6), 5, 3);
    c.Label15(21)->setVisible(false);
    c.fpdseer(6)->setVisible(false);
    c.fpbMod = new YesNoBox(QStringLiteral("Modulating Gas Furnace"));
    grid->addWidget(c.fpbMod, 5, 0, 1, 2);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(4, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(F::make(c.vbtopt, 34, QStringLiteral("Copy")));
    buttons->addWidget(F::make(c.vbtopt, 35, QStringLiteral("Paste")));
    buttons->addWidget(F::make(c.vbtopt, 27, QStringLiteral("Search")));
    buttons->addStretch();

    auto* page = new QVBoxLayout(this);
    page->addLayout(grid);
    page->addLayout(buttons);
    page->addStretch();
}

} // namespace corvalith
