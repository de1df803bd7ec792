/*
 * Lays out a read-only summary of one system: ratings, reference numbers, a heat pump block and
 * yearly costs. The boxes are created locked and empty and are filed by index in
 * MainWindowControls, where other code fills them. The heat pump block starts hidden and has its
 * own frame, so it can be switched as a whole.
 */
#include "form/layout/SystemInformationPanel.h"

#include "form/CostBox.h"
#include "form/MainWindowControls.h"
#include "form/SummaryBox.h"
#include "form/SummaryLabel.h"
#include "form/layout/FormBuilder.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace corvalith {

namespace {
using F = FormBuilder;

// A box that shows at least `longest` whole: the layout would squeeze it below its text.
TextBox* shown(MainWindowControls& c, int index, const QString& longest = QString()) {
    // When a longest text is given, the editor gets its width in the editor's own font plus 16
    // pixels: a text 90 pixels wide gives a minimum of 106. Without one, the layout alone decides
    // the width.
    auto* box = F::make(c.fptShow, index);
    box->setLocked(true);
    if (!longest.isEmpty()) {
        QLineEdit* line = box->editor();
        line->setMinimumWidth(line->fontMetrics().horizontalAdvance(longest) + 16);
    }
    return box;
}

// These costs share the fpccost array with the ROI tab, so the CostBox indexes of the two must not
// overlap.
CurrencyBox* cost(MainWindowControls& c, int index) {
    auto* box = F::make(c.fpccost, index);
    box->setLocked(true);
    return box;
}
} // namespace
QWidget* SystemInformationPanel::build(MainWindowControls& c) {
    c.Picture1 = new Panel;
    auto* grid = new QGridLayout(c.Picture1);
    auto* title = new QLabel(QStringLiteral("System Information"));
    // The font is copied and set again because a label's font cannot be changed in place; size and
    // family stay as they were.
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    c.lblshow.add(SummaryLabel::Title, title);
    grid->addWidget(title, 0, 0, 1, 4, Qt::AlignCenter);
    grid->addWidget(shown(c, SummaryBox::Description), 1, 0, 1, 4);

    // Each row holds two caption and box pairs, in columns 0 and 1 and columns 2 and 3.
    F::row(grid, 2, 0, QStringLiteral("SEER"), shown(c, SummaryBox::Seer));
    F::row(grid, 2, 2, QStringLiteral("EER"), shown(c, SummaryBox::Eer));
    F::row(grid, 3, 0, QStringLiteral("BTUH"), shown(c, SummaryBox::Capacity));
    F::row(grid, 3, 2, QStringLiteral("ARI Ref."), shown(c, SummaryBox::AriRef));
    F::row(grid, 4, 0, QStringLiteral("AFUE"), shown(c, SummaryBox::Afue));
    F::row(grid, 4, 2, QStringLiteral("GAMA Ref."), shown(c, SummaryBox::GamaRef));
    F::row(grid, 5, 0, QStringLiteral("BTUH Output"), shown(c, SummaryBox::Output));
    F::row(grid, 5, 2, QStringLiteral("Fan Motor Type"),
           shown(c, SummaryBox::FanMotorType, QStringLiteral("High Efficiency")));
    F::row(grid, 6, 0, QStringLiteral("Continuous Fan Cost"), cost(c, CostBox::ContinuousFan));

    c.Frame25 = new Panel(QStringLiteral("Heat Pump Info"));
    auto* hp = new QGridLayout(c.Frame25);
    F::row(hp, 0, 0, QStringLiteral("HSPF"), shown(c, SummaryBox::Hspf));
    F::row(hp, 0, 2, QStringLiteral("Economic Bal Pt"), shown(c, SummaryBox::EconomicBalance));
    F::row(hp, 1, 0, QStringLiteral("Thermal Bal Pt"), shown(c, SummaryBox::ThermalBalance));
    F::row(hp, 1, 2, QStringLiteral("Lockout Temp"), shown(c, SummaryBox::Lockout));
    // While the frame is hidden, row 7 takes no height and the annual costs move up under the fan
    // cost.
    c.Frame25->setVisible(false);
    grid->addWidget(c.Frame25, 7, 0, 1, 4);

    F::row(grid, 8, 0, QStringLiteral("Estimated Annual Cooling Cost"),
           cost(c, CostBox::AnnualCooling));
    F::row(grid, 9, 0, QStringLiteral("Estimated Annual Heating Cost"),
           cost(c, CostBox::AnnualHeating));
    // The two box columns share the spare width equally, and the empty row 10 takes the spare
    // height, so the rows stay together at the top.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(10, 1);
    return c.Picture1;
}

} // namespace corvalith
