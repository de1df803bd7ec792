#pragma once

#include "platform/ControlArray.h"

#include <QDialog>

namespace corvalith {

class CommandButton;
class OptionButton;
class RichTextEditor;

// The Paper Size dialog for one editor: Letter or Legal, applied by "OK"; "OK" with neither
// chosen, "Cancel" and the close box apply nothing. Modal, built afresh for each showing.
class frmsize : public QDialog {
    Q_OBJECT
public:
    frmsize(RichTextEditor& editor, QWidget* parent = nullptr);

    static void showModal(RichTextEditor& editor, QWidget* parent);

    ControlArray<OptionButton> optsize;
    ControlArray<CommandButton> vbtsize;

    // The page sizes, twips: Letter 8.5 x 11, Legal 8.5 x 14.
    static constexpr int Width = 12240;
    static constexpr int LetterHeight = 15840;
    static constexpr int LegalHeight = 20160;

private:
    void vbtsizeClick(int index);

    RichTextEditor& m_editor;
};

} // namespace corvalith
