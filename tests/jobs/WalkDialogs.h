#pragma once

#include "platform/Dialogs.h"

#include <QHash>
#include <QPrinter>
#include <QStringList>
#include <optional>

namespace corvalith {

// The user of a walk at the program's prompts, in place of the dialogs installed before it
// while it lives: a question the walk has an answer for gets that answer, any other the answer
// that changes least (Ok, No, Cancel); a printer prompt prints to the PDF named for it, once.
// Every message shown is kept, so a broken invariant can tell what the step was told.
class WalkDialogs : public Dialogs {
public:
    WalkDialogs() : m_previous(Dialogs::install(this)) {}
    ~WalkDialogs() override { Dialogs::install(m_previous); }
    WalkDialogs(const WalkDialogs&) = delete;
    WalkDialogs& operator=(const WalkDialogs&) = delete;

    void answer(const QString& text, MessageAnswer answer) { m_answers.insert(text, answer); }
    // The answer the walk has for a question, if any; given back, it stands again.
    std::optional<MessageAnswer> answerTo(const QString& text) const {
        const auto known = m_answers.constFind(text);
        return known == m_answers.constEnd() ? std::nullopt : std::optional(*known);
    }
    void answer(const QString& text, std::optional<MessageAnswer> answer) {
        if (answer)
            m_answers.insert(text, *answer);
        else
            m_answers.remove(text);
    }
    void printTo(const QString& pdfPath) { m_pdf = pdfPath; }

    // The messages shown since the last call.
    QStringList takeMessages() { return std::exchange(m_messages, {}); }
    bool wasShown(const QString& text) const { return m_messages.contains(text); }

    MessageAnswer message(const QString& text, MessageButtons buttons, MessageIcon,
                          const QString&) override {
        m_messages << text;
        const auto known = m_answers.constFind(text);
        if (known != m_answers.constEnd())
            return *known;
        switch (buttons) {
        case MessageButtons::YesNo:
            return MessageAnswer::No;
        case MessageButtons::YesNoCancel:
            return MessageAnswer::Cancel;
        default:
            return MessageAnswer::Ok;
        }
    }
    QString openFileName(const FileRequest&) override { return {}; }
    QString saveFileName(const FileRequest&) override { return {}; }
    bool choosePrinter(QPrinter& printer) override {
        if (m_pdf.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(std::exchange(m_pdf, {}));
        return true;
    }
    std::optional<QFont> chooseFont(const QFont&) override { return std::nullopt; }

private:
    Dialogs* m_previous;
    QHash<QString, MessageAnswer> m_answers;
    QStringList m_messages;
    QString m_pdf;
};

} // namespace corvalith
