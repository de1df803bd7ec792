#include "mainwindow/JobButtons.h"

#include "mainwindow/CommandActions.h"
#include "mainwindow/MainWindowControls.h"
#include "platform/Dialogs.h"

namespace corvalith {

JobButtons::JobButtons(MainWindowControls& controls, CommandHooks& hooks)
    : c(controls), m_hooks(hooks) {}

bool JobButtons::confirmSave(const MainWindowControls& c) {
    auto& dialogs = Dialogs::instance();
    if (c.txtcust(10)->text().isEmpty()) {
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
    if (m_hooks.SaveData)
        m_hooks.SaveData();
    return true;
}

void JobButtons::DeleteCustomerInfo() {
    if (m_hooks.DeleteData)
        m_hooks.DeleteData();
}

} // namespace corvalith
