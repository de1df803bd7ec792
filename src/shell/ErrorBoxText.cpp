/*
 * Builds the texts of the error reports as plain strings and shows nothing itself. One form is a
 * labelled block of five lines, the other a single sentence that can carry a description below it.
 */
#include "shell/ErrorBoxText.h"

#include "shell/ProgramInfo.h"

#include <QStringList>

namespace corvalith {

QString errorBoxText(int number, const QString& description, const QString& moduleName,
                     const QString& procedureLabel) {
    const QStringList lines{
        QStringLiteral("Error: ") + QString::number(number),
        description,
        QStringLiteral("App: ") + ProgramInfo::title(),
        QStringLiteral("Module: ") + moduleName,
        QStringLiteral("Procedure: ") + procedureLabel,
    };
    return lines.join(QStringLiteral("\r\n"));
}

QString errorNumberText(int number) {
    return QStringLiteral("Error # ") + QString::number(number) +
           QStringLiteral(" - Please report Error number if problem continues.");
}

// A blank line sets the description off; an empty one adds nothing, so the result then equals that
// of the form without it.
QString errorNumberText(int number, const QString& description) {
    const QString text = errorNumberText(number);
    return description.isEmpty() ? text : text + QStringLiteral("\n\n") + description;
}

} // namespace corvalith
