#pragma once

#include "core/Error.h"

#include <QString>

namespace corvalith {

// The shared "Error!" box: the failure's number and description, the window and the step that
// failed. Never fails itself.
void ShowErrorBox(int number, const QString& description, const QString& moduleName,
                  const QString& procedureLabel);
void ShowErrorBox(const Error& error, const QString& moduleName, const QString& procedureLabel);

// Runs one step of a window's event; a failure shows the error box and leaves the window usable.
template <class Step>
void guardedStep(const QString& moduleName, const QString& procedureLabel, Step step) {
    try {
        step();
    } catch (const Error& error) {
        ShowErrorBox(error, moduleName, procedureLabel);
    }
}

// The critical "Error # ..." box of the load and the command buttons.
void ShowErrorNumber(int number);
// The same for a failure, its description under it: the user learns which file is missing,
// damaged or read-only, and why.
void ShowErrorNumber(const Error& error);

} // namespace corvalith
