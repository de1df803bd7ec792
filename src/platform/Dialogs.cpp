/*
 * Hands out the process-wide dialogs and settles default answers and box titles. instance() gives
 * whatever install() set last, and builds the Qt dialogs only when first asked with nothing
 * installed.
 */
#include "platform/Dialogs.h"

#include "platform/QtDialogs.h"

#include <QGuiApplication>

namespace corvalith {

namespace {
// Not owned: the installed object must outlive its stay here.
Dialogs* installed = nullptr;

QString& titleSetting() {
    static QString title;
    return title;
}
} // namespace

MessageAnswer leastAnswer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    // Both sets hold a Cancel button, so they share the answer after the switch.
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
        break;
    }
    return MessageAnswer::Cancel;
}

std::optional<QColor> Dialogs::chooseColor(const QColor&, const QString&) {
    return std::nullopt;
}

bool Dialogs::editValues(ValuesForm&) {
    return false;
}

Dialogs& Dialogs::instance() {
    if (installed)
        return *installed;
    static QtDialogs real;
    return real;
}

Dialogs* Dialogs::install(Dialogs* dialogs) {
    Dialogs* previous = installed;
    installed = dialogs;
    // Handing back the previous pointer lets a caller restore it with a second install().
    return previous;
}

QString Dialogs::programTitle() {
    if (!titleSetting().isEmpty())
        return titleSetting();
    return QGuiApplication::applicationDisplayName();
}

void Dialogs::setProgramTitle(const QString& title) {
    titleSetting() = title;
}

QString Dialogs::titleOrProgramTitle(const QString& title) {
    return title.isEmpty() ? programTitle() : title;
}

} // namespace corvalith
