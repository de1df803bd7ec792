#include "refdata/ReferenceDataWindows.h"

#include "refdata/frmbin.h"
#include "refdata/frmmanual.h"

#include "core/Error.h"
#include "form/FormContext.h"
#include "form/SelectionProcedures.h"
#include "refdata/frmari1.h"
#include "refdata/frmrebate.h"
#include "refdata/frmunit.h"
#include "refdata/frmutility.h"
#include "shell/ShowErrorBox.h"

namespace corvalith {

void ReferenceDataWindows::frmunit() {
    class frmunit window(m_context.databases, m_context.form ? m_context.form->window() : nullptr);
    window.exec();
}

void ReferenceDataWindows::frmutility() {
    class frmutility window(m_context.databases,
                            m_context.form ? m_context.form->window() : nullptr);
    window.exec();
}

void ReferenceDataWindows::frmrebate() {
    auto* editor = corvalith::frmrebate::showModeless(
        m_context.databases, m_context.form ? m_context.form->window() : nullptr);
    if (editor == m_rebateEditor)
        return;
    m_rebateEditor = editor;
    // The search panels' program lists follow the programs at once, as at their next opening.
    QObject::connect(editor, &corvalith::frmrebate::programsChanged, editor, [this] {
        try {
            SelectionProcedures& selection = m_context.selection();
            selection.PopRebates();
            selection.ShowRebateValue();
        } catch (const Error& error) {
            ShowErrorBox(error, QStringLiteral("frmrebate"), QStringLiteral("Rebate Lists"));
        }
    });
}

void ReferenceDataWindows::frmari1(Conversion conversion, const std::function<void()>& loaded) {
    // A fresh window at each opening: creating it fills the type-0 lists.
    class frmari1 window(m_context, m_context.form ? m_context.form->window() : nullptr);
    if (loaded)
        loaded();
    if (conversion == Conversion::Gama)
        window.ShowGAMA();
    else
        window.ShowARI();
}

// The member functions share the windows' names: the classes are named in full.
void ReferenceDataWindows::frmmanual() {
    corvalith::frmmanual::ShowModal(m_context);
}

void ReferenceDataWindows::frmbin() {
    corvalith::frmbin::Show(m_context);
}

} // namespace corvalith
