/*
 * Lays out the equipment editor from top to bottom: the name lists, the single figures, four tabs
 * of number boxes and the buttons. Each control is made into its control array under the index the
 * rest of the editor uses, so the cascade can reach it by that index. The rating and tonnage boxes
 * take their indexes from UnitBoxMap, which also drives showing and saving. The helpers return
 * layouts or pages without a parent, and build hangs them into the window.
 */
#include "refdata/UnitEditorLayout.h"

#include "form/layout/FormBuilder.h"
#include "platform/Panel.h"
#include "refdata/UnitBoxMap.h"
#include "refdata/UnitEditorControls.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace corvalith {

namespace {
using F = FormBuilder;

// The default bound on both sides of zero; at ten digits and a sign it also sets the width of most
// boxes.
constexpr double Limit = 9'000'000'000.0;

// The initial texts of the three typed lists mean "no name yet": UnitSaving compares the names
// with "Manufacture", "Outdoor" and "Indoor", so a change of wording here needs the same change
// there.
struct ListPlace {
    int index;
    const char* caption;
    QStringList items;
    const char* initialText;
};

// The lists in the order they are laid out: the Type row, then the unit's names.
const ListPlace Lists[] = {
    {UnitEditorControls::Type,
     "Type",
     {"Air Conditioner", "Furnace", "Heat Pump"},
     "Air Conditioner"},
    {UnitEditorControls::Fuel, "Fuel Type", {"Electric", "Gas", "Fuel Oil"}, "Electric"},
    {UnitEditorControls::Motor, " Indoor Motor Type", {"Multi-Speed", "Variable"}, "Multi-Speed"},
    {UnitEditorControls::Maker, "Manufacture", {}, "Manufacture"},
    {UnitEditorControls::Outdoor, "Outdoor Unit", {}, "Outdoor"},
    {UnitEditorControls::Indoor, "Indoor Unit", {}, "Indoor"},
};

// A box wide enough for the longest whole number of its range.
NumberBox* box(UnitEditorControls& c, int index, double minimum = -Limit, double maximum = Limit) {
    auto* number = F::make(c.fpdseer, index);
    number->setRange(minimum, maximum);
    // The limit further from zero decides the width: a range of 0 to 110 measures "110", the
    // default range "-9000000000".
    const QString widest = QString(minimum < 0 ? QStringLiteral("-") : QString()) +
                           QString::number(qMax(-minimum, maximum), 'f', 0);
    number->editor()->setMinimumWidth(number->editor()->fontMetrics().horizontalAdvance(widest) +
                                      16);
    return number;
}

QLayout* lists(UnitEditorControls& c) {
    auto* grid = new QGridLayout;
    int at = 0;
    for (const ListPlace& place : Lists) {
        // Relies on the order of the List enum: Maker, Outdoor and Indoor are 0 to 2 and can be
        // typed into, while Type, Fuel and Motor come after them and only offer their items.
        const bool typed = place.index <= UnitEditorControls::Indoor;
        auto* list = F::make(c.cmbunit, place.index,
                             typed ? ComboBox::Style::Editable : ComboBox::Style::PickOnly);
        list->addItems(place.items);
        list->setText(QString::fromLatin1(place.initialText));
        // Three lists go side by side, and each group takes two grid rows, caption above list. The
        // fifth list (at = 4) has its caption in row 2, column 1, and the list itself in row 3.
        const int row = at / 3 * 2;
        const int col = at % 3;
        grid->addWidget(F::label(QString::fromLatin1(place.caption)), row, col);
        grid->addWidget(list, row + 1, col);
        grid->setColumnStretch(col, 1);
        ++at;
    }
    return grid;
}

QLayout* figures(UnitEditorControls& c) {
    struct Figure {
        int index;
        const char* caption;
        double maximum;
    };
    // These boxes start at 0, so they take no negative figures, and their smaller maximums make
    // them narrower than the default box.
    const Figure shown[] = {{UnitBox::Seer, "A/C SEER", 100},
                            {UnitBox::FurnaceLow, "Furnace Single Stage or Low", 2'000'000},
                            {UnitBox::FurnaceHigh, "Furnace High", 20'000'000},
                            {UnitBox::Afue, "Furnace AFUE", 110}};
    auto* grid = new QGridLayout;
    int col = 0;
    for (const Figure& figure : shown) {
        grid->addWidget(F::label(QString::fromLatin1(figure.caption)), 0, col);
        grid->addWidget(box(c, figure.index, 0, figure.maximum), 1, col);
        grid->setColumnStretch(col, 1);
        ++col;
    }
    auto* notes = new QVBoxLayout;
    notes->addWidget(F::label(QStringLiteral("Electric = KW")));
    notes->addWidget(F::label(QStringLiteral("Gas, Oil = BTUH")));
    // After four figures col is 4, so the notes stand to the right of the last box and span both
    // the caption row and the box row.
    grid->addLayout(notes, 0, col, 2, 1);
    return grid;
}

// Fourteen rating points in two halves side by side.
QWidget* ratingsPage(UnitEditorControls& c, bool lowStage) {
    auto* page = new QWidget;
    auto* panel = new Panel(QStringLiteral("Temperature Bin Ratings"));
    auto* grid = new QGridLayout(panel);
    for (int half = 0; half < 2; ++half) {
        // A half takes three columns and column 3 is the gap between them, so the halves begin at
        // columns 0 and 4.
        const int col = half * 4;
        F::label(grid, 0, col, QStringLiteral("Temp."), Qt::AlignCenter);
        F::label(grid, 0, col + 1, QStringLiteral("Capacity (MBH)"), Qt::AlignCenter);
        F::label(grid, 0, col + 2, QStringLiteral("Power (KWH)"), Qt::AlignCenter);
        grid->setColumnStretch(col + 1, 1);
        grid->setColumnStretch(col + 2, 1);
    }
    grid->setColumnMinimumWidth(3, 24);
    for (int k = 0; k < UnitBoxMap::RatingPoints; ++k) {
        // Seven points fill a half below its headings: k = 6 (32 °F) is row 7 on the left, k = 7
        // (37 °F) is row 1 on the right.
        const int row = 1 + k % 7;
        const int col = k / 7 * 4;
        F::label(grid, row, col, QString::number(UnitBoxMap::ratingTemperature(k)),
                 Qt::AlignCenter);
        grid->addWidget(box(c, UnitBoxMap::capacityBox(k, lowStage)), row, col + 1);
        grid->addWidget(box(c, UnitBoxMap::powerBox(k, lowStage)), row, col + 2);
    }
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(panel);
    layout->addStretch();
    return page;
}

// The first box keeps the default range, negatives included. The caller picks the lower bound of
// the second: 0 on the variable-speed page, -Limit on the multi-speed page.
Panel* pairPanel(UnitEditorControls& c, int first, const char* firstCaption, int second,
                 const char* secondCaption, double secondMinimum) {
    auto* panel = new Panel(QStringLiteral("Outdoor/Indoor Unit "));
    auto* grid = new QGridLayout(panel);
    F::row(grid, 0, 0, QString::fromLatin1(firstCaption), box(c, first));
    F::row(grid, 1, 0, QString::fromLatin1(secondCaption), box(c, second, secondMinimum));
    grid->setColumnStretch(1, 1);
    return panel;
}

QWidget* variableSpeedPage(UnitEditorControls& c) {
    auto* indoor = new Panel(QStringLiteral("Indoor Unit Only"));
    auto* grid = new QGridLayout(indoor);
    F::label(grid, 0, 0, QStringLiteral(" Nom. Tons "), Qt::AlignCenter);
    F::label(grid, 0, 1, QStringLiteral("Cont Watts"), Qt::AlignCenter);
    F::label(grid, 0, 2, QStringLiteral("Clg. Watts"), Qt::AlignCenter);
    int row = 1;
    // The same table feeds UnitBoxMap::furnaceFigures, so the boxes laid out for a size are the
    // ones its fields are shown in and saved from.
    for (const UnitBoxMap::Tonnage& size : UnitBoxMap::tonnages()) {
        F::label(grid, row, 0, QString::fromLatin1(size.tons), Qt::AlignCenter);
        grid->addWidget(box(c, size.continuousBox), row, 1);
        grid->addWidget(box(c, size.coolingBox), row, 2);
        ++row;
    }
    // The loop leaves row one past the last size: with seven sizes in rows 1 to 7, the heating
    // watts go to row 8.
    F::row(grid, row, 0, QStringLiteral("Heating Fan Watts"),
           box(c, UnitBox::VariableHeatingWatts));
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    left->addWidget(pairPanel(c, UnitBox::VariableTestedWatts, "ARI Tested Watts",
                              UnitBox::VariableTestedCfm, "Continuous Fan Watts", 0));
    // The stretch takes the spare height, so the shorter column stays at the top instead of
    // spreading beside the taller one.
    left->addStretch();
    layout->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(indoor);
    right->addStretch();
    layout->addLayout(right, 1);
    return page;
}

QWidget* multiSpeedPage(UnitEditorControls& c) {
    auto* indoor = new Panel(QStringLiteral("Indoor Unit Only"));
    auto* grid = new QGridLayout(indoor);
    F::row(grid, 0, 0, QStringLiteral("Std. Clg Watts"), box(c, UnitBox::MultiCoolingWatts));
    F::row(grid, 1, 0, QStringLiteral("Heating Fan Watts"), box(c, UnitBox::MultiHeatingWatts));
    F::row(grid, 2, 0, QStringLiteral("Cont. Fan Watts"), box(c, UnitBox::MultiContinuousWatts));
    grid->setColumnStretch(1, 1);

    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    left->addWidget(pairPanel(c, UnitBox::MultiTestedWatts, "ARI Tested Watts",
                              UnitBox::MultiTestedCfm, "ARI Tested CFM", -Limit));
    left->addStretch();
    layout->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(indoor);
    right->addStretch();
    layout->addLayout(right, 1);
    return page;
}

QLayout* buttons(UnitEditorControls& c) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(
        F::make(c.vbtopt, UnitEditorControls::AddUpdate, QStringLiteral("Add/Update Record")));
    row->addWidget(F::make(c.vbtopt, UnitEditorControls::Delete, QStringLiteral("Delete Record")));
    row->addWidget(F::make(c.vbtopt, UnitEditorControls::Exit, QStringLiteral("Exit")));
    return row;
}

} // namespace

// The window must not have a layout yet, since Qt does not install a second one. Adding the parts
// to the window's layout also gives their widgets a parent, which then owns and deletes them.
void UnitEditorLayout::build(QWidget* window, UnitEditorControls& c) {
    c.SSTab2 = new TabControl;
    auto* layout = new QVBoxLayout(window);
    layout->addLayout(lists(c));
    layout->addLayout(figures(c));
    c.SSTab2->addTab(ratingsPage(c, false), QStringLiteral("High Heat Pump"));
    c.SSTab2->addTab(ratingsPage(c, true), QStringLiteral("Low Heat Pump"));
    c.SSTab2->addTab(variableSpeedPage(c), QStringLiteral("Variable Spd. Fan"));
    c.SSTab2->addTab(multiSpeedPage(c), QStringLiteral("Multi-Spd. Fan"));
    // The tabs alone have a stretch factor, so they get the extra height when the window grows.
    layout->addWidget(c.SSTab2, 1);
    layout->addLayout(buttons(c));
}

} // namespace corvalith
