#pragma once

#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Grid.h"
#include "platform/NumberBox.h"
#include "platform/Panel.h"
#include "platform/TextBox.h"

#include <QLabel>

namespace corvalith {

class RichTextBox;

// The controls of the rebate editor by their names.
struct RebateEditorControls {
    TextBox* fptname = nullptr;
    ComboBox* cmbtype = nullptr;
    ControlArray<NumberBox> fpdopt; // RebateBox
    QLabel* hspfLabel = nullptr;    // the label of fpdopt(RebateBox::Hspf)
    TextBox* fptnum = nullptr;      // hidden: the shown row's autonum
    Panel* FrameGM = nullptr;       // the fan-efficiency note
    RichTextBox* rtbGM = nullptr;
    ControlArray<Grid> vsfdata; // the programs, NamedRowEditorLayout::RowGrid
    // NamedRowEditorLayout's buttons, then the note's.
    ControlArray<CommandButton> vbtutility;
    enum NoteButton : int {
        ShowNote = 3, // "?"
        NoteClose = 4,
    };
};

} // namespace corvalith
