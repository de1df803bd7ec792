/*
 * Builds the whole page once, in the constructor: a row of system options on top, and below it the
 * system editor beside a narrower side column. It stores the frame and the inner tab control in
 * the shared MainWindowControls and hands that object to the page builders, so code that reaches
 * these controls through it must run after this constructor.
 */
#include "form/layout/UnitInformationTab.h"

#include "form/MainWindowControls.h"
#include "form/OptButton.h"
#include "form/SystemOption.h"
#include "form/layout/FanTypePage.h"
#include "form/layout/FormBuilder.h"
#include "form/layout/IndoorSystemPage.h"
#include "form/layout/OutdoorSystemPage.h"
#include "form/layout/SearchPanelLayout.h"
#include "form/layout/SystemInformationPanel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace corvalith {

UnitInformationTab::UnitInformationTab(MainWindowControls& c, QWidget* parent) : QWidget(parent) {
    using F = FormBuilder;
    auto* slotRow = new QHBoxLayout;
    auto* slotGroup = new OptionGroup(this);
    const char* names[] = {"Existing", "System I", "System II", "System III"};
    // The enumerator is both the index into optsys and the index into names, so the captions must
    // keep the order of SystemOption; index 2 reads "System II".
    for (int column = SystemOption::Existing; column <= SystemOption::SystemIII; ++column) {
        auto* option = F::make(c.optsys, column, QString::fromLatin1(names[column]));
        slotGroup->add(option);
        slotRow->addWidget(option);
    }
    slotRow->addStretch();

    c.Frame1 = new Panel(QStringLiteral("Current System"));
    auto* frame = new QVBoxLayout(c.Frame1);
    c.SSTab2 = new TabControl;
    c.SSTab2->addTab(new OutdoorSystemPage(c), QStringLiteral("Outdoor System"));
    c.SSTab2->addTab(new IndoorSystemPage(c), QStringLiteral("Indoor System"));
    c.SSTab2->addTab(new FanTypePage(c), QStringLiteral("Indoor Fan Type"));
    frame->addWidget(c.SSTab2);

    // The search panels lie over the editor, in the same place, above it in paint order.
    auto* editorArea = new QGridLayout;
    // One grid cell may hold several widgets, and each gets the same rectangle. The frame goes in
    // first because siblings stack in the order they join their parent.
    editorArea->addWidget(c.Frame1, 0, 0);
    editorArea->addWidget(SearchPanelLayout::outdoor(c), 0, 0);
    editorArea->addWidget(SearchPanelLayout::indoor(c), 0, 0);

    auto* side = new QVBoxLayout;
    side->addWidget(SystemInformationPanel::build(c), 1);
    auto* calculate = new QHBoxLayout;
    calculate->addStretch();
    calculate->addWidget(F::make(c.vbtopt, OptButton::Calculate, QStringLiteral("Calculate")));
    side->addLayout(calculate);

    auto* body = new QHBoxLayout;
    // The stretches share the width 3 to 2: of 1000 pixels about 600 go to the editor, as far as
    // minimum sizes allow.
    body->addLayout(editorArea, 3);
    body->addLayout(side, 2);

    auto* page = new QVBoxLayout(this);
    page->addLayout(slotRow);
    page->addLayout(body, 1);
}

} // namespace corvalith
