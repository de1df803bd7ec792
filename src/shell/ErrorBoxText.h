#pragma once

#include <QString>

namespace corvalith {

// The five lines of the "Error!" box: number, description, program, window, procedure label.
QString errorBoxText(int number, const QString& description, const QString& moduleName,
                     const QString& procedureLabel);

// The load's and the command buttons' report of an unexpected failure:
// "Error # " number " - Please report Error number if problem continues."
QString errorNumberText(int number);
// The same with the failure's description (which names the file) under it, when it has one.
QString errorNumberText(int number, const QString& description);

} // namespace corvalith
