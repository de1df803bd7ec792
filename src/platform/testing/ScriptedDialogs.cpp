/*
 * Answers dialog requests from a script instead of showing windows. The expect calls append steps
 * to one queue, and m_next marks the first step not yet used. Each dialog method describes its
 * request as a Prompt and hands it to take, which records it and either yields the matching step
 * or notes a failure. On a failure the method answers as a cancel would, or with leastAnswer for a
 * message box. Message boxes may also be answered from the standing answers, which leave the queue
 * untouched.
 */
#include "platform/testing/ScriptedDialogs.h"

#include "platform/NormalPointer.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QTest>

namespace corvalith {

namespace {
QString kindName(ScriptedDialogs::Kind kind) {
    switch (kind) {
    case ScriptedDialogs::Kind::Message:
        return QStringLiteral("message box");
    case ScriptedDialogs::Kind::OpenFile:
        return QStringLiteral("open-file dialog");
    case ScriptedDialogs::Kind::SaveFile:
        return QStringLiteral("save-file dialog");
    case ScriptedDialogs::Kind::Printer:
        return QStringLiteral("printer dialog");
    case ScriptedDialogs::Kind::Font:
        return QStringLiteral("font dialog");
    case ScriptedDialogs::Kind::Color:
        return QStringLiteral("colour dialog");
    case ScriptedDialogs::Kind::Values:
        return QStringLiteral("values form");
    }
    return QString();
}

// Tells whether a box with these buttons could give this answer, so that a script cannot return a
// button the box does not have.
bool fits(MessageAnswer answer, MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return answer == MessageAnswer::Ok;
    case MessageButtons::OkCancel:
        return answer == MessageAnswer::Ok || answer == MessageAnswer::Cancel;
    case MessageButtons::YesNo:
        return answer == MessageAnswer::Yes || answer == MessageAnswer::No;
    case MessageButtons::YesNoCancel:
        return answer != MessageAnswer::Ok;
    }
    return false;
}
} // namespace

// The dialogs that install hands back are kept for the destructor to put back, so nested instances
// must end in the reverse order of their creation.
ScriptedDialogs::ScriptedDialogs() : m_previous(Dialogs::install(this)) {}

ScriptedDialogs::~ScriptedDialogs() {
    Dialogs::install(m_previous);
    // Steps before m_next were used; each one from there on is a failure of its own.
    for (qsizetype i = m_next; i < m_script.size(); ++i)
        fail(QStringLiteral("scripted %1 \"%2\" was never shown")
                 .arg(kindName(m_script[i].kind), m_script[i].text));
}

