/*
 * Builds the lower part of an editor window: a grid that selects whole rows and takes the spare
 * height, above buttons pushed to the right by a stretch. Both are registered in the caller's
 * control arrays, under the numbers by which the window finds them later.
 */
#include "refdata/NamedRowEditorLayout.h"

#include "platform/Twips.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvalith {

CommandButton* NamedRowEditorLayout::button(const QString& caption, QWidget* parent) {
    auto* shown = new CommandButton(caption, parent);
    // Qt makes push buttons in a dialog auto-default, which would let Enter trigger one.
    shown->widget()->setAutoDefault(false);
    return shown;
}

Grid* NamedRowEditorLayout::addGridAndButtons(QVBoxLayout& page, QWidget& window,
                                              ControlArray<Grid>& vsfdata,
                                              ControlArray<CommandButton>& vbtutility) {
    auto* grid = new Grid(&window);
    grid->setSelection(Grid::Selection::Rows);
    vsfdata.add(RowGrid, grid);
    page.addWidget(grid, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // Listed in Button order, because the loop index is both the caption's position and the
    // button's number.
    const char* const captions[] = {"Add/Update", "Delete", "Close"};
    for (int index = 0; index < ButtonCount; ++index) {
        vbtutility.add(index, button(QString::fromLatin1(captions[index]), &window));
        vbtutility(index)->setMinimumWidth(Twips::toPixels(1400));
        buttons->addWidget(vbtutility(index));
    }
    page.addLayout(buttons);
    return grid;
}

} // namespace corvalith
