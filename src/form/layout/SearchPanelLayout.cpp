/*
 * Builds the two search panels, one for outdoor and one for indoor units, on a common plan: a tab
 * with search ranges, a tab for rebate programs, then a result grid with a record count and a
 * Close button. The small helpers create the repeated pieces, and the controls are filed in
 * MainWindowControls by index or stored in its fields. The two tabs of a panel use separate
 * indexes even for like-named entries, so a maker or range set on one tab does not change the
 * other. No search runs here; only starting values are set, and both panels are returned hidden.
 */
#include "form/layout/SearchPanelLayout.h"
#include "form/CaptionLabel.h"
#include "form/FurnaceCriteriaBox.h"
#include "form/RebateCriteriaBox.h"
#include "form/SearchResultGrid.h"

#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/OptButton.h"
#include "form/SearchTypeOption.h"
#include "form/SeerBox.h"
#include "form/layout/FormBuilder.h"

#include <QFont>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace corvalith {

namespace {
using F = FormBuilder;
// The limits are set before the starting value, which should lie within them: the outdoor
// capacity, for example, runs from 1000 to 100000 and starts at 22000. Nothing here ties the
// "from" box to its "to" box, so the pair can be entered in reverse.
NumberBox* range(MainWindowControls& c, int index, int decimals, double minimum, double maximum,
                 double value) {
    auto* box = F::numeric(F::make(c.fpdseer, index), decimals, minimum, maximum);
    box->setValue(value);
    return box;
}

// "caption  from  to  upto" on one row.
void rangeRow(QGridLayout* grid, int row, QLabel* caption, NumberBox* from, QLabel* to,
              NumberBox* upto) {
    // The fixed columns keep captions, boxes and the word between them lined up over several range
    // rows. The two labels come from the caller, which can file them first if they have to be
    // reached later.
    grid->addWidget(caption, row, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(from, row, 1);
    grid->addWidget(to, row, 2, Qt::AlignCenter);
    grid->addWidget(upto, row, 3);
}

// Used for makers and programs, although the array is called cmbfuel; the FuelCombo index says
// which list is meant. Only "None" is entered and selected here, so any other entry has to be
// added later.
ComboBox* noneCombo(MainWindowControls& c, int index) {
    auto* combo = F::make(c.cmbfuel, index);
    combo->addItem(QStringLiteral("None"));
    combo->setText(QStringLiteral("None"));
    return combo;
}

// In contrast to noneCombo the list is complete and the style is PickOnly. Code comparing the
// chosen text must use exactly these spellings.
ComboBox* fuelCombo(MainWindowControls& c, int index) {
    auto* combo = F::make(c.cmbfuel, index, ComboBox::Style::PickOnly);
    combo->addItems({"None", "Electric", "Nat. Gas", "LP Gas", "Fuel Oil"});
    combo->setText(QStringLiteral("None"));
    return combo;
}

// The record box is passed as a reference to the pointer, so creating it here sets the caller's
// field, c.Text2 or c.Text3. The area goes at the end of the given layout, which is why both
// panels call this last. The grid is also returned, though both callers reach it through
// vsflexunit instead.
QWidget* resultArea(MainWindowControls& c, int gridIndex, TextBox*& records, int closeIndex,
                    QVBoxLayout* into) {
    auto* grid = F::make(c.vsflexunit, gridIndex);
    grid->setMinimumHeight(120);
    // Stretch 1 lets the grid take the spare height, while the row with the record count keeps its
    // own.
    into->addWidget(grid, 1);
    auto* foot = new QHBoxLayout;
    foot->addWidget(new QLabel(QStringLiteral("Records")));
    records = new TextBox;
    records->setLocked(true);
    records->setMaximumWidth(80);
    foot->addWidget(records);
    foot->addStretch();
    foot->addWidget(F::make(c.vbtopt, closeIndex, QStringLiteral("Close")));
    into->addLayout(foot);
    return grid;
}
} // namespace
QWidget* SearchPanelLayout::outdoor(MainWindowControls& c) {
    c.Frame17 = new Panel(QStringLiteral("Outdoor Unit"));
    c.Frame17->setAutoFillBackground(true);
    auto* page = new QVBoxLayout(c.Frame17);

    auto* types = new QHBoxLayout;
    auto* typeGroup = new OptionGroup(c.Frame17);
    static constexpr struct {
        SearchTypeOption::Index index;
        const char* caption;
    } searchTypes[] = {
        {SearchTypeOption::AirConditioner, "Air Conditioner"},
        {SearchTypeOption::HeatPump, "Air Source Heat Pump"},
        {SearchTypeOption::GeoOpen, "Geothermal Heat Pump Open Loop"},
        {SearchTypeOption::GeoClosed, "Geothermal Heat Pump Closed Loop"},
    };
    for (const auto& type : searchTypes) {
        auto* option = F::make(c.opttype, type.index, QString::fromLatin1(type.caption));
        typeGroup->add(option);
        types->addWidget(option);
    }
    // Must follow the loop that files the options. Air conditioner as the first choice goes with
    // the hidden HSPF row below, since HSPF is a heating rating of heat pumps.
    c.opttype(SearchTypeOption::AirConditioner)->setValue(true);
    types->addStretch();
    page->addLayout(types);

    c.SSTab4 = new TabControl;
    auto* efficiencies = new QWidget;
    auto* e = new QGridLayout(efficiencies);
    F::row(e, 0, 0, QStringLiteral("Mfg."), noneCombo(c, FuelCombo::OutdoorSearchMaker));
    rangeRow(e, 1, new QLabel(QStringLiteral("Capacity (btuh)")),
             range(c, SeerBox::SearchCapacityFrom, 0, 1000, 100000, 22000),
             new QLabel(QStringLiteral("to")),
             range(c, SeerBox::SearchCapacityTo, 0, 1000, 100000, 26000));
    // The SEER and HSPF captions are filed in Label15 so that they can be found again, unlike the
    // capacity and EER captions, which are only placed. They have to be filed before rangeRow
    // looks them up.
    c.Label15.add(CaptionLabel::SearchSeer, new QLabel(QStringLiteral("SEER")));
    c.Label15.add(CaptionLabel::SearchSeerTo, new QLabel(QStringLiteral("to")));
    rangeRow(e, 2, c.Label15(CaptionLabel::SearchSeer),
             range(c, SeerBox::SearchSeerFrom, 2, 2, 99, 13), c.Label15(CaptionLabel::SearchSeerTo),
             range(c, SeerBox::SearchSeerTo, 2, 2, 99, 14));
    c.Label15.add(CaptionLabel::SearchHspf, new QLabel(QStringLiteral("HSPF")));
    c.Label15.add(CaptionLabel::SearchHspfTo, new QLabel(QStringLiteral("to")));
    rangeRow(e, 3, c.Label15(CaptionLabel::SearchHspf),
             range(c, SeerBox::SearchHspfFrom, 2, 0, 200, 8), c.Label15(CaptionLabel::SearchHspfTo),
             range(c, SeerBox::SearchHspfTo, 2, 0, 200, 9));
    // Both captions and both boxes are hidden, which closes up row 3; code that shows the row must
    // show all four. The casts are needed because labels and number boxes have different types and
    // a braced list in a loop takes just one.
    for (QWidget* hidden : {static_cast<QWidget*>(c.Label15(CaptionLabel::SearchHspf)),
                            static_cast<QWidget*>(c.Label15(CaptionLabel::SearchHspfTo)),
                            static_cast<QWidget*>(c.fpdseer(SeerBox::SearchHspfFrom)),
                            static_cast<QWidget*>(c.fpdseer(SeerBox::SearchHspfTo))})
        hidden->setVisible(false);
    rangeRow(e, 4, new QLabel(QStringLiteral("EER")),
             range(c, SeerBox::SearchEerFrom, 2, 2, 99, 11), new QLabel(QStringLiteral("to")),
             range(c, SeerBox::SearchEerTo, 2, 5, 99, 12));
    e->addWidget(F::make(c.vbtopt, OptButton::RefreshOutdoor, QStringLiteral("Refresh")), 5, 3);
    c.SSTab4->addTab(efficiencies, QStringLiteral("Search by Efficiencies"));

    auto* rebates = new QWidget;
    auto* r = new QGridLayout(rebates);
    F::row(r, 0, 0, QStringLiteral("Mfg."), noneCombo(c, FuelCombo::OutdoorRebateMaker));
    F::row(r, 1, 0, QStringLiteral("Program"), noneCombo(c, FuelCombo::OutdoorRebateProgram));
    // The limits are narrower than on the first tab, 10000 to 70000 instead of 1000 to 100000,
    // with the same starting range of 22000 to 26000.
    rangeRow(r, 2, new QLabel(QStringLiteral("Capacity (btuh)")),
             range(c, SeerBox::RebateCapacityFrom, 0, 10000, 70000, 22000),
             new QLabel(QStringLiteral("to")),
             range(c, SeerBox::RebateCapacityTo, 0, 10000, 70000, 26000));
    auto* criteria = new Panel(QStringLiteral("Search Criteria"));
    auto* k = new QGridLayout(criteria);
    // Creates and locks the five criteria boxes before any is placed, because the rows below fetch
    // them from txtShow. Being locked, they show the criteria and cannot be typed into.
    for (int i : {RebateCriteriaBox::Seer, RebateCriteriaBox::Eer, RebateCriteriaBox::Hspf,
                  RebateCriteriaBox::UnitType, RebateCriteriaBox::OutdoorKind}) {
        auto* box = F::make(c.txtShow, i);
        box->setLocked(true);
    }
    F::row(k, 0, 0, QStringLiteral("SEER"), c.txtShow(RebateCriteriaBox::Seer));
    // The label is placed and filed in one step, because F::label returns the label it puts in the
    // grid. The captions set through F::row are not filed here.
    c.Label15.add(CaptionLabel::RebateHspf,
                  F::label(k, 0, 2, QStringLiteral("HSPF"), Qt::AlignRight | Qt::AlignVCenter));
    k->addWidget(c.txtShow(RebateCriteriaBox::Hspf), 0, 3);
    F::row(k, 1, 0, QStringLiteral("EER"), c.txtShow(RebateCriteriaBox::Eer));
    F::row(k, 1, 2, QStringLiteral("Type"), c.txtShow(RebateCriteriaBox::UnitType));
    // This box is never seen in the starting state but still goes into the grid, which gives it a
    // parent that owns it. Hidden, it takes up no row.
    k->addWidget(c.txtShow(RebateCriteriaBox::OutdoorKind), 2, 0);
    c.txtShow(RebateCriteriaBox::OutdoorKind)->setVisible(false);
    r->addWidget(criteria, 3, 0, 1, 4);
    auto* rebateButtons = new QHBoxLayout;
    rebateButtons->addStretch();
    rebateButtons->addWidget(
        F::make(c.vbtopt, OptButton::RefreshOutdoorRebates, QStringLiteral("Refresh by Rebates")));
    rebateButtons->addWidget(
        F::make(c.vbtopt, OptButton::OutdoorRebateEditor, QStringLiteral("...")));
    r->addLayout(rebateButtons, 4, 0, 1, 4);
    c.SSTab4->addTab(rebates, QStringLiteral("Search by Rebates"));
    page->addWidget(c.SSTab4);

    resultArea(c, SearchResultGrid::Outdoor, c.Text2, OptButton::CloseOutdoorSearch, page);
    // Hidden explicitly, so showing the window around it does not bring the panel up; it needs its
    // own call to show it.
    c.Frame17->setVisible(false);
    return c.Frame17;
}

// Follows the plan of outdoor without the row of unit types; the choice of fuel comes first on
// both tabs instead, which moves the later rows down by one.
QWidget* SearchPanelLayout::indoor(MainWindowControls& c) {
    c.Frame24 = new Panel(QStringLiteral("Indoor Unit"));
    c.Frame24->setAutoFillBackground(true);
    auto* page = new QVBoxLayout(c.Frame24);

    c.SSTab5 = new TabControl;
    auto* efficiencies = new QWidget;
    auto* e = new QGridLayout(efficiencies);
    F::row(e, 0, 0, QStringLiteral("Fuel Type"), fuelCombo(c, FuelCombo::IndoorSearchFuel));
    F::row(e, 1, 0, QStringLiteral("Mfg."), noneCombo(c, FuelCombo::IndoorSearchMaker));
    rangeRow(e, 2, new QLabel(QStringLiteral("Input (btuh)")),
             range(c, SeerBox::SearchInputFrom, 0, 10000, 400000, 50000),
             new QLabel(QStringLiteral("to")),
             range(c, SeerBox::SearchInputTo, 0, 10000, 400000, 80000));
    // AFUE is a percentage, so the range ends at 100; it starts at 90 to 95 with one decimal.
    rangeRow(e, 3, new QLabel(QStringLiteral("AFUE")),
             range(c, SeerBox::SearchAfueFrom, 1, 70, 100, 90), new QLabel(QStringLiteral("to")),
             range(c, SeerBox::SearchAfueTo, 1, 70, 100, 95));
    e->addWidget(
        F::make(c.vbtopt, OptButton::RefreshIndoor, QStringLiteral("Refresh by Efficiencies")), 4,
        3);
    c.SSTab5->addTab(efficiencies, QStringLiteral("Search by Efficiencies"));

    auto* rebates = new QWidget;
    auto* r = new QGridLayout(rebates);
    F::row(r, 0, 0, QStringLiteral("Fuel Type"), fuelCombo(c, FuelCombo::IndoorRebateFuel));
    F::row(r, 1, 0, QStringLiteral("Mfg."), noneCombo(c, FuelCombo::IndoorRebateMaker));
    F::row(r, 2, 0, QStringLiteral("Program"), noneCombo(c, FuelCombo::IndoorRebateProgram));
    rangeRow(r, 3, new QLabel(QStringLiteral("Input (btuh)")),
             range(c, SeerBox::RebateInputFrom, 0, 10000, 400000, 50000),
             new QLabel(QStringLiteral("to")),
             range(c, SeerBox::RebateInputTo, 0, 10000, 400000, 80000));
    auto* criteria = new Panel(QStringLiteral("Search Criteria"));
    auto* k = new QGridLayout(criteria);
    // The furnace criteria have an array of their own, Text4, and like the outdoor ones they are
    // created and locked before the rows below fetch them.
    for (int i :
         {FurnaceCriteriaBox::Afue, FurnaceCriteriaBox::UnitType, FurnaceCriteriaBox::FanShare}) {
        auto* box = F::make(c.Text4, i);
        box->setLocked(true);
    }
    F::row(k, 0, 0, QStringLiteral("AFUE"), c.Text4(FurnaceCriteriaBox::Afue));
    F::row(k, 0, 2, QStringLiteral("Fan/Furnace %"), c.Text4(FurnaceCriteriaBox::FanShare));
    F::row(k, 1, 0, QStringLiteral("Type"), c.Text4(FurnaceCriteriaBox::UnitType));
    // The exception among the furnace criteria: this box is filed in txtShow, the array that also
    // holds the outdoor criteria, so its index must differ from theirs. It is placed for ownership
    // and kept hidden.
    auto* furnaceKind = F::make(c.txtShow, RebateCriteriaBox::FurnaceKind);
    furnaceKind->setVisible(false);
    k->addWidget(furnaceKind, 1, 3);
    r->addWidget(criteria, 4, 0, 1, 4);
    auto* rebateButtons = new QHBoxLayout;
    rebateButtons->addStretch();
    rebateButtons->addWidget(
        F::make(c.vbtopt, OptButton::RefreshIndoorRebates, QStringLiteral("Refresh by Rebates")));
    rebateButtons->addWidget(
        F::make(c.vbtopt, OptButton::IndoorRebateEditor, QStringLiteral("...")));
    r->addLayout(rebateButtons, 5, 0, 1, 4);
    c.SSTab5->addTab(rebates, QStringLiteral("Search by Rebates"));
    page->addWidget(c.SSTab5);

    // Same closing block as in outdoor, with its own grid, record box and Close index, so the
    // results of the two searches stay apart.
    resultArea(c, SearchResultGrid::Indoor, c.Text3, OptButton::CloseIndoorSearch, page);
    c.Frame24->setVisible(false);
    return c.Frame24;
}

} // namespace corvalith
