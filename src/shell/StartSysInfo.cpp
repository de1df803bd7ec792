/*
 * Looks up one installed program and starts it; a single message covers both finding none and
 * failing to start it.
 */
#include "shell/StartSysInfo.h"

#include "platform/Dialogs.h"
#include "shell/KnownPrograms.h"
#include "shell/Launcher.h"

namespace corvalith {

void StartSysInfo(const QStringList& candidates) {
    const QString program = KnownPrograms::firstInstalled(candidates);
    // When this program does not start, later candidates are not tried.
    if (!program.isEmpty() && Launcher::instance().startProgram(program)) {
        return;
    }
    Dialogs::instance().message(QStringLiteral("System Information Is Unavailable At This Time"));
}

void StartSysInfo() {
    StartSysInfo(KnownPrograms::systemInformation());
}

} // namespace corvalith
