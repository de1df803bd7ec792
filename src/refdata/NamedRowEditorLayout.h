#pragma once

#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Grid.h"

class QVBoxLayout;

namespace corvalith {

// The part the rebate and the utility editors lay out alike under their boxes.
class NamedRowEditorLayout {
public:
    // A button that Enter in a box does not click.
    static CommandButton* button(const QString& caption, QWidget* parent);
    // The grid of the rows (vsfdata 9), then the row of the Add/Update, Delete and Close
    // buttons (vbtutility 0 to 2). Returns the grid.
    static Grid* addGridAndButtons(QVBoxLayout& page, QWidget& window, ControlArray<Grid>& vsfdata,
                                   ControlArray<CommandButton>& vbtutility);
};

} // namespace corvalith
