/*
 * Answers each request with a modal Qt dialog, returning once the user has closed it. Cancelling
 * gives an empty file name, nullopt or false, and editValues() writes the form back only when it
 * was accepted.
 */
#pragma once

#include "platform/Dialogs.h"

namespace corvalith {

// The real dialogs, parented to the active window.
class QtDialogs : public Dialogs {
public:
    MessageAnswer message(const QString& text, MessageButtons buttons, MessageIcon icon,
                          const QString& title) override;
    QString openFileName(const FileRequest& request) override;
    QString saveFileName(const FileRequest& request) override;
    bool choosePrinter(QPrinter& printer) override;
    std::optional<QFont> chooseFont(const QFont& initial) override;
    std::optional<QColor> chooseColor(const QColor& initial, const QString& title) override;
    bool editValues(ValuesForm& form) override;
};

} // namespace corvalith
