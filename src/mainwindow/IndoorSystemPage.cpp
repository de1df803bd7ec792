/*
 * Builds the widgets of two tab pages and enters them in the shared MainWindowControls under fixed
 * numbers, which is how handlers elsewhere find them. Nothing here reacts to input; the pages only
 * set captions, starting values and what is hidden at first. The fan page calls one builder twice,
 * so both motor frames come from the same table of numbers. A control must be made before it is
 * looked up by its number, which fixes the order of many lines.
 */
#include "mainwindow/IndoorSystemPage.h"

#include "mainwindow/FormBuilder.h"
#include "mainwindow/MainWindowControls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <limits>

namespace corvalith {

namespace {
using F = FormBuilder;
constexpr double NoLimit = std::numeric_limits<double>::max();

// The range passed is the whole of double, from -max to max. The lower end is the negated max
// because numeric_limits<double>::min() is the smallest positive number, not the most negative
// one.
NumberBox* seer(MainWindowControls& c, int index) {
    return F::numeric(F::make(c.fpdseer, index), -1, -NoLimit, NoLimit);
}

const QStringList& fuels() {
    static const QStringList list{"None", "Electric", "Nat. Gas", "LP Gas", "Fuel Oil"};
    return list;
}

const QStringList& horsepowers() {
    static const QStringList list{"1/8", "1/6", "1/4", "1/3", "1/2", "3/4", "1", "1 1/8"};
    return list;
}
} // namespace

IndoorSystemPage::IndoorSystemPage(MainWindowControls& c, QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout;
    auto* sources = new QHBoxLayout;
    auto* indoorSources = new OptionGroup(this);
    // The number is the key in c.optunit, not the position: the buttons stand in the order written
    // here, 11, 10, 13.
    for (const auto& [index, caption] : {std::pair{11, "GAMA Data"}, std::pair{10, "MFG Data"},
                                         std::pair{13, "Manual/Electric"}}) {
        auto* option = F::make(c.optunit, index, QString::fromLatin1(caption));
        indoorSources->add(option);
        sources->addWidget(option);
    }
    // Button 10 is made and grouped like the others, then hidden and disabled, so a lookup of
    // c.optunit(10) still finds a control while the user cannot choose it.
    c.optunit(10)->setVisible(false);
    c.optunit(10)->setEnabled(false);
    c.optunit(13)->setValue(true);
    sources->addStretch();
    grid->addLayout(sources, 0, 0, 1, 4);

    auto* fuel = F::make(c.cmbfuel, 7, ComboBox::Style::PickOnly);
    fuel->addItems(fuels());
    // Set after addItems, so the text is already an entry of the pick-only list.
    fuel->setText(QStringLiteral("None"));
    F::row(grid, 1, 0, QStringLiteral("Fuel Type"), fuel);
    F::row(grid, 2, 0, QStringLiteral("Mfg."), F::make(c.cmbfuel, 15));
    F::row(grid, 3, 0, QStringLiteral("Unit Model"), F::make(c.cmbfuel, 14));
    F::row(grid, 4, 0, QStringLiteral("AFUE/Eff (90 = 90%)"), seer(c, 22));

    F::label(grid, 1, 3, QStringLiteral("KW"), Qt::AlignCenter);
    F::label(grid, 1, 4, QStringLiteral("BTU"), Qt::AlignCenter);
    // Columns 3 and 4 stand under the KW and BTU headings. The first stage has box 23 for KW and
    // 21 for BTU, the second has 0 and 8.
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
    // The tier caption and its box start hidden together; a change that shows one has to show the
    // other, under numbers 21 and 6.
    c.Label15(21)->setVisible(false);
    c.fpdseer(6)->setVisible(false);
    // Made without a parent: the page becomes its parent, and so its owner, once the grid joins
    // the page's layout below.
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

FanTypePage::FanTypePage(MainWindowControls& c, QWidget* parent) : QWidget(parent) {
    auto* choice = new QHBoxLayout;
    c.Label38 = new QLabel(QStringLiteral("Please select indoor blower type."));
    c.Label38->setStyleSheet(QStringLiteral("color: red"));
    choice->addWidget(c.Label38);
    choice->addWidget(F::make(c.vbtopt, 12, QStringLiteral("High Efficiency  Motor")));
    choice->addWidget(F::make(c.vbtopt, 14, QStringLiteral("Conventional Motor")));
    choice->addStretch();

    // The two frames share one place; the blower type shows one of them.
    auto* frames = new QGridLayout;
    // The calls also set c.Frame10 and c.Frame11, so they must come before the line that hides
    // Frame11. Without that line both frames would be drawn over each other in cell 0, 0; as it
    // is, the high efficiency frame shows first.
    frames->addWidget(motorFrame(c, true), 0, 0);
    frames->addWidget(motorFrame(c, false), 0, 0);
    c.Frame11->setVisible(false);

    auto* page = new QVBoxLayout(this);
    page->addLayout(choice);
    page->addLayout(frames);
    page->addWidget(F::make(c.chkari, 0, QStringLiteral("Use ARI/MFG Cont. Fan Watts")));
    page->addStretch();
}

// Picks one half of the cycle table by the flag and stores the new frame in Frame10 or Frame11.
// For the furnace cycle the high efficiency frame gets cmbfuel 19 and 20 with cost box 21, the
// conventional one cmbfuel 12 and 25 with cost box 24.
QWidget* FanTypePage::motorFrame(MainWindowControls& c, bool highEfficiency) {
    auto* frame = new Panel(highEfficiency ? QStringLiteral("High Efficiency Motor")
                                           : QStringLiteral("Conventional  Motor"));
    (highEfficiency ? c.Frame10 : c.Frame11) = frame;
    auto* grid = new QGridLayout(frame);
    F::label(grid, 0, 1, highEfficiency ? QStringLiteral("CFM") : QStringLiteral("HP"),
             Qt::AlignCenter);
    F::label(grid, 0, 2, QStringLiteral("Watts"), Qt::AlignCenter);
    F::label(grid, 0, 3, QStringLiteral("Opt. Cost"), Qt::AlignCenter);

    // The first four numbers are keys in c.cmbfuel, the two costs keys in c.fpccost. Both frames
    // register in the same two tables, so a number may appear once per table; cmbfuel 24 and
    // fpccost 24 do not clash.
    struct Cycle {
        const char* caption;
        int hp, convWatts, cfm, ecmWatts, convCost, ecmCost;
    };
    // -1: the heat-pump cycle has no option cost box.
    const Cycle cycles[] = {{"Furnace Cycle", 12, 25, 19, 20, 24, 21},
                            {"Heat Pump Cycle", 0, 1, 2, 3, -1, -1},
                            {"Cooling Cycle", 13, 24, 18, 21, 25, 22},
                            {"Continuous Cycle", 16, 23, 17, 22, 26, 23}};
    // Row 0 holds the column headings.
    int row = 1;
    for (const auto& cycle : cycles) {
        auto* caption = F::label(grid, row, 0, QString::fromLatin1(cycle.caption));
        // Horsepower box 0 marks the heat-pump row, whose caption is registered so that it can be
        // reached later. Renumbering that box would silently drop the caption from Label17.
        if (cycle.hp == 0)
            c.Label17.add(highEfficiency ? 13 : 12, caption);
        auto* first = F::make(c.cmbfuel, highEfficiency ? cycle.cfm : cycle.hp);
        // Only the horsepower box gets a list and a starting value; the CFM box is left empty
        // here.
        if (!highEfficiency) {
            first->addItems(horsepowers());
            first->setText(QStringLiteral("1/2"));
        }
        grid->addWidget(first, row, 1);
        grid->addWidget(F::make(c.cmbfuel, highEfficiency ? cycle.ecmWatts : cycle.convWatts), row,
                        2);
        const int cost = highEfficiency ? cycle.ecmCost : cycle.convCost;
        // The test comes before make, so -1 is not used as a key.
        if (cost >= 0) {
            auto* box = F::make(c.fpccost, cost);
            box->setLocked(true);
            grid->addWidget(box, row, 3);
        }
        ++row;
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);
    return frame;
}

} // namespace corvalith
