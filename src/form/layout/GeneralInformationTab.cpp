/*
 * Lays out the general tab in two columns: design conditions on the left; fuel costs, units, a
 * notice and the default button on the right. The constructor calls one builder per panel, and
 * each returns a finished Panel for a column. On the way the inputs are stored in
 * MainWindowControls, mostly in its arrays under an index, which is how they are reached once the
 * layout is done. Only layout, ranges and starting values are set; no signals are connected here.
 */
#include "form/layout/GeneralInformationTab.h"

#include "form/CostBox.h"
#include "form/HelpButton.h"
#include "form/ImportButton.h"
#include "form/MainWindowControls.h"
#include "form/OptBox.h"
#include "form/OptButton.h"
#include "form/StationCombo.h"
#include "form/TemperatureOption.h"
#include "form/UtilityList.h"
#include "form/layout/FormBuilder.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace corvalith {

namespace {
using F = FormBuilder;

// The box is in c.fpdopt when this returns, so a caller can fetch it again by the same index. Pass
// editable = false for results: the box is locked but still has its range.
NumberBox* box(MainWindowControls& c, int index, int decimals, double minimum, double maximum,
               bool editable = true) {
    auto* b = F::numeric(F::make(c.fpdopt, index), decimals, minimum, maximum);
    b->setLocked(!editable);
    return b;
}

// Utility rates are quoted to several decimals; a price shows what was typed.
CurrencyBox* price(MainWindowControls& c, int index) {
    auto* b = F::make(c.fpccost, index);
    b->setDecimalRange(2, 5);
    b->setRange(0, F::NoLimit);
    return b;
}

// Call this after the options are entered: it walks the indexes the array holds at that moment,
// and an option made later would stay outside the group.
OptionGroup* group(ControlArray<OptionButton>& options, QWidget* owner) {
    auto* g = new OptionGroup(owner);
    for (int index : options.indexes())
        g->add(options(index));
    return g;
}
} // namespace

GeneralInformationTab::GeneralInformationTab(MainWindowControls& c, QWidget* parent)
    : QWidget(parent) {
    // Both columns are built without a parent. Their widgets become children of this tab when
    // page, which is installed on it, takes the columns in below.
    auto* left = new QVBoxLayout;
    left->addWidget(designConditions(c));
    left->addStretch();

    auto* right = new QVBoxLayout;
    right->addWidget(fuelCosts(c));
    right->addWidget(units(c));
    c.Label3 = new QLabel(QStringLiteral(
        "The costs this program shows are estimates from the design conditions, the weather "
        "bin hours and the prices entered here. Actual costs will vary with the weather and "
        "the way the home is lived in."));
    c.Label3->setWordWrap(true);
    right->addWidget(c.Label3);
    auto* setDefault = new QHBoxLayout;
    setDefault->addStretch();
    setDefault->addWidget(
        F::make(c.vbtopt, OptButton::SetAsDefault, QStringLiteral("Set as Default")));
    right->addLayout(setDefault);
    right->addStretch();

    auto* page = new QHBoxLayout(this);
    page->addLayout(left, 3);
    page->addLayout(right, 2);
}

