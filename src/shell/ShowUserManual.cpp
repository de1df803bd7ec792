#include "shell/ShowUserManual.h"

#include "platform/Dialogs.h"
#include "shell/CurrentDataFolder.h"
#include "shell/Launcher.h"

#include <QDir>
#include <QFileInfo>

namespace corvalith {

void ShowUserManual() {
    const QString path = CurrentDataFolder::file(QStringLiteral("\\Corvalith_Manual.pdf"));
    // A manual missing from the data folder does nothing visible, as every data-folder document.
    if (CurrentDataFolder::path().isEmpty() || !QFileInfo(path).isFile())
        return;
    if (Launcher::instance().openDocument(path))
        return;
    Dialogs::instance().message(
        QStringLiteral("No program on this computer opens PDF files. The user manual is the "
                       "file\n%1\nOpen it with a PDF reader.")
            .arg(QDir::toNativeSeparators(path)),
        MessageButtons::Ok, MessageIcon::Information);
}

} // namespace corvalith
