#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace corvalith {

class CommandLock;
struct ConversionControls;
struct FormContext;

// The conversion window's four buttons: Convert, Delete and Delete ALL change the working
// databases and mark the lists as each unit is committed; Close refills the main window's
// maker lists and unloads the window. A failure stops the command and is shown in the error
// box; the end message follows only a whole success.
class ConversionCommands {
public:
    ConversionCommands(ConversionControls& controls, const FormContext& context, CommandLock& lock,
                       std::function<void()> unload);

    // cmdopt Click, by ConversionButton.
    void cmdoptClick(int index);

    // The coil makers passed over because they are one of the condenser makers themselves.
    static QStringList ownCoils(const QStringList& condensers, const QStringList& coilMakers);

private:
    void convert();
    void remove();
    void removeAll();
    void close();
    // The system editor's maker lists of a working database ("ARI/MFG Data", "GAMA Data")
    // offer what that database holds now.
    void followWorkingMakers(const QStringList& furnaces);
    // Runs a command's work under the lock and the busy pointer; then shows its end message,
    // or the error box when it failed.
    void run(const std::function<QString(const std::function<void()>& turn)>& work);
    // Says which coil makers are passed over, when any are.
    static void sayOwnCoils(const QStringList& condensers, const QStringList& coilMakers);
    // With no maker chosen a command has nothing to do: it says so, and true is returned.
    static bool sayNoneChosen(const QStringList& chosen, const QString& button);

    ConversionControls& c;
    const FormContext& m_context;
    CommandLock& m_lock;
    std::function<void()> m_unload;
};

} // namespace corvalith
