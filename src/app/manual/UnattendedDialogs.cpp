/*
 * Takes the place of the program's dialogs from construction to destruction, recording each
 * message with its answer chosen by leastAnswer from the buttons offered.
 */
#include "app/manual/UnattendedDialogs.h"

namespace corvalith {

UnattendedDialogs::UnattendedDialogs() : m_previous(Dialogs::install(this)) {}

UnattendedDialogs::~UnattendedDialogs() {
    Dialogs::install(m_previous);
}

MessageAnswer UnattendedDialogs::message(const QString& text, MessageButtons buttons, MessageIcon,
                                         const QString&) {
    m_messages << text;
    return leastAnswer(buttons);
}

} // namespace corvalith
