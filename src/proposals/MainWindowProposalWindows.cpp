/*
 * Opens the proposal windows on demand and keeps a QPointer to each, which turns null when the
 * window is destroyed, so the next request for the chooser or the view builds a new one. The view
 * and the designer take their template from the chooser through chosenTemplate().
 */
#include "proposals/MainWindowProposalWindows.h"

#include "form/FormContext.h"
#include "platform/ComboBox.h"
#include "proposals/frmprt1.h"
#include "proposals/frmsum.h"
#include "proposals/frmvwsurvey.h"

namespace corvalith {

namespace {
void bringForward(QWidget& window) {
    window.showNormal();
    window.raise();
    window.activateWindow();
}
} // namespace

// Kept by reference, so the context must outlive this object.
MainWindowProposalWindows::MainWindowProposalWindows(const FormContext& context)
    : m_context(context) {}

MainWindowProposalWindows::~MainWindowProposalWindows() {
    delete m_designer.data(); // it shows the view through this object
    delete m_view.data();
    delete m_chooser.data();
}

void MainWindowProposalWindows::frmprt1() {
    if (!m_chooser) {
        m_chooser = new corvalith::frmprt1(m_context, m_context.form);
        m_chooser->Load();
    }
    bringForward(*m_chooser);
}

void MainWindowProposalWindows::frmvwsurvey() {
    if (!m_view) {
        // The view gets a callback, not the text, so it reads the chooser's combo as it stands at
        // the moment of the call.
        m_view = new corvalith::frmvwsurvey(
            m_context, [this] { return chosenTemplate(); }, m_context.form);
        m_view->Load();
    }
    bringForward(*m_view);
}

void MainWindowProposalWindows::frmsum() {
    m_designer = corvalith::frmsum::Show(chosenTemplate(), this, m_context.form);
}

QString MainWindowProposalWindows::chosenTemplate() const {
    return m_chooser ? m_chooser->cmbpath->text() : corvalith::frmvwsurvey::NoTemplate;
}

} // namespace corvalith