// Each expect call fills only the fields its kind uses and appends one step, so the order of the
// calls is the order of the answers. Returning *this lets calls be chained.
ScriptedDialogs& ScriptedDialogs::expectMessage(const QString& text, MessageAnswer answer) {
    Step step;
    step.kind = Kind::Message;
    step.text = text;
    step.answer = answer;
    m_script.append(step);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerWhenAsked(const QString& text, MessageAnswer answer) {
    // A text may be entered more than once with different answers; message takes the first one
    // that fits the box's buttons.
    m_standing.append({text, answer});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectOpenFile(const QString& path) {
    Step step;
    step.kind = Kind::OpenFile;
    step.path = path;
    m_script.append(step);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectSaveFile(const QString& path) {
    Step step;
    step.kind = Kind::SaveFile;
    step.path = path;
    m_script.append(step);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectPrinter(bool accept, const QString& pdfPath) {
    Step step;
    step.kind = Kind::Printer;
    step.accept = accept;
    step.path = pdfPath;
    m_script.append(step);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectFont(std::optional<QFont> font) {
    Step step;
    step.kind = Kind::Font;
    step.font = std::move(font);
    m_script.append(step);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectColor(std::optional<QColor> color) {
    Step step;
    step.kind = Kind::Color;
    step.color = std::move(color);
    m_script.append(step);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectValues(std::optional<QVariantList> answers) {
    Step step;
    step.kind = Kind::Values;
    step.values = std::move(answers);
    m_script.append(step);
    return *this;
}

// Includes boxes answered by a standing answer and unexpected ones, since both are recorded.
QStringList ScriptedDialogs::messageTexts() const {
    QStringList texts;
    for (const Prompt& prompt : m_prompts)
        if (prompt.kind == Kind::Message)
            texts.append(prompt.text);
    return texts;
}

QString ScriptedDialogs::unanswered() const {
    if (allAnswered())
        return QString();
    const Step& step = m_script[m_next];
    // Only message steps carry a text, so a waiting step of another kind also reads "(any text)".
    const QString what = step.text.isEmpty() ? QStringLiteral("(any text)")
                                             : QLatin1Char('"') + step.text + QLatin1Char('"');
    QString text = QStringLiteral("scripted %1 %2 not shown").arg(kindName(step.kind), what);
    // With 3 steps and m_next at 1, the step at index 1 is named and 3 - 1 - 1 = 1 more is counted
    // after it.
    if (const qsizetype after = m_script.size() - m_next - 1; after > 0)
        text += QStringLiteral(" (%1 more scripted after it)").arg(after);
    if (!m_failures.isEmpty())
        text += QStringLiteral("; ") + m_failures.join(QStringLiteral("; "));
    return text;
}

void ScriptedDialogs::record(const Prompt& prompt) {
    m_prompts.append(prompt);
    // The pointer state is read as the prompt arrives, replacing whatever the caller's Prompt
    // held.
    m_prompts.last().busyPointer = NormalPointer::busyShown();
}

// Records the prompt first, so that even a failing one appears in prompts(). The returned pointer
// leads into m_script and holds only until a step is appended.
const ScriptedDialogs::Step* ScriptedDialogs::take(const Prompt& prompt) {
    record(prompt);
    if (m_next >= m_script.size()) {
        fail(QStringLiteral("unexpected %1 \"%2\"").arg(kindName(prompt.kind), prompt.text));
        return nullptr;
    }
    if (!isNext(prompt)) {
        const Step& step = m_script[m_next];
        fail(QStringLiteral("expected %1 \"%2\", got %3 \"%4\"")
                 .arg(kindName(step.kind), step.text, kindName(prompt.kind), prompt.text));
        // m_next stays put on a mismatch, so the expected step can still be met by a later prompt;
        // if it is not, the destructor reports it as well.
        return nullptr;
    }
    // The step counts as used from here on, even if the caller then finds its answer unsuitable.
    return &m_script[m_next++];
}

bool ScriptedDialogs::isNext(const Prompt& prompt) const {
    if (m_next >= m_script.size())
        return false;
    const Step& step = m_script[m_next];
    // Only message boxes are compared by text; for the other kinds the kind alone decides.
    return step.kind == prompt.kind &&
           (step.kind != Kind::Message || step.text.isEmpty() || step.text == prompt.text);
}

void ScriptedDialogs::fail(const QString& why) {
    // The reason is kept before the test is failed, so failures() has it even with
    // setFailTest(false). The location given to QTest is this line, so the text itself must
    // identify the prompt.
    m_failures.append(why);
    if (m_failTest)
        QTest::qFail(qPrintable(QStringLiteral("ScriptedDialogs: ") + why), __FILE__, __LINE__);
}

MessageAnswer ScriptedDialogs::message(const QString& text, MessageButtons buttons,
                                       MessageIcon icon, const QString& title) {
    const Prompt prompt{Kind::Message, text, titleOrProgramTitle(title), icon, buttons};
    // The script has precedence: a standing answer is looked up only when the next step does not
    // match. It records the prompt itself because it bypasses take, and it leaves m_next alone.
    if (!isNext(prompt)) {
        for (const auto& [standingText, answer] : m_standing) {
            if (standingText == text && fits(answer, buttons)) {
                record(prompt);
                return answer;
            }
        }
    }
    const Step* step = take(prompt);
    if (!step)
        return leastAnswer(buttons);
    if (!fits(step->answer, buttons)) {
        fail(QStringLiteral("scripted answer does not fit the buttons of \"%1\"").arg(text));
        return leastAnswer(buttons);
    }
    return step->answer;
}

QString ScriptedDialogs::openFileName(const FileRequest& request) {
    // A file dialog has no message, so its title serves as the text too, which is what failure
    // reports quote.
    Prompt prompt{Kind::OpenFile, request.title, request.title};
    prompt.filter = request.filter;
    prompt.folder = request.folder;
    const Step* step = take(prompt);
    return step ? step->path : QString();
}

QString ScriptedDialogs::saveFileName(const FileRequest& request) {
    Prompt prompt{Kind::SaveFile, request.title, request.title};
    prompt.filter = request.filter;
    prompt.folder = request.folder;
    prompt.confirmOverwrite = request.confirmOverwrite;
    const Step* step = take(prompt);
    return step ? step->path : QString();
}

bool ScriptedDialogs::choosePrinter(QPrinter& printer) {
    // A refusal, scripted or due to a failure, leaves the printer as it was; so does acceptance
    // without a path, apart from the true result.
    const Step* step = take({Kind::Printer, printer.docName(), QString()});
    if (!step || !step->accept)
        return false;
    if (!step->path.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(step->path);
    }
    return true;
}

std::optional<QFont> ScriptedDialogs::chooseFont(const QFont&) {
    const Step* step = take({Kind::Font, QString(), QString()});
    // A step scripted without a font and a failed take both come back as nullopt, which is a
    // cancel.
    return step ? step->font : std::nullopt;
}

std::optional<QColor> ScriptedDialogs::chooseColor(const QColor&, const QString& title) {
    const Step* step = take({Kind::Color, title, title});
    return step ? step->color : std::nullopt;
}

bool ScriptedDialogs::editValues(ValuesForm& form) {
    // Stored before any answer is applied, so valuesForms() shows the values as offered.
    m_forms.append(form);
    const Step* step = take({Kind::Values, form.title, form.title});
    if (!step || !step->values)
        return false;
    // Answers go into a copy, so a refused or cancelled form leaves the caller's values unchanged.
    ValuesForm answered = form;
    const QVariantList& answers = *step->values;
    // Answers pair with fields by position. With 2 answers for 3 fields the third keeps its
    // offered value; surplus answers are ignored.
    for (qsizetype i = 0; i < answers.size() && i < answered.fields.size(); ++i) {
        ValueField& field = answered.fields[i];
        switch (field.kind) {
        case ValueField::Kind::Number:
            field.number = answers[i].toDouble();
            break;
        case ValueField::Kind::Choice:
            field.choice = answers[i].toInt();
            break;
        case ValueField::Kind::Text:
            field.text = answers[i].toString();
            break;
        }
    }
    const QString problem = answered.problem();
    if (!problem.isEmpty()) {
        // A refusal is no failure: the step is used up and the test goes on, so a test can check
        // refusals() for it.
        m_refusals.append(problem);
        return false;
    }
    form = answered;
    return true;
}

} // namespace corvalith
