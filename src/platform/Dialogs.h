#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace corvalith {

struct ValuesForm;

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Warning, Critical, Question };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// The answer to a box that does least: what a box answered with no one there gives.
MessageAnswer leastAnswer(MessageButtons buttons);

// What a file dialog asks for. filter uses Qt's form: "Rich text (*.rtf);;All files (*)".
struct FileRequest {
    QString title;
    QString folder;
    QString fileName;
    QString filter;
    // False when the caller asks itself before a file that exists is replaced.
    bool confirmOverwrite = true;
};

// Every prompt the program puts before the user goes through the current instance, so that
// tests can answer them (ScriptedDialogs) and no test ever waits on a real dialog.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // An empty title stands for the program title.
    virtual MessageAnswer message(const QString& text, MessageButtons buttons = MessageButtons::Ok,
                                  MessageIcon icon = MessageIcon::None,
                                  const QString& title = QString()) = 0;
    // The chosen file, or "" when the user cancels.
    virtual QString openFileName(const FileRequest& request) = 0;
    virtual QString saveFileName(const FileRequest& request) = 0;
    // Lets the user set up the printer; false when cancelled.
    virtual bool choosePrinter(QPrinter& printer) = 0;
    // The chosen font, or none when cancelled.
    virtual std::optional<QFont> chooseFont(const QFont& initial) = 0;
    // The chosen colour, or none when cancelled. Dialogs that have no colour prompt cancel.
    virtual std::optional<QColor> chooseColor(const QColor& initial, const QString& title);
    // Lets the user fill the form; false when cancelled, and then the form is as it was.
    // Dialogs that have no values prompt cancel.
    virtual bool editValues(ValuesForm& form);

    // The process-wide instance: the installed one, else real Qt dialogs.
    static Dialogs& instance();
    // Installs dialogs (not owned; nullptr returns to the real ones); gives the previous one.
    static Dialogs* install(Dialogs* dialogs);

    // The title of boxes that give none; the application's display name until set.
    static QString programTitle();
    static void setProgramTitle(const QString& title);
    // The title a box shows for the given title.
    static QString titleOrProgramTitle(const QString& title);
};

} // namespace corvalith