QWidget* GeneralInformationTab::designConditions(MainWindowControls& c) {
    c.Frame5 = new Panel(QStringLiteral("Design Conditions"));
    // Column 0 holds captions, 1 the values typed in, 2 the factors or the second temperature
    // unit, 3 the corrected loads and 4 the small buttons.
    auto* grid = new QGridLayout(c.Frame5);

    // The station: city on the left, state on the right, as the row reads.
    F::label(grid, 0, 0, QStringLiteral("Bin Data"), Qt::AlignRight | Qt::AlignVCenter);
    // The city spans columns 1 and 2, so the state lands in column 3.
    grid->addWidget(F::make(c.cmbbindata, StationCombo::City, ComboBox::Style::PickOnly), 0, 1, 1,
                    2);
    grid->addWidget(F::make(c.cmbbindata, StationCombo::State, ComboBox::Style::PickOnly), 0, 3);

    F::label(grid, 1, 1, QStringLiteral("BTU/h"), Qt::AlignCenter);
    F::label(grid, 1, 2, QStringLiteral("Cfactor"), Qt::AlignCenter);
    F::label(grid, 1, 3, QStringLiteral("Corrected"), Qt::AlignCenter);
    F::row(grid, 2, 0, QStringLiteral("Heat Loss"), box(c, OptBox::HeatLoss, 0, 0, F::NoLimit));
    grid->addWidget(box(c, OptBox::HeatLossCfactor, 2, 0.5, 1), 2, 2);
    // This box stands under a column heading and has no caption label as buddy, so it gets its
    // name here.
    c.fpdopt(OptBox::HeatLossCfactor)->setAccessibleName(QStringLiteral("Heat Loss Cfactor"));
    // Locked and open on both sides: the typed load starts at 0, but a computed result must not be
    // cut by a limit.
    grid->addWidget(box(c, OptBox::HeatLossCorrected, 0, -F::NoLimit, F::NoLimit, false), 2, 3);
    grid->addWidget(F::make(c.vbtloc, ImportButton::Loads, QStringLiteral("+")), 2, 4);
    F::row(grid, 3, 0, QStringLiteral("Heat Gain"), box(c, OptBox::HeatGain, 0, 0, F::NoLimit));
    grid->addWidget(box(c, OptBox::HeatGainCfactor, 2, 0.5, 1), 3, 2);
    c.fpdopt(OptBox::HeatGainCfactor)->setAccessibleName(QStringLiteral("Heat Gain Cfactor"));
    grid->addWidget(box(c, OptBox::HeatGainCorrected, 0, -F::NoLimit, F::NoLimit, false), 3, 3);
    grid->addWidget(F::make(c.vbtHelp, HelpButton::Cfactor, QStringLiteral("?")), 3, 4);

    c.Label42 = F::label(grid, 4, 1, QStringLiteral("°F"), Qt::AlignCenter);
    c.Label43 = F::label(grid, 4, 2, QStringLiteral("°C"), Qt::AlignCenter);
    // One temperature line: shown is the index of the box typed in, echo that of its locked
    // partner in the next column. minimum and maximum apply to shown alone. The echo has a decimal
    // because a whole degree rarely converts to a whole one: 70 °F is 21.1 °C.
    struct TemperatureRow {
        const char* caption;
        int shown;
        int echo;
        double minimum;
        double maximum;
        int shownDecimals;
        int echoDecimals;
        double laidOut;
    };
    const TemperatureRow rows[] = {{"Outdoor Design Temperature (Cooling)", OptBox::CoolingDesign,
                                    OptBox::CoolingDesignOtherUnit, 0, 130, 0, 1, 95},
                                   {"Outdoor Design Temperature (Heating)", OptBox::HeatingDesign,
                                    OptBox::HeatingDesignOtherUnit, -60, 65, 0, 1, -5},
                                   {"Start Cooling at:", OptBox::StartCooling,
                                    OptBox::StartCoolingOtherUnit, 70, 100, 0, 1, 70},
                                   {"Start Heating at:", OptBox::StartHeating,
                                    OptBox::StartHeatingOtherUnit, 45, 65, 0, 1, 65}};
    int row = 5;
    for (const auto& r : rows) {
        auto* shown = box(c, r.shown, r.shownDecimals, r.minimum, r.maximum);
        // Set after the range, and each starting value must lie inside it. Two sit right on a
        // limit: 70 in 70 to 100 for cooling, 65 in 45 to 65 for heating.
        shown->setValue(r.laidOut);
        F::row(grid, row, 0, QString::fromLatin1(r.caption), shown);
        // The heating design echo needs room below zero: its starting -5 °F is -20.6 °C. The other
        // three run from 0 to 130.
        auto* echo =
            box(c, r.echo, r.echoDecimals, r.echo == OptBox::HeatingDesignOtherUnit ? -60 : 0,
                r.echo == OptBox::HeatingDesignOtherUnit ? 65 : 130, false);
        grid->addWidget(echo, row, 2);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);
    return c.Frame5;
}

