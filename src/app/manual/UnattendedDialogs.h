#pragma once

#include "platform/Dialogs.h"

#include <QStringList>

namespace corvalith {

// The dialogs of a run with nobody at the screen (the manual's pictures): every message is kept
// and answered as a cancel would (OK where it is the only button), every other dialog is
// cancelled. Installs itself while it lives.
class UnattendedDialogs : public Dialogs {
public:
    UnattendedDialogs();
    ~UnattendedDialogs() override;
    UnattendedDialogs(const UnattendedDialogs&) = delete;
    UnattendedDialogs& operator=(const UnattendedDialogs&) = delete;

    MessageAnswer message(const QString& text, MessageButtons buttons, MessageIcon icon,
                          const QString& title) override;
    QString openFileName(const FileRequest&) override { return QString(); }
    QString saveFileName(const FileRequest&) override { return QString(); }
    bool choosePrinter(QPrinter&) override { return false; }
    std::optional<QFont> chooseFont(const QFont&) override { return std::nullopt; }

    const QStringList& messages() const { return m_messages; }

private:
    Dialogs* m_previous;
    QStringList m_messages;
};

} // namespace corvalith
