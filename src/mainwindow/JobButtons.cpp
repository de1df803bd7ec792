/*
 * Puts the job's save behind a check and a question, and passes save and delete on to the jobs
 * procedures of the form context.
 */
#include "mainwindow/JobButtons.h"

#include "form/CustomerBox.h"
#include "form/FormContext.h"
#include "form/JobProcedures.h"
#include "form/MainWindowControls.h"
#include "platform/Dialogs.h"

namespace corvalith {

JobButtons::JobButtons(const FormContext& context) : m_context(context), c(context.controls) {}

// Static and given the controls, so callers need no JobButtons object. An empty Job# returns
// before the save question is asked.
bool JobButtons::confirmSave(const MainWindowControls& c) {
    auto& dialogs = Dialogs::instance();
    if (c.txtcust(CustomerBox::JobNumber)->text().isEmpty()) {
        dialogs.message(QStringLiteral("Please enter Job#"));
        return false;
    }
    return dialogs.message(QStringLiteral("Do you wish to save this Job?"), MessageButtons::YesNo,
                           MessageIcon::None, QStringLiteral("Save Job")) == MessageAnswer::Yes;
}

bool JobButtons::SaveCustomerInfo() {
    if (!confirmSave(c))
        return false;
    // SaveData shows the busy pointer itself, only while it works, never over its questions.
    m_context.jobs().SaveData();
    return true;
}

// Asks nothing here and returns nothing to the caller.
void JobButtons::DeleteCustomerInfo() {
    m_context.jobs().DeleteData();
}

} // namespace corvalith
