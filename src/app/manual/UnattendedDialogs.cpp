#include "app/manual/UnattendedDialogs.h"

namespace corvalith {

UnattendedDialogs::UnattendedDialogs() : m_previous(Dialogs::install(this)) {}

UnattendedDialogs::~UnattendedDialogs() {
    Dialogs::install(m_previous);
}

MessageAnswer UnattendedDialogs::message(const QString& text, MessageButtons buttons, MessageIcon,
                                         const QString&) {
    m_messages << text;
    switch (buttons) {
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
        break;
    }
    return MessageAnswer::Cancel;
}

} // namespace corvalith
