/*
 * Shows failures in two kinds of box. The warning box names the module and procedure and swallows
 * whatever is thrown while it is shown; the critical box shows the number, with the description if
 * there is an Error, and lets exceptions through.
 */
#include "shell/ShowErrorBox.h"

#include "core/Error.h"
#include "platform/Dialogs.h"
#include "platform/NormalPointer.h"
#include "shell/ErrorBoxText.h"

namespace corvalith {

void ShowErrorBox(int number, const QString& description, const QString& moduleName,
                  const QString& procedureLabel) {
    try {
        // Built inside the try block, so it is destroyed when the message returns and also when
        // the message throws.
        const NormalPointer pointer;
        Dialogs::instance().message(errorBoxText(number, description, moduleName, procedureLabel),
                                    MessageButtons::Ok, MessageIcon::Warning,
                                    QStringLiteral("Error!"));
    } catch (...) {
        // The box reports a failure; one of its own has nowhere to go.
    }
}

void ShowErrorBox(const Error& error, const QString& moduleName, const QString& procedureLabel) {
    ShowErrorBox(error.number(), error.description(), moduleName, procedureLabel);
}

void ShowErrorNumber(int number) {
    Dialogs::instance().message(errorNumberText(number), MessageButtons::Ok, MessageIcon::Critical);
}

void ShowErrorNumber(const Error& error) {
    Dialogs::instance().message(errorNumberText(error.number(), error.description()),
                                MessageButtons::Ok, MessageIcon::Critical);
}

} // namespace corvalith
