#pragma once

#include <QString>

namespace corvalith {

class Error;

// The shared "Error!" box: the failure's number and description, the window and the step that
// failed. Never fails itself.
void ShowErrorBox(int number, const QString& description, const QString& moduleName,
                  const QString& procedureLabel);
void ShowErrorBox(const Error& error, const QString& moduleName, const QString& procedureLabel);

// The critical "Error # ..." box of the load and the command buttons.
void ShowErrorNumber(int number);

} // namespace corvalith
