#pragma once

#include "platform/Dialogs.h"
#include "platform/ValuesForm.h"

#include <QList>
#include <QStringList>
#include <QTest>
#include <QVariantList>

namespace corvalith {

// Test stand-in for the dialogs (library platform_testing). Installs itself while it lives and
// answers the prompts in the order they were scripted. A prompt that was not scripted, or
// whose text or kind differs from the script, fails the running test (QTest::qFail) and is
// kept in failures(); a scripted prompt that never came fails the test when this is destroyed.
class ScriptedDialogs : public Dialogs {
public:
    enum class Kind { Message, OpenFile, SaveFile, Printer, Font, Color, Values };

    struct Prompt {
        Kind kind = Kind::Message;
        QString text; // message text, the file dialog's title, or the printer's document name
        QString title;
        MessageIcon icon = MessageIcon::None;
        MessageButtons buttons = MessageButtons::Ok;
        bool busyPointer = false;     // the busy pointer was on while the prompt was shown
        QString filter{};             // a file dialog's
        QString folder{};             // where a file dialog starts
        bool confirmOverwrite = true; // a save dialog's own question before replacing a file
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Scripts the next message box: its exact text (empty: any text) and the answer.
    ScriptedDialogs& expectMessage(const QString& text, MessageAnswer answer = MessageAnswer::Ok);
    // Answers every message box of this text that comes out of the script's turn, however
    // often, without failing: a question that may or may not be asked.
    ScriptedDialogs& answerWhenAsked(const QString& text, MessageAnswer answer);
    // Scripts the next file dialog; an empty path answers as a cancel.
    ScriptedDialogs& expectOpenFile(const QString& path);
    ScriptedDialogs& expectSaveFile(const QString& path);
    // Scripts the next printer dialog; accepted with a PDF path, the printer writes that file.
    ScriptedDialogs& expectPrinter(bool accept, const QString& pdfPath = QString());
    ScriptedDialogs& expectFont(std::optional<QFont> font);
    ScriptedDialogs& expectColor(std::optional<QColor> color);
    // Scripts the next values form: the answers by field (a number, a choice's index or a text),
    // or none for a cancel. Answers the form refuses are recorded in refusals() and cancel it.
    ScriptedDialogs& expectValues(std::optional<QVariantList> answers);

    // Every prompt shown, in order, scripted or not.
    const QList<Prompt>& prompts() const { return m_prompts; }
    QStringList messageTexts() const;
    // One line per unexpected or missing prompt; empty when all went as scripted.
    const QStringList& failures() const { return m_failures; }
    // Every values form shown, as it was offered.
    const QList<ValuesForm>& valuesForms() const { return m_forms; }
    // What each refusing values form said.
    const QStringList& refusals() const { return m_refusals; }
    bool allAnswered() const { return m_next >= m_script.size(); }
    // Empty when all were answered; else the first scripted prompt still waiting, how many
    // follow it, and every failure so far (a prompt shown in its place among them).
    QString unanswered() const;
    // Whether failures also fail the running test (on by default).
    void setFailTest(bool fail) { m_failTest = fail; }

    MessageAnswer message(const QString& text, MessageButtons buttons, MessageIcon icon,
                          const QString& title) override;
    QString openFileName(const FileRequest& request) override;
    QString saveFileName(const FileRequest& request) override;
    bool choosePrinter(QPrinter& printer) override;
    std::optional<QFont> chooseFont(const QFont& initial) override;
    std::optional<QColor> chooseColor(const QColor& initial, const QString& title) override;
    bool editValues(ValuesForm& form) override;

private:
    struct Step {
        Kind kind = Kind::Message;
        QString text;
        MessageAnswer answer = MessageAnswer::Ok;
        QString path;
        bool accept = false;
        std::optional<QFont> font;
        std::optional<QColor> color;
        std::optional<QVariantList> values;
    };

    void record(const Prompt& prompt);
    const Step* take(const Prompt& prompt);
    bool isNext(const Prompt& prompt) const;
    void fail(const QString& why);

    QList<Step> m_script;
    QList<std::pair<QString, MessageAnswer>> m_standing;
    qsizetype m_next = 0;
    QList<Prompt> m_prompts;
    QStringList m_failures;
    bool m_failTest = true;
    Dialogs* m_previous = nullptr;
    QList<ValuesForm> m_forms;
    QStringList m_refusals;
};

} // namespace corvalith

// Fails the running test, naming the prompt that never came, unless every scripted prompt
// was shown.
#define QVERIFY_ANSWERED(dialogs)                                                                  \
    QVERIFY2((dialogs).allAnswered(), qPrintable((dialogs).unanswered()))