QWidget* GeneralInformationTab::fuelCosts(MainWindowControls& c) {
    c.Frame3 = new Panel(QStringLiteral("Fuel Costs/BTU Value"));
    // Column 0 holds captions, 1 prices, 3 BTU values and 4 their units; column 2 stays empty.
    auto* grid = new QGridLayout(c.Frame3);
    F::label(grid, 0, 1, QStringLiteral("Cost per Fuel Unit"), Qt::AlignCenter);
    F::label(grid, 0, 3, QStringLiteral("BTU per Fuel Unit"), Qt::AlignCenter);

    // Electricity has three prices: summer, winter, heat pump; its caption sits by the boxes,
    // below their captions.
    F::label(grid, 2, 0, QStringLiteral("Electricity/KWH"));
    auto* prices = new QGridLayout;
    const std::pair<int, const char*> electric[] = {{CostBox::SummerElectric, "Summer"},
                                                    {CostBox::WinterElectric, "Winter"},
                                                    {CostBox::HeatPumpElectric, "Heat Pump"}};
    int col = 0;
    for (const auto& [index, caption] : electric) {
        prices->addWidget(new QLabel(QString::fromLatin1(caption)), 0, col, Qt::AlignCenter);
        // col moves on only here, after the caption above has used it, so caption and price stay
        // in the same column.
        prices->addWidget(price(c, index), 1, col++);
        c.fpccost(index)->setAccessibleName(QStringLiteral("Electricity/KWH ") +
                                            QString::fromLatin1(caption));
    }
    // Covers rows 1 and 2 of the outer grid: captions above, boxes below. That is why the
    // electricity label and its BTU box sit in row 2.
    grid->addLayout(prices, 1, 1, 2, 1);
    grid->addWidget(box(c, OptBox::ElectricBtu, 0, 0, F::NoLimit), 2, 3);
    F::label(grid, 2, 4, QStringLiteral("BTU/KWH"));

    // One fuel line. The two QLabel** point at members of c, so the loop can store the new labels
    // there and their texts stay reachable. price indexes c.fpccost while btu indexes c.fpdopt;
    // the two are not interchangeable.
    struct FuelRow {
        QLabel** priceCaption;
        const char* startCaption;
        int price;
        int btu;
        QLabel** btuCaption;
    };
    const FuelRow fuels[] = {
        {&c.Label6, "Nat. Gas/Unit", CostBox::NaturalGas, OptBox::GasBtu, &c.Label10},
        {&c.Label7, "LP Gas/Unit", CostBox::Propane, OptBox::PropaneBtu, &c.Label11},
        {&c.Label8, "Fuel Oil/Unit", CostBox::FuelOil, OptBox::OilBtu, &c.Label12}};
    // Rows 0 to 2 are taken by the headings and electricity. The three fuels fill 3 to 5, which
    // leaves row at 6 for the utility button and 7 for the list.
    int row = 3;
    for (const auto& fuel : fuels) {
        *fuel.priceCaption = F::label(grid, row, 0, QString::fromLatin1(fuel.startCaption));
        grid->addWidget(price(c, fuel.price), row, 1);
        (*fuel.priceCaption)->setBuddy(c.fpccost(fuel.price));
        grid->addWidget(box(c, fuel.btu, 0, 0, F::NoLimit), row, 3);
        *fuel.btuCaption = F::label(grid, row, 4, QStringLiteral("BTU/Unit"));
        ++row;
    }

    auto* utility =
        F::make(c.vbtopt, OptButton::SelectUtilityCost, QStringLiteral("Select Utility Cost"));
    utility->setTwoState(true);
    grid->addWidget(utility, row++, 0, 1, 2);
    c.lstutility = new UtilityList;
    // A hidden widget takes no room in a Qt grid, so the panel stays short until the list is
    // shown.
    c.lstutility->setVisible(false);
    grid->addWidget(c.lstutility, row, 0, 1, 5);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 1);
    return c.Frame3;
}

// Builds one line of options per unit. Gas and liquid get no starting choice here; temperature
// does.
QWidget* GeneralInformationTab::units(MainWindowControls& c) {
    c.Frame20 = new Panel(QStringLiteral("Units of Measurement"));
    auto* grid = new QGridLayout(c.Frame20);
    // The position of a name in names becomes the index of its option in the array.
    struct UnitRow {
        const char* caption;
        ControlArray<OptionButton>* options;
        QStringList names;
    };
    const UnitRow rows[] = {{"Temperature Unit:", &c.optTemp, {"Fahrenheit", "Celsius"}},
                            {"Gas Unit:", &c.optGas, {"Therm", "Cu. Ft.", "Gigajoule"}},
                            {"Liquid Unit:", &c.optLiquid, {"Gallon", "Liter"}}};
    int row = 0;
    for (const auto& r : rows) {
        F::label(grid, row, 0, QString::fromLatin1(r.caption));
        // Reordering names changes what an index means: Fahrenheit is entered at 0 and Celsius at
        // 1, and the starting choice below relies on TemperatureOption::Fahrenheit matching.
        for (int i = 0; i < r.names.size(); ++i)
            grid->addWidget(F::make(*r.options, i, r.names[i]), row, i + 1);
        // A group for each line keeps the three choices independent although they share one panel.
        group(*r.options, c.Frame20);
        ++row;
    }
    // Temperatures are shown in Fahrenheit until a job or the defaults choose otherwise.
    c.optTemp(TemperatureOption::Fahrenheit)->setValue(true);
    return c.Frame20;
}

} // namespace corvalith
