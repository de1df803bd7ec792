#pragma once

#include <QString>

class QWidget;

namespace corvalith {

// The program's help document, "Velbrin.HLP" in the program folder.
class HelpFile {
public:
    static QString fileName() { return QStringLiteral("Velbrin.HLP"); }
    // The folder (surrounding blanks removed) and the file name, with no doubled separator.
    static QString pathIn(const QString& programFolder);
    // The help file in force: empty until InitHelp.
    static QString current();
    static QWidget* owner();

private:
    friend void InitHelp(QWidget*, const QString&);
    static void setCurrent(const QString& path, QWidget* owner);
};

// Makes the help file of the program folder the program's help: from then on F1 in any window
// opens it in the help viewer.
void InitHelp(QWidget* owner, const QString& programFolder);
// The same with the folder of the running program.
void InitHelp(QWidget* owner);

} // namespace corvalith
