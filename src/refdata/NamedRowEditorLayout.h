#pragma once

#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Grid.h"

class QVBoxLayout;

namespace corvalith {

// The part the rebate and the utility editors lay out alike under their boxes.
class NamedRowEditorLayout {
public:
    // The grid's index in vsfdata and the buttons' in vbtutility.
    static constexpr int RowGrid = 9;
    enum Button : int {
        AddUpdate = 0,
        Delete = 1,
        Close = 2,
        ButtonCount = 3,
    };

    // A button that Enter in a box does not click.
    static CommandButton* button(const QString& caption, QWidget* parent);
    // The grid of the rows, then the row of the Add/Update, Delete and Close buttons. Returns
    // the grid.
    static Grid* addGridAndButtons(QVBoxLayout& page, QWidget& window, ControlArray<Grid>& vsfdata,
                                   ControlArray<CommandButton>& vbtutility);
};

} // namespace corvalith
