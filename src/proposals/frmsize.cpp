/*
 * Builds the paper size dialog and applies the chosen page to the editor it was given. The choice
 * stays in the option buttons until "OK" reads them, so nothing has to be undone on "Cancel".
 */
#include "proposals/frmsize.h"

#include "platform/CommandButton.h"
#include "platform/OptionButton.h"
#include "platform/OptionGroup.h"
#include "proposals/PaperSizeButton.h"
#include "proposals/PaperSizeOption.h"
#include "richtext/editor/RichTextEditor.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace corvalith {

// The editor is held by reference and must outlive the dialog; showModal ensures this by finishing
// before it returns.
frmsize::frmsize(RichTextEditor& editor, QWidget* parent) : QDialog(parent), m_editor(editor) {
    setObjectName(QStringLiteral("frmsize"));
    setWindowTitle(QStringLiteral("Corvalith - Paper Size"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* group = new OptionGroup(this);
    optsize.add(PaperSizeOption::Letter, new OptionButton(QStringLiteral("Letter 8.5 x 11"), this));
    optsize.add(PaperSizeOption::Legal, new OptionButton(QStringLiteral("Legal 8.5 x 14"), this));
    for (int i : optsize.indexes()) {
        group->add(optsize(i));
        layout->addWidget(optsize(i));
    }
    // Leaves both sizes unchosen at the start, so "OK" without a choice keeps the editor's present
    // page.
    group->clearAll();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    vbtsize.add(PaperSizeButton::Ok, new CommandButton(QStringLiteral("OK"), this));
    vbtsize.add(PaperSizeButton::Cancel, new CommandButton(QStringLiteral("Cancel"), this));
    buttons->addWidget(vbtsize(PaperSizeButton::Ok));
    buttons->addWidget(vbtsize(PaperSizeButton::Cancel));
    layout->addLayout(buttons);

    vbtsize.connect(&CommandButton::clicked, [this](int index) { vbtsizeClick(index); });
}

void frmsize::showModal(RichTextEditor& editor, QWidget* parent) {
    frmsize dialog(editor, parent);
    dialog.exec();
}

void frmsize::vbtsizeClick(int index) {
    if (index == PaperSizeButton::Ok) {
        // Sizes are in twips, 1440 to the inch: 8.5 x 1440 is 12240 wide, and 11 x 1440 is 15840
        // high for Letter.
        if (optsize(PaperSizeOption::Letter)->value())
            m_editor.setPaperSize(Width, LetterHeight);
        else if (optsize(PaperSizeOption::Legal)->value())
            m_editor.setPaperSize(Width, LegalHeight);
        // Reached with or without a size chosen, so an accepted result does not prove that the
        // page changed.
        accept();
    } else {
        reject();
    }
}

} // namespace corvalith
