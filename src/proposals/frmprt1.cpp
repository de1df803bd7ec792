/*
 * Builds the template chooser, fills its list from the templates folder and sends its buttons to
 * the other proposal windows. The constructor creates the controls and registers the window, and
 * Load then fills the box. A click first records in ProposalGlobals whether the designer is
 * wanted, then asks the context for the window to open. An Error raised on the way is shown in a
 * box that names the button.
 */
#include "proposals/frmprt1.h"

#include "core/Error.h"
#include "form/FormContext.h"
#include "form/ProposalWindows.h"
#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "proposals/ProposalGlobals.h"
#include "proposals/TemplateButton.h"
#include "proposals/TemplateFileDialog.h"
#include "proposals/frmvwsurvey.h"
#include "shell/CurrentDataFolder.h"
#include "shell/ShowErrorBox.h"
#include "shell/WindowRegistry.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace corvalith {

// The context is kept by reference and used at each click, so it must outlive this window.
frmprt1::frmprt1(const FormContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_context(context) {
    setObjectName(QStringLiteral("frmprt1"));
    setWindowTitle(QStringLiteral("Corvalith - Print Proposals"));
    // The window deletes itself when closed, so it has to be created with new, and a pointer to it
    // must not be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Preview / Print Reports"), this);
    QFont font = title->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    title->setFont(font);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    auto* frame = new QGroupBox(QStringLiteral("Customized Proposals"), this);
    auto* inner = new QVBoxLayout(frame);
    cmbpath = new ComboBox(ComboBox::Style::Editable, frame);
    cmbpath->setObjectName(QStringLiteral("cmbpath"));
    inner->addWidget(cmbpath);
    vbtprt.add(TemplateButton::Edit,
               new CommandButton(QStringLiteral("Customized Reports Edit Screen"), frame));
    vbtprt.add(TemplateButton::View,
               new CommandButton(QStringLiteral("Customized Reports View Screen"), frame));
    inner->addWidget(vbtprt(TemplateButton::Edit));
    inner->addWidget(vbtprt(TemplateButton::View));
    layout->addWidget(frame);
    vbtprt.add(TemplateButton::Close, new CommandButton(QStringLiteral("Close"), this));
    layout->addWidget(vbtprt(TemplateButton::Close));

    vbtprt.connect(&CommandButton::clicked, [this](int index) { vbtprtClick(index); });
    WindowRegistry::instance().add(objectName(), this);
}

void frmprt1::Load() {
    cmbpath->clearAll();
    // The text is set apart from the list, so the box starts on the no-template entry and not on
    // the folder's first file.
    cmbpath->setText(frmvwsurvey::NoTemplate);
    // In the folder's own order; a missing folder lists nothing. Hidden files (an office
    // program's lock files) are not templates.
    const QDir folder(TemplateFileDialog::folder(CurrentDataFolder::path()));
    // Plain names are listed without their folder, and subfolders are left out. No name filter is
    // applied, so files of other types appear as well.
    cmbpath->addItems(folder.entryList(QDir::Files, QDir::Unsorted));
}

void frmprt1::vbtprtClick(int index) {
    // The caption is read before anything is opened, so the error box can say which button failed;
    // an index without a button gives an empty place.
    const QString place = vbtprt.contains(index) ? vbtprt(index)->caption() : QString();
    ProposalGlobals& globals = ProposalGlobals::instance();
    // Qt does not support exceptions leaving a slot, so an Error from opening a window ends here.
    try {
        switch (index) {
        case TemplateButton::Close:
            globals.setShowDesigner(0);
            close();
            break;
        case TemplateButton::Edit: {
            // Set before the window is requested, so code that runs while it opens already finds
            // the new value. It is not set back if opening fails.
            globals.setShowDesigner(1);
            // The braces of the case bound its life: the busy cursor ends with the opening, also
            // when that throws.
            BusyCursor busy;
            m_context.proposalWindows().frmsum();
            break;
        }
        case TemplateButton::View: {
            globals.setShowDesigner(0);
            BusyCursor busy;
            m_context.proposalWindows().frmvwsurvey();
            break;
        }
        default:
            break;
        }
    } catch (const Error& error) {
        ShowErrorBox(error, QStringLiteral("frmprt1"), place);
    }
}

} // namespace corvalith
