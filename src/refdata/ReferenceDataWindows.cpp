#include "refdata/ReferenceDataWindows.h"

#include "mainwindow/form/FormContext.h"
#include "refdata/frmari1.h"
#include "refdata/frmunit.h"

namespace corvalith {

void ReferenceDataWindows::frmunit() {
    class frmunit window(m_context.databases, m_context.form ? m_context.form->window() : nullptr);
    window.exec();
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

} // namespace corvalith
